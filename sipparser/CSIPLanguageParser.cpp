/*
 * Reads and writes one language range with its parameters by handing both members to the
 * SIPParameterOwner helpers that CSIPInfoParser also uses.
 */
#include "CSIPLanguageParser.h"

#include "SIPParameterOwner.h"

namespace SIPParserFW {

VANTREL_DEFINE_TOKEN_PARAMETERS_PARSER(CSIPLanguageParser, m_strLanguageRange, SetLanguageRange, GetLanguageRange,
                                       m_pSIPLanguageParameters, GetSIPLanguageParameters, QuerySIPLanguageParameters)

// The range may be empty, as in ";q=0.5".
long CSIPLanguageParser::Parse(const std::string& value) {
  // Passing SIP_ERR_SUCCESS as the last argument keeps an empty range from failing.
  return SIPParameterOwner::ParseToken(value, m_strLanguageRange, m_pSIPLanguageParameters, SIP_ERR_SUCCESS);
}

std::string CSIPLanguageParser::ToString() const {
  return SIPParameterOwner::WriteToken(m_strLanguageRange, m_pSIPLanguageParameters);
}

}  // namespace SIPParserFW
