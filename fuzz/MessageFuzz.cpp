// Whole messages: parse, write, copy (the copy must write the same text) and
// give back. A message that parsed is written as a text that parses again
// and is written the same (the texts FuzzQuotes.h names aside).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CSIPMessageParser.h"
#include "FuzzQuotes.h"
#include "SIPParserErrorCodes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using SIPParserFW::CSIPMessageParser;
  CSIPMessageParser* message = CSIPMessageParser::GetAvailable();
  if (message == nullptr) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  long code = message->Parse(text);
  std::string written = message->ToString();
  SIPParserFW::ASIPParser* copy = message->Copy();
  if (copy == nullptr) std::abort();
  if (copy->ToString() != written) std::abort();
  message->Release();
  copy->Release();
  using namespace fuzzsupport;
  const bool readBack =
      !AnyLineLeavesQuoteOpen(text) && !AnyLineHoldsAQuoteOutOfPlace(text) && !RepeatsACredentialHeader(text);
  if (code == SIPParserFW::SIP_ERR_SUCCESS && readBack) {
    CSIPMessageParser* again = CSIPMessageParser::GetAvailable();
    if (again == nullptr) std::abort();
    if (again->Parse(written) != SIPParserFW::SIP_ERR_SUCCESS) std::abort();
    if (again->ToString() != written) std::abort();
    again->Release();
  }
  return 0;
}
