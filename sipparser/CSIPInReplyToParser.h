#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The In-Reply-To header: a comma list of Call-ID values.
class VANTREL_API CSIPInReplyToParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPInReplyToParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPInReplyToParser);
