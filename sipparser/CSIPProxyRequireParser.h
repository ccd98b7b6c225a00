#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Proxy-Require header: a comma list of option tags proxies must support.
class VANTREL_API CSIPProxyRequireParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPProxyRequireParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPProxyRequireParser);
