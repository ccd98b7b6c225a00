#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Content-Encoding header: a comma list of content codings.
class VANTREL_API CSIPContentEncodingParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPContentEncodingParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPContentEncodingParser);
