#include "CSIPContactParser.h"

#include "CSIPFromParser.h"

namespace SIPParserFW {

namespace {

const char kContactStar[] = "*";

}  // namespace

ORBELIN_POOLED_LIFECYCLE(CSIPContactParser, ASIPParserListParser)
ORBELIN_POOLED_ACCESS(CSIPContactParser, ASIPParserListParser)

void CSIPContactParser::ReleaseCSIPContactParserData() { m_bContactStar = false; }

void CSIPContactParser::CopyCSIPContactParserData(const CSIPContactParser& other) {
  m_bContactStar = other.m_bContactStar;
}

VANTREL_DEFINE_LIST_PARSER_ELEMENT(CSIPContactParser, SIP_HEADER_CONTACT, CSIPFromParser,
                                   SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED)

void CSIPContactParser::SetContactStar(bool star) { m_bContactStar = star; }

bool CSIPContactParser::GetContactStar() const { return m_bContactStar; }

long CSIPContactParser::Parse(const std::string& value) { return ParseText(value); }

long CSIPContactParser::ParseText(std::string_view value) {
  if (value.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  if (value == kContactStar && GetSIPParserList().empty()) {
    m_bContactStar = true;
    return SIP_ERR_SUCCESS;
  }
  // The star is the whole value: the addresses would read with it as a
  // list holding a "*", whose first element has no scheme.
  if (m_bContactStar) return SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND;
  return ASIPParserListParser::ParseText(value);
}

std::string CSIPContactParser::ToString() const {
  return m_bContactStar ? kContactStar : ASIPParserListParser::ToString();
}

void CSIPContactParser::AppendTo(std::string& out) const {
  if (m_bContactStar) {
    out += kContactStar;
  } else {
    ASIPParserListParser::AppendTo(out);
  }
}

}  // namespace SIPParserFW
