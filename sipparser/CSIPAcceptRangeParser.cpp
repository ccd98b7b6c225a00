#include "CSIPAcceptRangeParser.h"

#include <string_view>
#include <utility>

#include "SIPItemScanner.h"
#include "SIPOwnText.h"
#include "SIPParameterOwner.h"

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPAcceptRangeParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPAcceptRangeParser, ASIPParser)

void CSIPAcceptRangeParser::ReleaseCSIPAcceptRangeParserData() {
  m_strMediaType.clear();
  m_strMediaSubType.clear();
  SIPParameterOwner::Release(m_pSIPAcceptRangeParameters);
}

void CSIPAcceptRangeParser::CopyCSIPAcceptRangeParserData(const CSIPAcceptRangeParser& other) {
  m_strMediaType = other.m_strMediaType;
  m_strMediaSubType = other.m_strMediaSubType;
  // The old pointer is overwritten, not released, so the target must hold no parameters when this
  // runs.
  m_pSIPAcceptRangeParameters = SIPParameterOwner::Copy(other.m_pSIPAcceptRangeParameters);
}

void CSIPAcceptRangeParser::SetMediaType(const std::string& mediaType) { m_strMediaType = mediaType; }

const std::string& CSIPAcceptRangeParser::GetMediaType() const { return m_strMediaType; }

void CSIPAcceptRangeParser::SetMediaSubType(const std::string& mediaSubType) { m_strMediaSubType = mediaSubType; }

const std::string& CSIPAcceptRangeParser::GetMediaSubType() const { return m_strMediaSubType; }

CSIPParamListParser* CSIPAcceptRangeParser::GetSIPAcceptRangeParameters() const { return m_pSIPAcceptRangeParameters; }

long CSIPAcceptRangeParser::QuerySIPAcceptRangeParameters(CSIPParamListParser** out) {
  return SIPParameterOwner::Query(m_pSIPAcceptRangeParameters, out);
}

long CSIPAcceptRangeParser::Parse(const std::string& value) {
  if (IsOwnText(value, m_strMediaType, m_strMediaSubType)) return Parse(std::string(value));
  const std::size_t split = FindUnquoted(value, ';');
  CSIPParamListParser*& list = m_pSIPAcceptRangeParameters;
  const long result = SIPParameterOwner::Parse(value, split, list, [this](std::string_view head) {
    // The subtype is all after the first "/", further "/" included.
    std::string_view::size_type slash = head.find('/');
    if (slash == std::string_view::npos) return SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED;
    if (slash == 0) return SIP_PARSE_ERR_MEDIA_TYPE_NOT_DEFINED;
    // A subtype of blanks and tabs alone is none: it would end the written
    // text, or stand before the ";", where a reader drops such blanks.
    if (TrimBlanksAndTabs(head.substr(slash + 1)).empty()) return SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED;
    m_strMediaType.assign(head.substr(0, slash));
    m_strMediaSubType.assign(head.substr(slash + 1));
    return SIP_ERR_SUCCESS;
  });
  if (result == SIP_ERR_SUCCESS && split != std::string::npos) {
    SIPParameterOwner::TrimBeforeSkippedParameters(m_strMediaSubType, list);
  }
  return result;
}

std::string CSIPAcceptRangeParser::ToString() const {
  std::string range;
  range.reserve(m_strMediaType.size() + 1 + m_strMediaSubType.size());
  range += m_strMediaType;
  // Without a subtype the slash is left out too; Parse would refuse such a bare type.
  if (!m_strMediaSubType.empty()) {
    range += '/';
    range += m_strMediaSubType;
  }
  return SIPParameterOwner::WriteToken(std::move(range), m_pSIPAcceptRangeParameters);
}

}  // namespace SIPParserFW
