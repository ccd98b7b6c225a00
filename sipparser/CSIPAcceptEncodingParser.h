#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Accept-Encoding header: a comma list of content codings.
class VANTREL_API CSIPAcceptEncodingParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPAcceptEncodingParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAcceptEncodingParser);
