#include "CSIPMessageParser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <type_traits>
#include <vector>

#include "CSIPViaParmParser.h"
#include "SIPOptionalText.h"
#include "SIPParserErrorCodes.h"
#include "SIPTextWriter.h"

namespace SIPParserFW {

namespace {

// Set-up of a member the message has just made: none, except that a Via
// list it makes writes one "Via" line per element. A list that already
// exists (made earlier or copied) keeps its own setting.
template <class T>
void PrepareNewMember(T*) {}

void PrepareNewMember(CSIPViaParser* via) { via->SetCreateStringInMultipleHeaderFormat(true); }

// Gets a member, creating it from its class's pool when absent.
template <class T>
long QueryMember(T*& member, T** out, long notCreatedCode) {
  *out = NULL;
  if (member == NULL) {
    member = T::GetAvailable();
    if (member == NULL) return notCreatedCode;
    PrepareNewMember(member);
  }
  *out = member;
  return SIP_ERR_SUCCESS;
}

template <class T>
void ReleaseMember(T*& member) {
  if (member != NULL) {
    member->Release();
    member = NULL;
  }
}

// A deep copy of the source's member, NULL when it is absent or no copy can
// be made. Every class's Copy returns an object of its own class.
template <class T>
T* CopyMember(T* source) {
  return source == NULL ? NULL : static_cast<T*>(source->Copy());
}

// True when `name` is `lower` with any of its ASCII letters in upper case.
bool EqualsFolded(const char* name, const char* lower, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + ('a' - 'A'));
    if (c != static_cast<unsigned char>(lower[i])) return false;
  }
  return true;
}

// Header names are matched without regard to ASCII case against each row's
// lower-case name (the canonical name folded) and its compact form. Names
// are grouped by length, so a lookup compares the few names as long as the
// one read, each only up to its first differing byte.
_EnumSIPHeaderType FindHeaderRow(const char* name, std::size_t length) {
  struct Entry {
    const char* lower;
    _EnumSIPHeaderType row;
  };
  static const std::vector<std::vector<Entry>> byLength = [] {
    std::vector<std::vector<Entry>> groups;
    auto add = [&groups](const char* text, _EnumSIPHeaderType row) {
      const std::size_t size = std::char_traits<char>::length(text);
      if (size == 0) return;
      if (groups.size() <= size) groups.resize(size + 1);
      groups[size].push_back(Entry{text, row});
    };
    for (int row = SIP_HEADER_ACCEPT; row < SIP_HEADER_NONE; ++row) {
      _EnumSIPHeaderType r = static_cast<_EnumSIPHeaderType>(row);
      add(ASIPParser::GetHeaderLowerName(r), r);
      add(ASIPParser::GetHeaderShortName(r), r);
    }
    return groups;
  }();
  if (length >= byLength.size()) return SIP_HEADER_NONE;  // no header name is longer
  for (const Entry& entry : byLength[length]) {
    if (EqualsFolded(name, entry.lower, length)) return entry.row;
  }
  return SIP_HEADER_NONE;
}

// The table's list column matches the member classes.
#define VANTREL_CHECK_LIST_ROW(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  static_assert(std::is_base_of_v<ASIPParserListParser, Class> == IsList, #Class);
VANTREL_SIP_MESSAGE_HEADERS(VANTREL_CHECK_LIST_ROW)
#undef VANTREL_CHECK_LIST_ROW

// Appends header lines to one text.
class HeaderWriter {
 public:
  HeaderWriter(std::string& out, const std::string& colon, const std::string& lineEnd)
      : m_out(out), m_colon(colon), m_lineEnd(lineEnd) {}

  template <class T>
  void Write(_EnumSIPHeaderType row, const T* member) {
    if (member == NULL) return;
    if constexpr (std::is_base_of_v<ASIPParserListParser, T>) {
      // In the multiple header format the list writes every line itself.
      if (member->GetCreateStringInMultipleHeaderFormat()) {
        member->AppendTo(m_out);
        return;
      }
    }
    m_out += member->GetRuntimeHeaderName(row);
    SIPTextWriter::AppendDelimiter(m_out, m_colon);
    m_out += ' ';
    member->AppendTo(m_out);
    SIPTextWriter::AppendDelimiter(m_out, m_lineEnd);
  }

