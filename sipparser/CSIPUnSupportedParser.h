#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Unsupported header (RFC 3261 20.40: option-tag *(COMMA option-tag)).
/// Family: token list (CSIPStringDataParser elements); tags are kept as
/// written (trimmed), not checked.
class VANTREL_API CSIPUnSupportedParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPUnSupportedParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPUnSupportedParser);
