#include "CSIPParamListParser.h"

#include <cstddef>
#include <tuple>
#include <utility>

#include "SIPItemScanner.h"
#include "SIPOwnText.h"
#include "SIPParserErrorCodes.h"
#include "SIPTextWriter.h"

namespace SIPParserFW {

namespace {

// Loose routing is a flag whose value, if any, is dropped.
const char kLooseRouteName[] = "lr";
// An escaped "=" stands for the name/value split in items that hold no "=".
const char kEscapedEquals[] = "%3D";

const std::size_t npos = std::string_view::npos;

// Names and values lose the blanks and tabs around them, so that one
// written last on a header line reads back the same when the line's end is
// trimmed.
std::string_view TrimBlanks(std::string_view text) { return TrimBlanksAndTabs(text); }

// Whether `held` is the zero-ended `text`, compared byte by byte: delimiters
// are a byte or two, too short to be worth a call.
bool HoldsText(const std::string& held, const char* text) {
  std::size_t i = 0;
  for (; i < held.size(); ++i) {
    if (text[i] == '\0' || held[i] != text[i]) return false;
  }
  return text[i] == '\0';
}

}  // namespace

ORBELIN_POOLED_LIFECYCLE(CSIPParamListParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPParamListParser, ASIPParser)

void CSIPParamListParser::ReleaseCSIPParamListParserData() {
  for (ParamMap::iterator it = m_ParamMap.begin(); it != m_ParamMap.end(); ++it) {
    if (it->second != NULL) it->second->Release();
  }
  m_ParamMap.clear();
  m_strParametersDelimiter.clear();
  m_strParamAndValueDelimiter.clear();
  m_bBlankAfterParametersDelimiter = true;
}

// A pair that cannot be copied stays under its name without a pair object.
void CSIPParamListParser::CopyCSIPParamListParserData(const CSIPParamListParser& other) {
  m_strParametersDelimiter = other.m_strParametersDelimiter;
  m_strParamAndValueDelimiter = other.m_strParamAndValueDelimiter;
  m_bBlankAfterParametersDelimiter = other.m_bBlankAfterParametersDelimiter;
  for (ParamMap::const_iterator it = other.m_ParamMap.begin(); it != other.m_ParamMap.end(); ++it) {
    CSIPParam* copy = it->second == NULL ? NULL : static_cast<CSIPParam*>(it->second->Copy());
    m_ParamMap[it->first] = copy;
  }
}

long CSIPParamListParser::Parse(const std::string& text, const std::string& listDelimiter,
                                const std::string& nameValueDelimiter) {
  if (IsOwnText(text, m_strParametersDelimiter, m_strParamAndValueDelimiter)) {
    return Parse(std::string(text), listDelimiter, nameValueDelimiter);
  }
  // Owners parse with the delimiters their list already holds, mostly.
  if (m_strParametersDelimiter != listDelimiter) m_strParametersDelimiter = listDelimiter;
  if (m_strParamAndValueDelimiter != nameValueDelimiter) m_strParamAndValueDelimiter = nameValueDelimiter;
  return Parse(text);
}

long CSIPParamListParser::ParseText(std::string_view text, const char* listDelimiter, const char* nameValueDelimiter) {
  if (!HoldsText(m_strParametersDelimiter, listDelimiter)) m_strParametersDelimiter = listDelimiter;
  if (!HoldsText(m_strParamAndValueDelimiter, nameValueDelimiter)) m_strParamAndValueDelimiter = nameValueDelimiter;
  bool items = false;
  return ParseItems(text, items);
}

// A text of delimiters and blank items holds nothing: it is as empty as "".
long CSIPParamListParser::Parse(const std::string& text) {
  bool items = false;
  const long result = ParseItems(text, items);
  return result == SIP_ERR_SUCCESS && !items ? SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE : result;
}

long CSIPParamListParser::ParseItems(std::string_view text, bool& items) {
  if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  const std::string& nameValue = m_strParamAndValueDelimiter;
  SIPItemScanner scanner(text, m_strParametersDelimiter);
  std::string_view piece;
  while (scanner.Next(piece)) {
    // A quoted string anywhere in the item may hold list delimiters: the
    // item takes the following pieces until the quotes close.
    const std::string_view item = scanner.JoinQuoted(piece);
    // An empty name/value delimiter splits nothing: every item is a flag.
    const std::size_t split = nameValue.empty()       ? npos
                              : nameValue.size() == 1 ? item.find(nameValue[0])
                                                      : item.find(nameValue);
    std::string_view name = item.substr(0, split);
    if (name == kLooseRouteName) {
      items = true;
      AddTrimmedParameter(name, std::string_view());
      continue;
    }
    std::string_view value = split == npos ? item : item.substr(split + nameValue.size());
    if (name == value && nameValue == "=") {
      const std::size_t escaped = item.find(kEscapedEquals);
      if (escaped != npos) {
        name = item.substr(0, escaped);
        value = item.substr(escaped + sizeof(kEscapedEquals) - 1);
      }
    }
    // An item of blanks alone (or a bare name/value delimiter between them)
    // names nothing and is skipped like a run of delimiters.
    if (TrimBlanks(name).empty() && TrimBlanks(value).empty()) continue;
    items = true;
    // A rejected item (duplicate, no pair object) is skipped.
    AddTrimmedParameter(name, value);
  }
  return SIP_ERR_SUCCESS;
}

long CSIPParamListParser::AddParameter(const std::string& name, const std::string& value) {
  return AddTrimmedParameter(name, value);
}

long CSIPParamListParser::AddTrimmedParameter(std::string_view name, std::string_view value) {
  const std::string_view trimmedName = TrimBlanks(name);
  // One search finds the entry and the place for a new one.
  ParamMap::iterator held = m_ParamMap.lower_bound(trimmedName);
  const bool isHeld = held != m_ParamMap.end() && std::string_view(held->first) == trimmedName;
  if (isHeld && held->second != NULL && !held->second->GetParameterValue().empty()) {
    return SIP_PARSE_ERR_SIP_DUPLICATE_PARAMETER;
  }
  CSIPParam* param = CSIPParam::GetAvailable();
  if (param == NULL) return SIP_PARSE_ERR_SIP_PARAM_OBJECT_NOT_CREATED;
  // A name held with an empty value (such as "lr") keeps its entry.
  if (isHeld) {
    param->Release();
    return SIP_ERR_SUCCESS;
  }
  param->AssignParameter(trimmedName, TrimBlanks(value));
  // The key is made in its node, from the pair's own copy of the name.
  m_ParamMap.emplace_hint(held, std::piecewise_construct, std::forward_as_tuple(param->GetParameterName()),
                          std::forward_as_tuple(param));
  return SIP_ERR_SUCCESS;
}

std::string CSIPParamListParser::GetParameterValue(const std::string& name) const {
  ParamMap::const_iterator it = m_ParamMap.find(name);
  if (it == m_ParamMap.end() || it->second == NULL) return "";
  return it->second->GetParameterValue();
}

int CSIPParamListParser::GetParamListSize() const { return static_cast<int>(m_ParamMap.size()); }

const std::string& CSIPParamListParser::GetParametersDelimiter() const { return m_strParametersDelimiter; }

void CSIPParamListParser::SetParametersDelimiter(const std::string& delimiter) { m_strParametersDelimiter = delimiter; }

const std::string& CSIPParamListParser::GetParamAndValueDelimiter() const { return m_strParamAndValueDelimiter; }

void CSIPParamListParser::SetParamAndValueDelimiter(const std::string& delimiter) {
  m_strParamAndValueDelimiter = delimiter;
}

bool CSIPParamListParser::IsBlankAfterParametersDelimiter() const { return m_bBlankAfterParametersDelimiter; }

void CSIPParamListParser::SetBlankAfterParametersDelimiter(bool blank) { m_bBlankAfterParametersDelimiter = blank; }

std::string CSIPParamListParser::ToString() const {
  std::string out;
  out.reserve(WrittenLengthBound());
  AppendTo(out);
  return out;
}

// Only the one entry that can have the empty name, with the empty value,
// writes nothing; any other entry writes its name.
bool CSIPParamListParser::HasWrittenText() const {
  for (ParamMap::const_iterator it = m_ParamMap.begin(); it != m_ParamMap.end(); ++it) {
    const CSIPParam* param = it->second;
    if (param != NULL && !(param->GetParameterName().empty() && param->GetParameterValue().empty())) return true;
  }
  return false;
}

std::size_t CSIPParamListParser::WrittenLengthBound() const {
  const std::size_t separator = m_strParametersDelimiter.size() + 1 + m_strParamAndValueDelimiter.size();
  std::size_t length = 0;
  for (ParamMap::const_iterator it = m_ParamMap.begin(); it != m_ParamMap.end(); ++it) {
    if (it->second == NULL) continue;
    length += it->second->GetParameterName().size() + it->second->GetParameterValue().size() + separator;
  }
  return length;
}

// Items are joined, not cut back afterwards, so an empty list or one whose
// entries all lack a pair object writes "".
void CSIPParamListParser::AppendTo(std::string& out) const {
  bool first = true;
  for (ParamMap::const_iterator it = m_ParamMap.begin(); it != m_ParamMap.end(); ++it) {
    const CSIPParam* param = it->second;
    if (param == NULL) continue;
    if (!first) {
      SIPTextWriter::AppendDelimiter(out, m_strParametersDelimiter);
      if (m_bBlankAfterParametersDelimiter) out += ' ';
    }
    first = false;
    const std::string& name = param->GetParameterName();
    const std::string& value = param->GetParameterValue();
    out += name;
    // "lr" and flags (value equal to the name) are written by name alone.
    // Compared as a view: lengths first, without a call for most names.
    if (std::string_view(name) != kLooseRouteName && name != value) {
      SIPTextWriter::AppendDelimiter(out, m_strParamAndValueDelimiter);
      out += value;
    }
  }
}

}  // namespace SIPParserFW
