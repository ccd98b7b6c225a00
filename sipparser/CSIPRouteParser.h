#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Route header (RFC 3261 20.34: route-param *(COMMA route-param),
/// route-param = name-addr *(SEMI rr-param)). Family: name-addr list
/// (CSIPFromParser elements); a bare URI without brackets is accepted too.
class VANTREL_API CSIPRouteParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPRouteParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPRouteParser);