 private:
  std::string& m_out;
  const std::string& m_colon;
  const std::string& m_lineEnd;
};

// The writer's header order: these thirteen first, then the rest in member
// order.
constexpr _EnumSIPHeaderType kWriteFirst[] = {
    SIP_HEADER_VIA,       SIP_HEADER_MAX_FORWARDS, SIP_HEADER_CONTACT,        SIP_HEADER_TO,    SIP_HEADER_FROM,
    SIP_HEADER_CALL_ID,   SIP_HEADER_CSEQ,         SIP_HEADER_EXPIRES,        SIP_HEADER_ALLOW, SIP_HEADER_CONTENT_TYPE,
    SIP_HEADER_SUPPORTED, SIP_HEADER_USER_AGENT,   SIP_HEADER_CONTENT_LENGTH,
};

constexpr _EnumSIPHeaderType kMemberOrder[] = {
#define VANTREL_MEMBER_ROW(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) Row,
    VANTREL_SIP_MESSAGE_HEADERS(VANTREL_MEMBER_ROW)
#undef VANTREL_MEMBER_ROW
};

constexpr std::size_t kMemberCount = sizeof(kMemberOrder) / sizeof(kMemberOrder[0]);

constexpr bool IsWrittenFirst(_EnumSIPHeaderType row) {
  for (_EnumSIPHeaderType first : kWriteFirst) {
    if (first == row) return true;
  }
  return false;
}

// Both parts of the order in one table, made once at compile time, so the
// writer walks the members without searching.
struct WriteOrder {
  _EnumSIPHeaderType rows[kMemberCount];
  std::size_t count;
};

constexpr WriteOrder MakeWriteOrder() {
  WriteOrder order{};
  std::size_t next = 0;
  for (_EnumSIPHeaderType row : kWriteFirst) order.rows[next++] = row;
  for (_EnumSIPHeaderType row : kMemberOrder) {
    if (!IsWrittenFirst(row)) order.rows[next++] = row;
  }
  order.count = next;
  return order;
}

constexpr WriteOrder kWriteOrder = MakeWriteOrder();
static_assert(kWriteOrder.count == kMemberCount, "every member is written exactly once");

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// The first `lineEnd` at or after `from`, npos when there is none; a line
// end of one byte is left to memchr.
std::size_t FindLineEnd(const std::string& text, const std::string& lineEnd, std::size_t from) {
  if (lineEnd.size() != 1) return text.find(lineEnd, from);
  if (from >= text.size()) return std::string::npos;
  const void* found = std::memchr(text.data() + from, lineEnd[0], text.size() - from);
  return found == NULL ? std::string::npos : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

// The headers whose grammar allows an empty value: such a line makes its
// member present and empty, and an empty member writes "Name: ".
constexpr bool AllowsEmptyValue(_EnumSIPHeaderType row) {
  switch (row) {
    case SIP_HEADER_ACCEPT:
    case SIP_HEADER_ACCEPT_ENCODING:
    case SIP_HEADER_ACCEPT_LANGUAGE:
    case SIP_HEADER_ALLOW:
    case SIP_HEADER_ORGANIZATION:
    case SIP_HEADER_SUBJECT:
    case SIP_HEADER_SUPPORTED:
      return true;
    default:
      return false;
  }
}

// The first two blanks of a start line [line, end); false when it has fewer.
bool FindFirstTwoBlanks(const char* line, const char* end, const char*& first, const char*& second) {
  first = std::find(line, end, ' ');
  if (first == end) return false;
  second = std::find(first + 1, end, ' ');
  return second != end;
}

}  // namespace

ORBELIN_POOLED_LIFECYCLE(CSIPMessageParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPMessageParser, ASIPParser)

void CSIPMessageParser::ReleaseCSIPMessageParserData() {
  ReleaseMember(m_pSIPMethodData);
  ReleaseMember(m_pSIPRequestURIParser);
  ReleaseMember(m_pSIPVersionData);
  ReleaseMember(m_pSIPStatusCodeData);
  ReleaseMember(m_pSIPReasonPhraseData);
#define VANTREL_RELEASE_MEMBER(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  ReleaseMember(m_pSIP##Name##Parser);
  VANTREL_SIP_MESSAGE_HEADERS(VANTREL_RELEASE_MEMBER)
#undef VANTREL_RELEASE_MEMBER
  ReleaseMember(m_pSIPMessageBodyData);
}

