// Header values: the first byte chooses the header class, the rest is the
// value. A value that parses is written as a text that parses again, into a
// fresh object of the same class, and is written the same (the texts
// FuzzQuotes.h names aside). Then a second parse into the first object, a
// copy (which must write the same text) and release.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHeaderClasses.h"
#include "FuzzQuotes.h"
#include "SIPParserErrorCodes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fuzzsupport::MakeParser make = fuzzsupport::kHeaderClasses[data[0] % fuzzsupport::kHeaderClassCount];
  SIPParserFW::ASIPParser* parser = make();
  if (parser == nullptr) return 0;
  std::string value(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool readBack = !fuzzsupport::LeavesQuoteOpen(value) && !fuzzsupport::MayReadBackOtherwise(parser, value);
  if (parser->Parse(value) == SIPParserFW::SIP_ERR_SUCCESS && readBack) {
    const std::string written = parser->ToString();
    SIPParserFW::ASIPParser* again = make();
    if (again == nullptr) std::abort();
    if (again->Parse(written) != SIPParserFW::SIP_ERR_SUCCESS) std::abort();
    if (again->ToString() != written) std::abort();
    again->Release();
  }
  // A second parse into the same object must hold as well.
  parser->Parse(value);
  std::string written = parser->ToString();
  SIPParserFW::ASIPParser* copy = parser->Copy();
  if (copy == nullptr) std::abort();
  if (copy->ToString() != written) std::abort();
  parser->Release();
  copy->Release();
  return 0;
}
