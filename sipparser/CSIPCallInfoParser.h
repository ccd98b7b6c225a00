#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Call-Info header: a comma list of URIs in angle brackets.
class VANTREL_API CSIPCallInfoParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPCallInfoParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPCallInfoParser);
