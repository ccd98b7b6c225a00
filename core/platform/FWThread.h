#pragma once

#include "OrbelinExport.h"

namespace CoreFW {

/// The system's ID of the calling thread (the kernel thread ID), as the log
/// entries carry it.
ORBELIN_API unsigned long FWCurrentThreadID();

}  // namespace CoreFW
