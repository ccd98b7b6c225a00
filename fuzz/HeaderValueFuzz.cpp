// Header values: the first byte chooses the header class, the rest is the
// value. Parse, write, copy (the copy must write the same text), release.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHeaderClasses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  SIPParserFW::ASIPParser* parser = fuzzsupport::kHeaderClasses[data[0] % fuzzsupport::kHeaderClassCount]();
  if (parser == nullptr) return 0;
  std::string value(reinterpret_cast<const char*>(data + 1), size - 1);
  parser->Parse(value);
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
