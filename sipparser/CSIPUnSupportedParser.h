#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Unsupported header: a comma list of option tags that were not supported.
class VANTREL_API CSIPUnSupportedParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPUnSupportedParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPUnSupportedParser);
