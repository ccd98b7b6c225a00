#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Accept-Language header (RFC 3261 20.3: [language *(COMMA language)],
/// language = language-range *(SEMI accept-param)). Family: token list, its
/// elements tokens with parameters (CSIPLanguageParser). Ranges are kept as
/// written and not checked; an empty value in a message gives an empty list.
class VANTREL_API CSIPAcceptLanguageParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPAcceptLanguageParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAcceptLanguageParser);
