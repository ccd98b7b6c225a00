#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Supported header (RFC 3261 20.37: [option-tag *(COMMA option-tag)],
/// compact form "k"). Family: token list (CSIPStringDataParser elements); tags
/// are kept as written (trimmed), not checked; an empty value in a message
/// gives an empty list.
class VANTREL_API CSIPSupportedParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPSupportedParser)
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPSupportedParser);
