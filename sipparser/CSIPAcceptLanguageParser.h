#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Accept-Language header: a comma list of language ranges.
class VANTREL_API CSIPAcceptLanguageParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPAcceptLanguageParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAcceptLanguageParser);