void CSIPMessageParser::CopyCSIPMessageParserData(const CSIPMessageParser& other) {
  m_pSIPMethodData = CopyMember(other.m_pSIPMethodData);
  m_pSIPRequestURIParser = CopyMember(other.m_pSIPRequestURIParser);
  m_pSIPVersionData = CopyMember(other.m_pSIPVersionData);
  m_pSIPStatusCodeData = CopyMember(other.m_pSIPStatusCodeData);
  m_pSIPReasonPhraseData = CopyMember(other.m_pSIPReasonPhraseData);
#define VANTREL_COPY_MEMBER(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  m_pSIP##Name##Parser = CopyMember(other.m_pSIP##Name##Parser);
  VANTREL_SIP_MESSAGE_HEADERS(VANTREL_COPY_MEMBER)
#undef VANTREL_COPY_MEMBER
  m_pSIPMessageBodyData = CopyMember(other.m_pSIPMessageBodyData);
}

void CSIPMessageParser::SetSIPMethod(const std::string& method) { SetOptionalText(m_pSIPMethodData, method); }
void CSIPMessageParser::SetSIPVersion(const std::string& version) { SetOptionalText(m_pSIPVersionData, version); }
void CSIPMessageParser::SetSIPStatusCode(const std::string& statusCode) {
  SetOptionalText(m_pSIPStatusCodeData, statusCode);
}
void CSIPMessageParser::SetSIPReasonPhrase(const std::string& reasonPhrase) {
  SetOptionalText(m_pSIPReasonPhraseData, reasonPhrase);
}
void CSIPMessageParser::SetSIPMessageBody(const std::string& body) { SetOptionalText(m_pSIPMessageBodyData, body); }

std::string CSIPMessageParser::GetSIPMethod() const { return GetOptionalText(m_pSIPMethodData); }
std::string CSIPMessageParser::GetSIPVersion() const { return GetOptionalText(m_pSIPVersionData); }
std::string CSIPMessageParser::GetSIPStatusCode() const { return GetOptionalText(m_pSIPStatusCodeData); }
std::string CSIPMessageParser::GetSIPReasonPhrase() const { return GetOptionalText(m_pSIPReasonPhraseData); }
std::string CSIPMessageParser::GetSIPMessageBody() const { return GetOptionalText(m_pSIPMessageBodyData); }

long CSIPMessageParser::QuerySIPMethodData(CoreFW::CMessageData** out) {
  return QueryMember(m_pSIPMethodData, out, SIP_PARSE_ERR_SIP_METHOD_DATA_OBJECT_NOT_CREATED);
}
long CSIPMessageParser::QuerySIPRequestURIParser(CSIPURIParser** out) {
  return QueryMember(m_pSIPRequestURIParser, out, SIP_PARSE_ERR_SIP_REQUEST_URI_PARSER_OBJECT_NOT_CREATED);
}
long CSIPMessageParser::QuerySIPVersionData(CoreFW::CMessageData** out) {
  return QueryMember(m_pSIPVersionData, out, SIP_PARSE_ERR_SIP_VERSION_DATA_OBJECT_NOT_CREATED);
}
long CSIPMessageParser::QuerySIPStatusCodeData(CoreFW::CMessageData** out) {
  return QueryMember(m_pSIPStatusCodeData, out, SIP_PARSE_ERR_SIP_STATUS_CODE_DATA_OBJECT_NOT_CREATED);
}
long CSIPMessageParser::QuerySIPReasonPhraseData(CoreFW::CMessageData** out) {
  return QueryMember(m_pSIPReasonPhraseData, out, SIP_PARSE_ERR_SIP_REASON_PHRASE_DATA_OBJECT_NOT_CREATED);
}
long CSIPMessageParser::QuerySIPMessageBodyData(CoreFW::CMessageData** out) {
  return QueryMember(m_pSIPMessageBodyData, out, SIP_PARSE_ERR_SIP_MESSAGE_BODY_DATA_OBJECT_NOT_CREATED);
}
CSIPURIParser* CSIPMessageParser::GetSIPRequestURIParser() const { return m_pSIPRequestURIParser; }

#define VANTREL_DEFINE_MESSAGE_HEADER(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList)               \
  long CSIPMessageParser::QuerySIP##Name##Parser(Class** out) { return QueryMember(m_pSIP##Name##Parser, out, Code); } \
  Class* CSIPMessageParser::GetSIP##Name##Parser() const { return m_pSIP##Name##Parser; }
