#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Accept-Encoding header (RFC 3261 20.2: [encoding *(COMMA encoding)],
/// encoding = codings *(SEMI accept-param)). Family: token list, its elements
/// tokens with parameters (CSIPEncodingParser). Codings are kept as written
/// and not checked; an empty value in a message gives an empty list.
class VANTREL_API CSIPAcceptEncodingParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPAcceptEncodingParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAcceptEncodingParser);
