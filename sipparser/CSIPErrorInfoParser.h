#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Error-Info header (RFC 3261 20.18: error-uri *(COMMA error-uri),
/// error-uri = LAQUOT absoluteURI RAQUOT *(SEMI generic-param)). Family: token
/// list, its elements tokens with parameters (CSIPInfoParser). The URI is kept
/// as written (it must stand in angle brackets), not parsed.
class VANTREL_API CSIPErrorInfoParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPErrorInfoParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPErrorInfoParser);
