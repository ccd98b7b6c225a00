#include "CSIPParamListParser.h"

#include <cstddef>

#include "CKvString.h"
#include "SIPParserErrorCodes.h"
#include "platform/FWTokenizer.h"

ORBELIN_DEFINE_POOL(SIPParserFW::CSIPParamListParser);

namespace SIPParserFW {

namespace {

// Loose routing is a flag whose value, if any, is dropped.
const char kLooseRouteName[] = "lr";
// An escaped "=" stands for the name/value split in items that hold no "=".
const char kEscapedEquals[] = "%3D";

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
  m_strParametersDelimiter = listDelimiter;
  m_strParamAndValueDelimiter = nameValueDelimiter;
  return Parse(text);
}

long CSIPParamListParser::Parse(const std::string& text) {
  if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  const std::string& nameValue = m_strParamAndValueDelimiter;
  CoreFW::FWTokenizer tokenizer(text, m_strParametersDelimiter);
  std::string item;
  while (tokenizer.Next(item)) {
    // An empty name/value delimiter splits nothing: every item is a flag.
    std::size_t split = nameValue.empty() ? std::string::npos : item.find(nameValue);
    std::string name = split == std::string::npos ? item : item.substr(0, split);
    if (name == kLooseRouteName) {
      AddParameter(name, "");
      continue;
    }
    std::string value = split == std::string::npos ? item : item.substr(split + nameValue.size());
    // A quoted value may hold list delimiters: it takes the following pieces.
    value = GetQuotedString(value, m_strParametersDelimiter, &tokenizer);
    if (name == value && nameValue == "=") {
      std::size_t escaped = item.find(kEscapedEquals);
      if (escaped != std::string::npos) {
        name = item.substr(0, escaped);
        value = item.substr(escaped + sizeof(kEscapedEquals) - 1);
      }
    }
    // A rejected item (duplicate, no pair object) is skipped.
    AddParameter(name, value);
  }
  return SIP_ERR_SUCCESS;
}

long CSIPParamListParser::AddParameter(const std::string& name, const std::string& value) {
  std::string trimmedName(name);
  CoreFW::CKvString::TrimAll(trimmedName);
  ParamMap::iterator held = m_ParamMap.find(trimmedName);
  if (held != m_ParamMap.end() && held->second != NULL && !held->second->GetParameterValue().empty()) {
    return SIP_PARSE_ERR_SIP_DUPLICATE_PARAMETER;
  }
  std::string trimmedValue(value);
  CoreFW::CKvString::TrimAll(trimmedValue);
  CSIPParam* param = CSIPParam::GetAvailable(trimmedName, trimmedValue);
  if (param == NULL) return SIP_PARSE_ERR_SIP_PARAM_OBJECT_NOT_CREATED;
  // A name held with an empty value (such as "lr") keeps its entry.
  if (!m_ParamMap.insert(ParamMap::value_type(trimmedName, param)).second) param->Release();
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

// Items are joined, not cut back afterwards, so an empty list or one whose
// entries all lack a pair object writes "".
std::string CSIPParamListParser::ToString() const {
  std::string separator(m_strParametersDelimiter);
  if (m_bBlankAfterParametersDelimiter) separator += ' ';
  std::string out;
  bool first = true;
  for (ParamMap::const_iterator it = m_ParamMap.begin(); it != m_ParamMap.end(); ++it) {
    const CSIPParam* param = it->second;
    if (param == NULL) continue;
    if (!first) out += separator;
    first = false;
    const std::string& name = param->GetParameterName();
    const std::string& value = param->GetParameterValue();
    out += name;
    // "lr" and flags (value equal to the name) are written by name alone.
    if (name != kLooseRouteName && name != value) {
      out += m_strParamAndValueDelimiter;
      out += value;
    }
  }
  return out;
}

}  // namespace SIPParserFW
