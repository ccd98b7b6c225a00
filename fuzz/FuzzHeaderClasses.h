#pragma once

// Every value parser class of the parser library, for the fuzzers: found by
// name, as a header line names its header. The header classes come from
// SIPMessageHeaders.h (their lower-case name or compact form, letter case
// ignored); the value classes no header row names have names of their own
// here. A header-value input is "name:value", so a seed under
// fuzz/corpus/HeaderValueFuzz/ reads like a header line.

#include <cstddef>
#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "ASIPParserListParser.h"
#include "CSIPAcceptRangeParser.h"
#include "CSIPContentDispositionParser.h"
#include "CSIPEncodingParser.h"
#include "CSIPInfoParser.h"
#include "CSIPLanguageParser.h"
#include "CSIPMessageParser.h"
#include "CSIPParamListParser.h"
#include "CSIPStringDataParser.h"
#include "CSIPURIParser.h"
#include "CSIPViaParmParser.h"
#include "FuzzQuotes.h"

namespace fuzzsupport {

// The caller gives the object back with Release(). The fuzzer also allows for a null result: it
// skips the input on the first call and aborts on the second.
typedef SIPParserFW::ASIPParser* (*MakeParser)();

// The returned pointer converts to the base class here, so classes whose GetAvailable returns
// their own type still fit one table.
template <class T>
SIPParserFW::ASIPParser* Make() {
  return T::GetAvailable();
}

struct FuzzClass {
  const char* name;     // lower-case
  const char* compact;  // "" when none
  MakeParser make;
};

const FuzzClass kFuzzClasses[] = {
#define FUZZ_HEADER_CLASS(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  {Lower, Compact, Make<SIPParserFW::Class>},
    VANTREL_SIP_MESSAGE_HEADERS(FUZZ_HEADER_CLASS)
#undef FUZZ_HEADER_CLASS
    // The value classes no header row names.
    {"accept-range", "", Make<SIPParserFW::CSIPAcceptRangeParser>},
    {"encoding", "", Make<SIPParserFW::CSIPEncodingParser>},
    {"info", "", Make<SIPParserFW::CSIPInfoParser>},
    {"language", "", Make<SIPParserFW::CSIPLanguageParser>},
    {"param-list", "", Make<SIPParserFW::CSIPParamListParser>},
    {"string-data", "", Make<SIPParserFW::CSIPStringDataParser>},
    {"uri", "", Make<SIPParserFW::CSIPURIParser>},
    {"via-parm", "", Make<SIPParserFW::CSIPViaParmParser>},
};

/// How many of kFuzzClasses are header classes, which a message line names.
constexpr std::size_t kHeaderClassCount = SIPParserFW::SIP_HEADER_NONE;

inline bool EqualsFolded(std::string_view name, const char* lower) {
  std::size_t i = 0;
  for (; i < name.size() && lower[i] != 0; ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    if (c != lower[i]) return false;
  }
  return i == name.size() && lower[i] == 0;
}

/// The class a name (blanks and tabs around it aside) stands for among the
/// first `count` of kFuzzClasses; NULL when none.
inline const FuzzClass* FindClass(std::string_view name, std::size_t count = sizeof(kFuzzClasses) / sizeof(FuzzClass)) {
  name = TrimBlanksAndTabs(name);
  if (name.empty()) return NULL;
  for (std::size_t i = 0; i < count; ++i) {
    if (EqualsFolded(name, kFuzzClasses[i].name) || EqualsFolded(name, kFuzzClasses[i].compact)) {
      return &kFuzzClasses[i];
    }
  }
  return NULL;
}

/// How a class cuts its value (FuzzQuotes.h).
struct Shape {
  ValueShape element;
  bool list;
  bool brackets;
};

inline ValueShape ElementShapeOf(SIPParserFW::ASIPParser* parser, bool inList) {
  using namespace SIPParserFW;
  if (dynamic_cast<CSIPFromParser*>(parser) != NULL) return ValueShape::kNameAddr;
  if (dynamic_cast<CSIPURIParser*>(parser) != NULL) return ValueShape::kURI;
  if (dynamic_cast<CSIPParamListParser*>(parser) != NULL) return ValueShape::kParameters;
  if (dynamic_cast<CSIPAuthorizationParser*>(parser) != NULL) return ValueShape::kCredentials;
  if (dynamic_cast<CSIPWWWAuthenticateParser*>(parser) != NULL) return ValueShape::kCredentials;
  if (dynamic_cast<CSIPAuthenticationInfoParser*>(parser) != NULL) return ValueShape::kCredentialItems;
  if (dynamic_cast<CSIPInfoParser*>(parser) != NULL) return ValueShape::kInfo;
  if (dynamic_cast<CSIPAcceptRangeParser*>(parser) != NULL || dynamic_cast<CSIPEncodingParser*>(parser) != NULL ||
      dynamic_cast<CSIPLanguageParser*>(parser) != NULL ||
      dynamic_cast<CSIPContentDispositionParser*>(parser) != NULL || dynamic_cast<CSIPViaParmParser*>(parser) != NULL) {
    return ValueShape::kTokenParameters;
  }
  // A token or Call-ID alone is kept whole; in a list it is one of its items.
  return inList ? ValueShape::kToken : ValueShape::kWhole;
}

inline Shape ShapeOf(SIPParserFW::ASIPParser* parser) {
  SIPParserFW::ASIPParserListParser* list = dynamic_cast<SIPParserFW::ASIPParserListParser*>(parser);
  if (list == NULL) return Shape{ElementShapeOf(parser, false), false, false};
  SIPParserFW::ASIPParser* element = NULL;
  Shape shape{ValueShape::kToken, true, false};
  if (list->QueryAvailableParser(&element) == SIPParserFW::SIP_ERR_SUCCESS && element != NULL) {
    shape.element = ElementShapeOf(element, true);
    shape.brackets = shape.element == ValueShape::kNameAddr || shape.element == ValueShape::kInfo;
    element->Release();
  }
  return shape;
}

/// Whether the quotes of `value` are in place for `parser`'s class: its
/// written text then reads back the same (the README's rule).
inline bool QuotesInPlaceFor(SIPParserFW::ASIPParser* parser, std::string_view value) {
  const Shape shape = ShapeOf(parser);
  return QuotesInPlace(shape.element, shape.list, shape.brackets, value);
}

/// The absolute URIs an info element, or a list of them, holds: each must be
/// a stretch of the value it came from.
inline bool InfoURIsComeFrom(SIPParserFW::ASIPParser* parser, std::string_view value) {
  using namespace SIPParserFW;
  if (CSIPInfoParser* info = dynamic_cast<CSIPInfoParser*>(parser)) {
    return value.find(info->GetAbsoluteURI()) != npos;
  }
  if (ASIPParserListParser* list = dynamic_cast<ASIPParserListParser*>(parser)) {
    for (ASIPParser* element : list->GetSIPParserList()) {
      if (!InfoURIsComeFrom(element, value)) return false;
    }
  }
  return true;
}

/// Hands each header line of a whole message to `line(class, value)` as the
/// message parser reads it: the lines after the start line up to the empty
/// line, a line that begins with a blank or tab continuing the one before
/// (joined by one blank), name and value trimmed of blanks and tabs, names
/// matched without regard to case, lines of other names skipped.
template <class Line>
void ForEachHeaderLine(std::string_view text, Line line) {
  std::size_t offset = text.find('\n');
  if (offset == npos) return;
  ++offset;
  std::string pending;
  bool hasPending = false;
  auto flush = [&]() {
    if (!hasPending) return;
    const std::size_t colon = pending.find(':');
    if (colon == std::string::npos) return;
    const FuzzClass* found = FindClass(std::string_view(pending).substr(0, colon), kHeaderClassCount);
    if (found != NULL) line(*found, TrimBlanksAndTabs(std::string_view(pending).substr(colon + 1)));
  };
  while (offset < text.size()) {
    const std::size_t end = text.find('\n', offset);
    if (end == offset) break;
    const std::string_view current = text.substr(offset, end == npos ? npos : end - offset);
    offset = end == npos ? text.size() : end + 1;
    if (current[0] == ' ' || current[0] == '\t') {
      if (!hasPending) return;
      while (!pending.empty() && (pending.back() == ' ' || pending.back() == '\t')) pending.pop_back();
      pending += ' ';
      pending.append(TrimBlanksAndTabs(current));
      continue;
    }
    flush();
    pending.assign(current);
    hasPending = true;
  }
  flush();
}

// What the message's header lines say for the check: whether the README
// excuses the message, whether a header of one value came on more than one
// line (each line after the first is parsed into the same object, which
// keeps what the line lacks, so its written text may join parts of several
// lines), and the values as the parser read them, one after the other.
struct HeaderValues {
  bool excused = false;
  bool joined = false;
  std::string values;
};

inline HeaderValues ReadHeaderValues(std::string_view text) {
  HeaderValues read;
  int lines[kHeaderClassCount] = {};
  ForEachHeaderLine(text, [&read, &lines](const FuzzClass& header, std::string_view value) {
    SIPParserFW::ASIPParser* parser = header.make();
    if (parser == nullptr) return;
    const Shape shape = ShapeOf(parser);
    parser->Release();
    if (!QuotesInPlace(shape.element, shape.list, shape.brackets, value)) read.excused = true;
    if (!shape.list && ++lines[&header - kFuzzClasses] > 1) {
      // Several lines of one credential or challenge header go into one
      // object, which is written as one line.
      const bool credential =
          shape.element == ValueShape::kCredentials || shape.element == ValueShape::kCredentialItems;
      if (credential) read.excused = true;
      read.joined = true;
    }
    read.values.append(value);
    read.values += '\n';
  });
  // The request URI is cut as any URI is.
  const std::string_view startLine = text.substr(0, text.find('\n'));
  if (startLine.compare(0, 4, "SIP/") != 0) {
    const std::size_t first = startLine.find(' ');
    const std::size_t second = first == npos ? first : startLine.find(' ', first + 1);
    if (second != npos && !URIQuotesInPlace(startLine.substr(first + 1, second - first - 1))) {
      read.excused = true;
    }
  }
  return read;
}

// The header lines of a written message: after the start line, up to the
// empty line.
inline std::string_view WrittenHeaderLines(std::string_view written) {
  const std::size_t start = written.find('\n') + 1;
  const std::size_t end = written.find("\n\n", start - 1);
  return written.substr(start, end == npos ? npos : end + 1 - start);
}

// Whether each line of `lines` quotes only what `values` quoted: quotes pair
// up within a line, as the parser reads them.
inline bool LinesQuoteFrom(std::string_view lines, std::string_view values) {
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    if (!QuotedStringsComeFrom(lines.substr(0, end), values)) return false;
    lines = end == npos ? std::string_view() : lines.substr(end + 1);
  }
  return true;
}

}  // namespace fuzzsupport
