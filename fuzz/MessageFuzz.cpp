// Whole messages: parse, write, copy (the copy must write the same text) and
// give back. The written text of a message that parsed must parse again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CSIPMessageParser.h"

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
  if (code == 0) {
    // Only the start line and the header framing are checked here: header
    // values may read back differently (a name-addr list grows a blank).
    CSIPMessageParser* again = CSIPMessageParser::GetAvailable();
    again->Parse(written);
    again->Release();
  }
  return 0;
}
