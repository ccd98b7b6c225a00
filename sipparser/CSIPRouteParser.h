#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Route header: a comma list of addresses (From values).
class VANTREL_API CSIPRouteParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPRouteParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPRouteParser);
