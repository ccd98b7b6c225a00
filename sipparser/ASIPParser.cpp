#include "ASIPParser.h"

#include "SIPItemScanner.h"
#include "SIPParserErrorCodes.h"

#include <cstddef>
#include <cstring>

namespace SIPParserFW {

namespace {

struct HeaderRow {
  int number;
  const char* lower;
  const char* canonical;
};

constexpr HeaderRow kHeaderRows[] = {
#define VANTREL_HEADER_ROW(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  {Number, Lower, Canonical},
    VANTREL_SIP_MESSAGE_HEADERS(VANTREL_HEADER_ROW)
#undef VANTREL_HEADER_ROW
};

constexpr char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// Case-blind comparison of two names: below, equal or above zero.
constexpr int CompareFolded(const char* a, const char* b) {
  for (; *a != 0 && Folded(*a) == Folded(*b); ++a, ++b) {
  }
  return Folded(*a) - Folded(*b);
}

constexpr bool IsLowerCaseOf(const char* lower, const char* canonical) {
  for (; *canonical != 0; ++lower, ++canonical) {
    if (*lower != Folded(*canonical)) return false;
  }
  return *lower == 0;
}

constexpr const HeaderRow* FindNumber(int number) {
  const HeaderRow* found = nullptr;
  for (const HeaderRow& row : kHeaderRows) {
    if (row.number == number) {
      if (found != nullptr) return nullptr;  // a number given twice
      found = &row;
    }
  }
  return found;
}

// The numbers are fixed: every row from 0 to SIP_HEADER_NONE - 1 is given
// exactly once, in alphabetical order of the canonical names (letter case
// ignored) except that Min-Expires (22) comes before Mime-Version (23); each
// lower-case name is its canonical name folded.
constexpr bool RowsAreNumberedInOrder() {
  if (sizeof(kHeaderRows) / sizeof(kHeaderRows[0]) != SIP_HEADER_NONE) return false;
  for (int number = 0; number < SIP_HEADER_NONE; ++number) {
    const HeaderRow* row = FindNumber(number);
    if (row == nullptr || !IsLowerCaseOf(row->lower, row->canonical)) return false;
    if (number == 0) continue;
    const HeaderRow* previous = FindNumber(number - 1);
    const bool ascending = CompareFolded(previous->canonical, row->canonical) < 0;
    if (ascending != (number != SIP_HEADER_MIME_VERSION)) return false;
  }
  return SIP_HEADER_MIN_EXPIRES == 22 && SIP_HEADER_MIME_VERSION == 23;
}

static_assert(RowsAreNumberedInOrder(), "SIPMessageHeaders.h: header numbers out of their fixed order");

constexpr long kNotCreatedCodes[] = {
#define VANTREL_HEADER_CODE(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) Code,
    VANTREL_SIP_MESSAGE_HEADERS(VANTREL_HEADER_CODE)
#undef VANTREL_HEADER_CODE
};

// The message's not-created codes follow the member order, one apart, from
// the one after the reason phrase's to the one before the parsing codes;
// Call-ID and From return the codes of the lists they are elements of.
constexpr bool NotCreatedCodesFollowMemberOrder() {
  long expected = SIP_PARSE_ERR_SIP_REASON_PHRASE_DATA_OBJECT_NOT_CREATED + 1;
  for (long code : kNotCreatedCodes) {
    if (code == SIP_PARSE_ERR_SIP_CALL_ID_PARSER_OBJECT_NOT_CREATED ||
        code == SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED) {
      continue;
    }
    if (code != expected++) return false;
  }
  return expected == SIP_PARSE_ERR_INVALID_SIP_MESSAGE;
}

static_assert(NotCreatedCodesFollowMemberOrder(), "SIPMessageHeaders.h: a not-created code out of its place");

}  // namespace

// Ends each header line when a list parser writes one header per element: name, colon, blank,
// element, then this.
const std::string ASIPParser::m_strCRLFDelimiter = "\n";
const std::string ASIPParser::m_strColonDelimiter = ":";

ASIPParser::~ASIPParser() { ReleaseASIPParserData(); }

_StructSIPHeaderEntry ASIPParser::GetHeaderEntry(_EnumSIPHeaderType row) {
  switch (row) {
#define VANTREL_HEADER_ENTRY_CASE(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  case Row:                                                                                          \
    return {Row, Lower, Canonical, Compact};
    VANTREL_SIP_MESSAGE_HEADERS(VANTREL_HEADER_ENTRY_CASE)
#undef VANTREL_HEADER_ENTRY_CASE
    default:
      return {SIP_HEADER_NONE, "", "", ""};
  }
}

const char* ASIPParser::GetHeaderLowerName(_EnumSIPHeaderType row) { return GetHeaderEntry(row).pszLowerName; }

const char* ASIPParser::GetHeaderUpperName(_EnumSIPHeaderType row) { return GetHeaderEntry(row).pszUpperName; }

const char* ASIPParser::GetHeaderShortName(_EnumSIPHeaderType row) { return GetHeaderEntry(row).pszShortName; }

// The compact style does not fall back to a longer name: Via gives "v", but Allow, which has no
// short form, gives "".
const char* ASIPParser::GetRuntimeHeaderName(_EnumSIPHeaderType row) const {
  switch (m_iHeaderNameStyle) {
    case kStyleLowerCase:
      return GetHeaderLowerName(row);
    case kStyleCanonical:
      return GetHeaderUpperName(row);
    case kStyleCompact:
      return GetHeaderShortName(row);
    default:
      return "";
  }
}

void ASIPParser::AppendTo(std::string& out) const { out += ToString(); }

// The names of this row are empty in all three styles, so the result is "" until a class overrides
// the method.
std::string ASIPParser::GetHeaderName() const { return GetRuntimeHeaderName(SIP_HEADER_NONE); }

std::string ASIPParser::GetQuotedString(const std::string& token, const std::string& delimiter,
                                        CoreFW::FWTokenizer* context) {
  SIPEnclosure enclosure(false);
  if (!enclosure.MayOpen(token) || !enclosure.IsOpenAtEnd(token)) return token;
  std::string item(token);
  std::string piece;
  while (context != NULL) {
    // The separators between the item and the next piece are joined as they
    // stand in the text: the one that ended the item (just before the rest)
    // and any run of them skipped before the piece.
    const std::string rest = context->Rest();
    if (rest.empty() || !context->Next(piece, delimiter)) break;
    const std::string& text = context->GetText();
    item += text[text.size() - rest.size() - 1];
    item.append(rest, 0, rest.find_first_not_of(delimiter));
    item += piece;
    if (!enclosure.IsOpenAtEnd(item)) break;
  }
  return item;
}

}  // namespace SIPParserFW
