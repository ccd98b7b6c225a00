#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Accept header (RFC 3261 20.1: [accept-range *(COMMA accept-range)],
/// accept-range = media-range *(SEMI accept-param)). Family: token list, its
/// elements tokens with parameters (CSIPAcceptRangeParser). Media ranges are
/// kept as written; an empty value in a message gives an empty list.
class VANTREL_API CSIPAcceptParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPAcceptParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAcceptParser);
