// Header values: the input is "name:value", the name choosing the class
// (FuzzHeaderClasses.h), the rest the value. A value that parses, its
// quotes in place (FuzzQuotes.h), is written as a text that parses again,
// into a fresh object of the same class, and is written the same; the
// quoted strings and info URIs written are the value's own. The same holds
// for the value as a message line gives it (blanks and tabs at its ends
// trimmed), and for its written text read back as a message line would read
// it. Then a second parse into the first object, a copy (which must write
// the same text) and release.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzHeaderClasses.h"
#include "FuzzPooling.h"
#include "FuzzQuotes.h"
#include "SIPParserErrorCodes.h"

namespace {

using fuzzsupport::MakeParser;
using SIPParserFW::ASIPParser;
using SIPParserFW::SIP_ERR_SUCCESS;

// Parses `value` into a fresh object; when it parses with its quotes in
// place, it must keep the value's quoted strings and info URIs, and its
// written text must read back the same: as it stands, or, `asLine`, as a
// message line reads it (its ends trimmed; an empty line value is read by
// the message alone, and a text with a line feed is no line).
void CheckReadsBack(MakeParser make, const std::string& value, bool asLine) {
  ASIPParser* parser = make();
  if (parser == nullptr) return;
  if (parser->Parse(value) == SIP_ERR_SUCCESS && fuzzsupport::QuotesInPlaceFor(parser, value)) {
    const std::string written = parser->ToString();
    if (!fuzzsupport::QuotedStringsComeFrom(written, value)) std::abort();
    if (!fuzzsupport::InfoURIsComeFrom(parser, value)) std::abort();
    const std::string again = asLine ? std::string(fuzzsupport::TrimBlanksAndTabs(written)) : written;
    if (!asLine || (!again.empty() && written.find('\n') == std::string::npos)) {
      ASIPParser* other = make();
      if (other == nullptr) std::abort();
      if (other->Parse(again) != SIP_ERR_SUCCESS) std::abort();
      if (other->ToString() != written) std::abort();
      other->Release();
    }
  }
  parser->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t colon = input.find(':');
  if (colon == std::string::npos) return 0;
  const fuzzsupport::FuzzClass* found = fuzzsupport::FindClass(std::string_view(input).substr(0, colon));
  if (found == nullptr) return 0;
  const MakeParser make = found->make;
  const std::string value = input.substr(colon + 1);

  CheckReadsBack(make, value, false);
  // A message line holds no line feed, and hands its value on trimmed.
  if (value.find('\n') == std::string::npos) {
    CheckReadsBack(make, std::string(fuzzsupport::TrimBlanksAndTabs(value)), true);
  }

  ASIPParser* parser = make();
  if (parser == nullptr) return 0;
  // A second parse into the same object must hold as well.
  parser->Parse(value);
  parser->Parse(value);
  const std::string written = parser->ToString();
  // The message writer's in-place text is the same.
  std::string appended;
  parser->AppendTo(appended);
  if (appended != written) std::abort();
  ASIPParser* copy = parser->Copy();
  if (copy == nullptr) std::abort();
  if (copy->ToString() != written) std::abort();
  parser->Release();
  copy->Release();
  return 0;
}
