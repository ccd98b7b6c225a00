/*
 * Splits a CSeq value at its first blank into a number and a method, keeps the two as plain
 * strings and joins them again with one blank. Parse fills both, the setters replace one at a
 * time, and ToString and AppendTo write whatever is held at that moment.
 */
#include "CSIPCSeqParser.h"

#include "SIPOwnText.h"
#include "SIPParserErrorCodes.h"

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPCSeqParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPCSeqParser, ASIPParser)

void CSIPCSeqParser::ReleaseCSIPCSeqParserData() {
  m_strNumber.clear();
  m_strMethod.clear();
}

void CSIPCSeqParser::CopyCSIPCSeqParserData(const CSIPCSeqParser& other) {
  m_strNumber = other.m_strNumber;
  m_strMethod = other.m_strMethod;
}

void CSIPCSeqParser::SetNumber(const std::string& number) { m_strNumber = number; }

const std::string& CSIPCSeqParser::GetNumber() const { return m_strNumber; }

void CSIPCSeqParser::SetMethod(const std::string& method) { m_strMethod = method; }

const std::string& CSIPCSeqParser::GetMethod() const { return m_strMethod; }

long CSIPCSeqParser::Parse(const std::string& text) {
  if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  // GetNumber hands out a reference, so the text may be this object's own number; storing the new
  // number would then change the text before the method is read. A copy is parsed instead.
  if (IsOwnText(text, m_strNumber, m_strMethod)) return Parse(std::string(text));
  std::string::size_type blank = text.find(' ');
  // Without a method the value would be written without its blank.
  if (blank == std::string::npos || blank + 1 == text.size()) return SIP_PARSE_ERR_INVALID_SIP_CSEQ;
  // Neither part is trimmed or checked; the method keeps any further blanks.
  m_strNumber.assign(text, 0, blank);
  m_strMethod.assign(text, blank + 1, std::string::npos);
  return SIP_ERR_SUCCESS;
}

std::string CSIPCSeqParser::ToString() const {
  std::string out;
  out.reserve(m_strNumber.size() + 1 + m_strMethod.size());
  AppendTo(out);
  return out;
}

void CSIPCSeqParser::AppendTo(std::string& out) const {
  out += m_strNumber;
  // An empty method drops the blank too, so a number set alone is written as "7", not "7 ".
  if (!m_strMethod.empty()) {
    out += ' ';
    out += m_strMethod;
  }
}

std::string CSIPCSeqParser::GetHeaderName() const { return GetRuntimeHeaderName(SIP_HEADER_CSEQ); }

}  // namespace SIPParserFW