VANTREL_SIP_MESSAGE_HEADERS(VANTREL_DEFINE_MESSAGE_HEADER)
#undef VANTREL_DEFINE_MESSAGE_HEADER

long CSIPMessageParser::QueryHeaderMember(_EnumSIPHeaderType row, ASIPParser** out) {
  *out = NULL;
  switch (row) {
#define VANTREL_QUERY_ROW_CASE(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  case Row: {                                                                                     \
    Class* member = NULL;                                                                         \
    long code = QuerySIP##Name##Parser(&member);                                                  \
    *out = member;                                                                                \
    return code;                                                                                  \
  }
    VANTREL_SIP_MESSAGE_HEADERS(VANTREL_QUERY_ROW_CASE)
#undef VANTREL_QUERY_ROW_CASE
    default:
      return SIP_ERR_SUCCESS;
  }
}

long CSIPMessageParser::Parse(const std::string& text) {
  if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  if (!FitsOptionalText(text.size())) return SIP_PARSE_ERR_TEXT_TOO_LONG;
  std::size_t lineEnd = FindLineEnd(text, m_strCRLFDelimiter, 0);
  if (lineEnd == std::string::npos) return SIP_PARSE_ERR_INVALID_SIP_MESSAGE;
  // The start line and the header values are read in place; `value` is the
  // one buffer that hands a piece of the text to a member's Parse.
  std::string value;
  long code = text.compare(0, std::min<std::size_t>(lineEnd, 4), "SIP/") == 0
                  ? ParseResponseStatusLine(text.data(), lineEnd)
                  : ParseRequestLine(text.data(), lineEnd, value);
  if (code != SIP_ERR_SUCCESS) return code;
  std::size_t offset = lineEnd + m_strCRLFDelimiter.size();
  code = ParseMessageHeaders(text, offset, value);
  if (code != SIP_ERR_SUCCESS) return code;
  if (offset < text.size()) SetOptionalText(m_pSIPMessageBodyData, text.data() + offset, text.size() - offset);
  return SIP_ERR_SUCCESS;
}

long CSIPMessageParser::ParseRequestLine(const char* line, std::size_t length, std::string& uriText) {
  if (length == 0) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  const char* const end = line + length;
  const char* first = NULL;
  const char* second = NULL;
  if (!FindFirstTwoBlanks(line, end, first, second)) return SIP_PARSE_ERR_INVALID_SIP_REQUEST_LINE;
  SetOptionalText(m_pSIPMethodData, line, static_cast<std::size_t>(first - line));
  CSIPURIParser* uri = NULL;
  long code = QuerySIPRequestURIParser(&uri);
  if (code != SIP_ERR_SUCCESS) return code;
  uriText.assign(first + 1, second);
  code = uri->Parse(uriText);
  if (code != SIP_ERR_SUCCESS) return code;
  SetOptionalText(m_pSIPVersionData, second + 1, static_cast<std::size_t>(end - second - 1));
  return SIP_ERR_SUCCESS;
}

long CSIPMessageParser::ParseResponseStatusLine(const char* line, std::size_t length) {
  if (length == 0) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  const char* const end = line + length;
  const char* first = NULL;
  const char* second = NULL;
  if (!FindFirstTwoBlanks(line, end, first, second)) return SIP_PARSE_ERR_INVALID_SIP_RESPONSE_STATUS_LINE;
  SetOptionalText(m_pSIPVersionData, line, static_cast<std::size_t>(first - line));
  SetOptionalText(m_pSIPStatusCodeData, first + 1, static_cast<std::size_t>(second - first - 1));
  SetOptionalText(m_pSIPReasonPhraseData, second + 1, static_cast<std::size_t>(end - second - 1));
  return SIP_ERR_SUCCESS;
}

