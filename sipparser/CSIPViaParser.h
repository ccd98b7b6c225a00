#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Via header: a comma list of via-parms.
class VANTREL_API CSIPViaParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPViaParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPViaParser);
