#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Supported header: a comma list of option tags the sender supports.
class VANTREL_API CSIPSupportedParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPSupportedParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPSupportedParser);
