#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The In-Reply-To header (RFC 3261 20.21: callid *(COMMA callid)). Family:
/// token list, its elements Call-ID values (CSIPCallIDParser).
class VANTREL_API CSIPInReplyToParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPInReplyToParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPInReplyToParser);
