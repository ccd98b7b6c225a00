#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Alert-Info header: a comma list of URIs in angle brackets.
class VANTREL_API CSIPAlertInfoParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPAlertInfoParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAlertInfoParser);
