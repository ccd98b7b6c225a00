#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Content-Language header: a comma list of language tags.
class VANTREL_API CSIPContentLanguageParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPContentLanguageParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPContentLanguageParser);
