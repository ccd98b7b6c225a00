#include "CSIPStringDataParser.h"

#include <cstddef>

#include "SIPParserErrorCodes.h"

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPStringDataParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPStringDataParser, ASIPParser)

void CSIPStringDataParser::ReleaseCSIPStringDataParserData() { m_strStringData.clear(); }

void CSIPStringDataParser::CopyCSIPStringDataParserData(const CSIPStringDataParser& other) {
  m_strStringData = other.m_strStringData;
}

void CSIPStringDataParser::SetStringData(const std::string& data) { m_strStringData = data; }

const std::string& CSIPStringDataParser::GetStringData() const { return m_strStringData; }

long CSIPStringDataParser::Parse(const std::string& text) {
  if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  // Trimmed of blanks as CKvString::TrimAll does, but stored only once.
  const std::size_t first = text.find_first_not_of(' ');
  // Blanks alone hold no token, which would be written as "": as empty as "".
  if (first == std::string::npos) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  m_strStringData.assign(text, first, text.find_last_not_of(' ') - first + 1);
  return SIP_ERR_SUCCESS;
}

std::string CSIPStringDataParser::ToString() const { return m_strStringData; }

void CSIPStringDataParser::AppendTo(std::string& out) const { out += m_strStringData; }

}  // namespace SIPParserFW
