#pragma once

namespace CoreFW {
class CLogger;
}

/// The program's logger: set by main before any test runs, never reset.
/// NULL only when no logger could be had; the tests then log nothing.
extern CoreFW::CLogger* g_pLogger;
