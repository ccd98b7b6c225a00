#include "ASIPParserListParser.h"

#include <cstddef>
#include <string_view>
#include <typeinfo>

#include "CSIPFromParser.h"
#include "CSIPInfoParser.h"
#include "CSIPViaParmParser.h"
#include "PooledClassMacros.h"
#include "SIPItemScanner.h"
#include "SIPNodeCache.h"
#include "SIPParserErrorCodes.h"
#include "SIPTextWriter.h"

namespace SIPParserFW {

namespace {

const char* const kDefaultDelimiter = ",";

// Appends a copy of each element in [first, last); an element that cannot be
// copied is left out.
template <class Iterator>
void AppendCopies(Iterator first, Iterator last, std::list<ASIPParser*>& out) {
  for (; first != last; ++first) {
    ASIPParser* copy = (*first)->Copy();
    if (copy != NULL) SIPNodeCache::Append(out, copy);
  }
}

}  // namespace

ORBELIN_POOLED_LIFECYCLE(ASIPParserListParser, ASIPParser)

void ASIPParserListParser::ReleaseASIPParserListParserData() {
  // Mostly the delimiter is still the default: compared as a view, without
  // the call an assignment costs.
  if (std::string_view(m_strParserStringDelimiter) != kDefaultDelimiter) m_strParserStringDelimiter = kDefaultDelimiter;
  m_bCreateStringInMultipleHeaderFormat = false;
  while (!m_SIPParserList.empty()) {
    ASIPParser* element = m_SIPParserList.front();
    SIPNodeCache::PopFront(m_SIPParserList);
    element->Release();
  }
}

void ASIPParserListParser::CopyASIPParserListParserData(const ASIPParserListParser& other) {
  m_strParserStringDelimiter = other.m_strParserStringDelimiter;
  m_bCreateStringInMultipleHeaderFormat = other.m_bCreateStringInMultipleHeaderFormat;
  AppendCopies(other.m_SIPParserList.begin(), other.m_SIPParserList.end(), m_SIPParserList);
}

void ASIPParserListParser::ReverseCopyASIPParserListParserData(const ASIPParserListParser& other) {
  m_strParserStringDelimiter = other.m_strParserStringDelimiter;
  m_bCreateStringInMultipleHeaderFormat = other.m_bCreateStringInMultipleHeaderFormat;
  AppendCopies(other.m_SIPParserList.rbegin(), other.m_SIPParserList.rend(), m_SIPParserList);
}

ASIPParserListParser& ASIPParserListParser::ReverseCopy(const ASIPParserListParser& other) {
  if (this == &other) {
    // Resetting first would release the very elements to be copied.
    m_SIPParserList.reverse();
    return *this;
  }
  ReleaseASIPParserListParserData();
  ASIPParser::operator=(other);
  ReverseCopyASIPParserListParserData(other);
  return *this;
}

ASIPParserListParser::ElementKind ASIPParserListParser::KindOf(const ASIPParser* element) {
  if (typeid(*element) == typeid(CSIPFromParser)) return kElementNameAddr;
  if (typeid(*element) == typeid(CSIPViaParmParser)) return kElementViaParm;
  if (dynamic_cast<const CSIPFromParser*>(element) != NULL || dynamic_cast<const CSIPInfoParser*>(element) != NULL) {
    return kElementBracketed;
  }
  return kElementPlain;
}

long ASIPParserListParser::Parse(const std::string& text) { return ParseText(text); }

long ASIPParserListParser::ParseText(std::string_view text) {
  if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  SIPItemScanner scanner(text, m_strParserStringDelimiter);
  std::string_view piece;
  std::string item;
  // The element for the next item: taken before its item is cut, since only
  // elements that read an address in "<" and ">" keep a delimiter there.
  ASIPParser* element = NULL;
  bool parsed = false;
  while (scanner.Next(piece)) {
    if (element == NULL) {
      const long result = QueryAvailableParser(&element);
      if (result != SIP_ERR_SUCCESS) return result;
      if (m_ElementKind == kElementUnknown) m_ElementKind = KindOf(element);
    }
    // A delimiter inside a quoted string (or such brackets) ends no item.
    // Items reach their element without the blanks and tabs around them;
    // an item of blanks alone is skipped like a run of delimiters.
    const bool brackets = m_ElementKind != kElementPlain && m_ElementKind != kElementViaParm;
    const std::string_view quoted = TrimBlanksAndTabs(scanner.JoinQuoted(piece, brackets));
    if (quoted.empty()) continue;
    parsed = true;
    long result;
    if (m_ElementKind == kElementNameAddr) {
      result = static_cast<CSIPFromParser*>(element)->ParseText(quoted);
    } else if (m_ElementKind == kElementViaParm) {
      result = static_cast<CSIPViaParmParser*>(element)->ParseText(quoted);
    } else {
      item.assign(quoted.data(), quoted.size());
      result = element->Parse(item);
    }
    if (result != SIP_ERR_SUCCESS) {
      element->Release();
      return result;
    }
    AddSIPParser(element);
    element = NULL;
  }
  if (element != NULL) element->Release();
  // A text of delimiters and blanks holds no item: it is as empty as "".
  return parsed ? SIP_ERR_SUCCESS : SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
}

std::string ASIPParserListParser::ToString() const {
  std::string out;
  AppendTo(out);
  return out;
}

void ASIPParserListParser::AppendTo(std::string& out) const {
  if (m_bCreateStringInMultipleHeaderFormat) {
    AppendMultipleHeaderString(out);
  } else {
    AppendSingleHeaderString(out);
  }
}

// Joined rather than trimmed afterwards, so an empty list or an empty
// delimiter never cuts into the text. Each element writes into the list's
// text.
void ASIPParserListParser::AppendSingleHeaderString(std::string& out) const {
  for (std::list<ASIPParser*>::const_iterator it = m_SIPParserList.begin(); it != m_SIPParserList.end(); ++it) {
    if (it != m_SIPParserList.begin()) {
      SIPTextWriter::AppendDelimiter(out, m_strParserStringDelimiter);
      out += ' ';
    }
    (*it)->AppendTo(out);
  }
}

void ASIPParserListParser::AppendMultipleHeaderString(std::string& out) const {
  if (m_SIPParserList.empty()) return;
  const std::string name = GetHeaderName();
  for (std::list<ASIPParser*>::const_iterator it = m_SIPParserList.begin(); it != m_SIPParserList.end(); ++it) {
    out += name;
    SIPTextWriter::AppendDelimiter(out, m_strColonDelimiter);
    out += ' ';
    (*it)->AppendTo(out);
    SIPTextWriter::AppendDelimiter(out, m_strCRLFDelimiter);
  }
}

long ASIPParserListParser::AddSIPParser(ASIPParser* parser) {
  if (parser != NULL) SIPNodeCache::Append(m_SIPParserList, parser);
  return SIP_ERR_SUCCESS;
}

long ASIPParserListParser::ReleaseSIPParser(ASIPParser* parser) {
  for (std::list<ASIPParser*>::iterator it = m_SIPParserList.begin(); it != m_SIPParserList.end(); ++it) {
    if (*it == parser) {
      m_SIPParserList.erase(it);
      parser->Release();
      return SIP_ERR_SUCCESS;
    }
  }
  return SIP_PARSE_ERR_SIP_PARSER_OBJECT_NOT_FOUND;
}

std::list<ASIPParser*>& ASIPParserListParser::GetSIPParserList() { return m_SIPParserList; }

const std::list<ASIPParser*>& ASIPParserListParser::GetSIPParserList() const { return m_SIPParserList; }

void ASIPParserListParser::SetCreateStringInMultipleHeaderFormat(bool multiple) {
  m_bCreateStringInMultipleHeaderFormat = multiple;
}

bool ASIPParserListParser::GetCreateStringInMultipleHeaderFormat() const {
  return m_bCreateStringInMultipleHeaderFormat;
}

void ASIPParserListParser::SetParserStringDelimiter(const std::string& delimiter) {
  m_strParserStringDelimiter = delimiter;
}

const std::string& ASIPParserListParser::GetParserStringDelimiter() const { return m_strParserStringDelimiter; }

}  // namespace SIPParserFW
