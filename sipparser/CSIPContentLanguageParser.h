#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Content-Language header (RFC 3261 20.13: language-tag *(COMMA
/// language-tag)). Family: token list (CSIPStringDataParser elements); tags
/// are kept as written (trimmed), not checked.
class VANTREL_API CSIPContentLanguageParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPContentLanguageParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPContentLanguageParser);
