#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Require header (RFC 3261 20.32: option-tag *(COMMA option-tag)).
/// Family: token list (CSIPStringDataParser elements); tags are kept as
/// written (trimmed), not checked.
class VANTREL_API CSIPRequireParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPRequireParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPRequireParser);
