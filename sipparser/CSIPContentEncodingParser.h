#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Content-Encoding header (RFC 3261 20.12: content-coding *(COMMA
/// content-coding)). Family: token list (CSIPStringDataParser elements);
/// codings are kept as written (trimmed), not checked.
class VANTREL_API CSIPContentEncodingParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPContentEncodingParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPContentEncodingParser);
