#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Require header: a comma list of option tags the receiver must support.
class VANTREL_API CSIPRequireParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPRequireParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPRequireParser);
