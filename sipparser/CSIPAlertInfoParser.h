#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Alert-Info header (RFC 3261 20.4: alert-param *(COMMA alert-param),
/// alert-param = LAQUOT absoluteURI RAQUOT *(SEMI generic-param)). Family:
/// token list, its elements tokens with parameters (CSIPInfoParser). The URI
/// must stand in angle brackets and is kept as written, not parsed.
class VANTREL_API CSIPAlertInfoParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPAlertInfoParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAlertInfoParser);
