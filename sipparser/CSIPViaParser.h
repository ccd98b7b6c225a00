#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Via header (RFC 3261 20.42: via-parm *(COMMA via-parm), compact form
/// "v"). Family: token list, its elements tokens with parameters
/// (CSIPViaParmParser: sent-protocol LWS sent-by *(SEMI via-params)). The
/// message writes one "Via" line per element.
class VANTREL_API CSIPViaParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPViaParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPViaParser);
