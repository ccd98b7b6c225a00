#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Call-Info header (RFC 3261 20.9: info *(COMMA info), info = LAQUOT
/// absoluteURI RAQUOT *(SEMI info-param)). Family: token list, its elements
/// tokens with parameters (CSIPInfoParser). The URI must stand in angle
/// brackets and is kept as written, not parsed; parameters are not checked.
class VANTREL_API CSIPCallInfoParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPCallInfoParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPCallInfoParser);