long CSIPMessageParser::ParseMessageHeaders(const std::string& text, std::size_t& offset, std::string& value) {
  if (offset >= text.size()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  // A header line is handled once the next line shows it is not folded: a
  // line that begins with a blank or a tab continues the one before. The
  // pending line is read in place; only a folded one is gathered in `joined`.
  const char* pending = NULL;
  std::size_t pendingLength = 0;
  std::size_t pendingColon = 0;  // where the pending line's first ":" is
  std::string joined;
  while (offset < text.size()) {
    std::size_t lineEnd = FindLineEnd(text, m_strCRLFDelimiter, offset);
    if (lineEnd == offset) {
      offset += m_strCRLFDelimiter.size();
      return pending != NULL ? ParseHeaderLine(pending, pendingLength, pendingColon, value) : SIP_ERR_SUCCESS;
    }
    std::size_t lineLength = lineEnd == std::string::npos ? text.size() - offset : lineEnd - offset;
    const char* line = text.data() + offset;
    offset = lineEnd == std::string::npos ? text.size() : lineEnd + m_strCRLFDelimiter.size();

    if (IsBlankOrTab(line[0])) {
      // Nothing to continue right after the start line.
      if (pending == NULL) return SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER;
      if (pending != joined.data()) joined.assign(pending, pendingLength);
      std::size_t start = 0;
      while (start < lineLength && IsBlankOrTab(line[start])) ++start;
      while (!joined.empty() && IsBlankOrTab(joined.back())) joined.pop_back();
      joined += ' ';
      joined.append(line + start, lineLength - start);
      pending = joined.data();
      pendingLength = joined.size();
      continue;
    }
    if (pending != NULL) {
      long code = ParseHeaderLine(pending, pendingLength, pendingColon, value);
      if (code != SIP_ERR_SUCCESS) return code;
    }
    pending = line;
    pendingLength = lineLength;
    // Folding appends to the line, so its first ":" stays where it is.
    const void* colon = std::memchr(line, ':', lineLength);
    if (colon == NULL) return SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER;
    pendingColon = static_cast<std::size_t>(static_cast<const char*>(colon) - line);
  }
  // The text ended before the empty line that closes the header block.
  if (pending != NULL) {
    long code = ParseHeaderLine(pending, pendingLength, pendingColon, value);
    if (code != SIP_ERR_SUCCESS) return code;
  }
  return SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER;
}

long CSIPMessageParser::ParseHeaderLine(const char* line, std::size_t length, std::size_t colonAt, std::string& value) {
  const char* colon = line + colonAt;
  // Name and value are trimmed of the blanks and tabs around them.
  const char* nameStart = line;
  const char* nameEnd = colon;
  while (nameStart < nameEnd && IsBlankOrTab(*nameStart)) ++nameStart;
  while (nameEnd > nameStart && IsBlankOrTab(nameEnd[-1])) --nameEnd;
  _EnumSIPHeaderType row = FindHeaderRow(nameStart, static_cast<std::size_t>(nameEnd - nameStart));
  if (row == SIP_HEADER_NONE) return SIP_ERR_SUCCESS;  // not a supported header: skipped
  const char* valueStart = colon + 1;
  const char* valueEnd = line + length;
  while (valueStart < valueEnd && IsBlankOrTab(*valueStart)) ++valueStart;
  while (valueEnd > valueStart && IsBlankOrTab(valueEnd[-1])) --valueEnd;
  const std::string_view text(valueStart, static_cast<std::size_t>(valueEnd - valueStart));
  switch (row) {
#define VANTREL_PARSE_ROW_CASE(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  case Row: {                                                                                     \
    Class* member = NULL;                                                                         \
    long code = QuerySIP##Name##Parser(&member);                                                  \
    if (code != SIP_ERR_SUCCESS) return code;                                                     \
    if (text.empty() && AllowsEmptyValue(row)) return SIP_ERR_SUCCESS;                            \
    return ParseMemberText(member, text, value);                                                  \
  }
    VANTREL_SIP_MESSAGE_HEADERS(VANTREL_PARSE_ROW_CASE)
#undef VANTREL_PARSE_ROW_CASE
    default:
      return SIP_ERR_SUCCESS;
  }
}

// The view reaches only a class whose Parse is its base's, or whose own
// ParseText reads what its Parse reads (a Contact, the single values), so
// that what the view path runs is what Parse would; other classes with a
// Parse of their own read a string.
template <class T>
long CSIPMessageParser::ParseMemberText(T* member, std::string_view text, std::string& buffer) {
  if constexpr (std::is_same_v<T, CSIPContactParser> || DeclaresParseText<T>::value) {
    return member->ParseText(text);
  } else if constexpr (std::is_same_v<decltype(&T::Parse), long (ASIPParserListParser::*)(const std::string&)>) {
    return static_cast<ASIPParserListParser*>(member)->ParseText(text);
  } else if constexpr (std::is_same_v<decltype(&T::Parse), long (CSIPFromParser::*)(const std::string&)>) {
    return static_cast<CSIPFromParser*>(member)->ParseText(text);
  } else {
    SIPTextWriter::Assign(buffer, text.data(), text.size());
    return member->Parse(buffer);
  }
}

