#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Accept header: a comma list of media ranges.
class VANTREL_API CSIPAcceptParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPAcceptParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAcceptParser);
