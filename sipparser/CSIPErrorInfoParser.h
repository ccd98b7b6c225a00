#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Error-Info header: a comma list of URIs in angle brackets.
class VANTREL_API CSIPErrorInfoParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPErrorInfoParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPErrorInfoParser);