std::string CSIPMessageParser::ToString() const {
  std::string out;
  out.reserve(1024 + (m_pSIPMessageBodyData != NULL ? m_pSIPMessageBodyData->GetDataLength() : 0));
  if (m_pSIPMethodData != NULL) {
    AppendOptionalText(out, m_pSIPMethodData);
    out += ' ';
    if (m_pSIPRequestURIParser != NULL) m_pSIPRequestURIParser->AppendTo(out);
    out += ' ';
    AppendOptionalText(out, m_pSIPVersionData);
  } else {
    AppendOptionalText(out, m_pSIPVersionData);
    out += ' ';
    AppendOptionalText(out, m_pSIPStatusCodeData);
    out += ' ';
    AppendOptionalText(out, m_pSIPReasonPhraseData);
  }
  SIPTextWriter::AppendDelimiter(out, m_strCRLFDelimiter);

  HeaderWriter writer(out, m_strColonDelimiter, m_strCRLFDelimiter);
  for (_EnumSIPHeaderType row : kWriteOrder.rows) {
    switch (row) {
#define VANTREL_WRITE_ROW_CASE(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  case Row:                                                                                       \
    writer.Write(Row, m_pSIP##Name##Parser);                                                      \
    break;
      VANTREL_SIP_MESSAGE_HEADERS(VANTREL_WRITE_ROW_CASE)
#undef VANTREL_WRITE_ROW_CASE
      default:
        break;
    }
  }

  // The empty line, then the body exactly as stored, so that parsing the
  // text again gives the same body.
  SIPTextWriter::AppendDelimiter(out, m_strCRLFDelimiter);
  AppendOptionalText(out, m_pSIPMessageBodyData);
  return out;
}

std::string CSIPMessageParser::GetBranchID() const {
  if (m_pSIPViaParser == NULL) return "";
  const std::list<ASIPParser*>& vias = m_pSIPViaParser->GetSIPParserList();
  if (vias.empty()) return "";
  // AddSIPParser takes any parser class: only a via-parm has a branch.
  CSIPViaParmParser* topmost = dynamic_cast<CSIPViaParmParser*>(vias.front());
  if (topmost == NULL) return "";
  const CSIPParamListParser* parameters = topmost->GetSIPViaParmParameters();
  if (parameters == NULL) return "";
  return parameters->GetParameterValue("branch");
}

long long CSIPMessageParser::GetStatusNumber() const {
  // Saturates instead of wrapping, so no digits can pose as another class.
  const long long kCeiling = 1000000000000LL;
  std::string status = GetSIPStatusCode();
  std::size_t i = 0;
  while (i < status.size() && std::isspace(static_cast<unsigned char>(status[i]))) ++i;
  bool negative = false;
  if (i < status.size() && (status[i] == '+' || status[i] == '-')) negative = status[i++] == '-';
  long long number = 0;
  for (; i < status.size() && status[i] >= '0' && status[i] <= '9'; ++i) {
    if (number < kCeiling) number = number * 10 + (status[i] - '0');
  }
  return negative ? -number : number;
}

bool CSIPMessageParser::IsSIPResponse() const { return !GetSIPStatusCode().empty(); }

bool CSIPMessageParser::IsSIPProvisionalResponse() const {
  long long number = GetStatusNumber();
  return number >= 100 && number < 200;
}

bool CSIPMessageParser::IsSIPFinalResponse() const { return IsSIPResponse() && !IsSIPProvisionalResponse(); }

bool CSIPMessageParser::IsSIP2XXFinalResponse() const {
  long long number = GetStatusNumber();
  return number >= 200 && number < 300;
}

bool CSIPMessageParser::IsSIPNon2XXFinalResponse() const {
  return IsSIPResponse() && !IsSIPProvisionalResponse() && !IsSIP2XXFinalResponse();
}

}  // namespace SIPParserFW
