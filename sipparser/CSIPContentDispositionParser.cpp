/*
 * Handles a Content-Disposition value as a type followed by optional ";" parameters, with the
 * splitting and joining left to SIPParameterOwner. The parameter list is made on demand, so its
 * pointer may be NULL.
 */
#include "CSIPContentDispositionParser.h"

#include "SIPParameterOwner.h"

namespace SIPParserFW {

VANTREL_DEFINE_TOKEN_PARAMETERS_PARSER(CSIPContentDispositionParser, m_strDispositionType, SetDispositionType,
                                       GetDispositionType, m_pSIPContentDispositionParameters,
                                       GetSIPContentDispositionParameters, QuerySIPContentDispositionParameters)

long CSIPContentDispositionParser::Parse(const std::string& value) {
  // The last argument is the result for a value without a type, which is an error here.
  return SIPParameterOwner::ParseToken(value, m_strDispositionType, m_pSIPContentDispositionParameters,
                                       SIP_PARSE_ERR_CONTENT_DISPOSITION_TYPE_NOT_DEFINED);
}

std::string CSIPContentDispositionParser::ToString() const {
  return SIPParameterOwner::WriteToken(m_strDispositionType, m_pSIPContentDispositionParameters);
}

std::string CSIPContentDispositionParser::GetHeaderName() const {
  return GetRuntimeHeaderName(SIP_HEADER_CONTENT_DISPOSITION);
}

}  // namespace SIPParserFW
