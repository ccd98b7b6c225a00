// Whole messages: parse, write, copy (the copy must write the same text) and
// give back. A message that parsed is written as a text that parses again
// and is written the same, and the quoted strings and info URIs its header
// lines write are its own, unless the README excuses it: a header line whose
// value, as the parser reads it, has quotes out of place (FuzzQuotes.h), a
// request URI likewise, or a credential or challenge header given on more
// than one line. A header of one value given on more than one line is
// written as one object that joins what its lines held, so its quoted
// strings are not checked then.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CSIPMessageParser.h"
#include "FuzzHeaderClasses.h"
#include "FuzzPooling.h"
#include "FuzzQuotes.h"
#include "SIPParserErrorCodes.h"

namespace {

using SIPParserFW::ASIPParser;
using SIPParserFW::CSIPMessageParser;

// Each info URI of the message's info headers is a stretch of the values
// read.
bool InfoURIsComeFrom(CSIPMessageParser* message, std::string_view values) {
  return fuzzsupport::InfoURIsComeFrom(message->GetSIPAlertInfoParser(), values) &&
         fuzzsupport::InfoURIsComeFrom(message->GetSIPCallInfoParser(), values) &&
         fuzzsupport::InfoURIsComeFrom(message->GetSIPErrorInfoParser(), values);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CSIPMessageParser* message = CSIPMessageParser::GetAvailable();
  if (message == nullptr) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const long code = message->Parse(text);
  const std::string written = message->ToString();
  ASIPParser* copy = message->Copy();
  if (copy == nullptr) std::abort();
  if (copy->ToString() != written) std::abort();
  copy->Release();
  if (code == SIPParserFW::SIP_ERR_SUCCESS) {
    const fuzzsupport::HeaderValues read = fuzzsupport::ReadHeaderValues(text);
    if (!read.excused) {
      // The written header lines quote only what the values quoted.
      if (!read.joined && !fuzzsupport::LinesQuoteFrom(fuzzsupport::WrittenHeaderLines(written), read.values)) {
        std::abort();
      }
      if (!InfoURIsComeFrom(message, read.values)) std::abort();
      CSIPMessageParser* again = CSIPMessageParser::GetAvailable();
      if (again == nullptr) std::abort();
      if (again->Parse(written) != SIPParserFW::SIP_ERR_SUCCESS) std::abort();
      if (again->ToString() != written) std::abort();
      again->Release();
    }
  }
  message->Release();
  return 0;
}
