/*
 * Holds one content coding and its optional ";" parameters, leaving the split and the join to
 * SIPParameterOwner. Unlike the header classes, it defines no header name of its own.
 */
#include "CSIPEncodingParser.h"

#include "SIPParameterOwner.h"

namespace SIPParserFW {

VANTREL_DEFINE_TOKEN_PARAMETERS_PARSER(CSIPEncodingParser, m_strCoding, SetCoding, GetCoding, m_pSIPEncodingParameters,
                                       GetSIPEncodingParameters, QuerySIPEncodingParameters)

// The coding may be empty, as in ";q=0.5".
long CSIPEncodingParser::Parse(const std::string& value) {
  return SIPParameterOwner::ParseToken(value, m_strCoding, m_pSIPEncodingParameters, SIP_ERR_SUCCESS);
}

std::string CSIPEncodingParser::ToString() const {
  return SIPParameterOwner::WriteToken(m_strCoding, m_pSIPEncodingParameters);
}

}  // namespace SIPParserFW
