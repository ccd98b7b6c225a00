// URIs: parse, write, parse the written text again, parse a second time
// into the same object, copy (the copy must write the same text), release.
//
// A written URI parses back into the same text, except for texts with double
// quotes, which a list may pair up otherwise once writing has put the items
// in name order (see FuzzQuotes.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CSIPURIParser.h"
#include "SIPParserErrorCodes.h"

using SIPParserFW::CSIPURIParser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  if (uri == nullptr) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const long code = uri->Parse(text);
  const std::string written = uri->ToString();
  if (code == SIPParserFW::SIP_ERR_SUCCESS) {
    CSIPURIParser* again = CSIPURIParser::GetAvailable();
    if (again == nullptr) std::abort();
    if (again->Parse(written) != SIPParserFW::SIP_ERR_SUCCESS) std::abort();
    // A ";" in the user part reads like a parameter's, so a quote there is
    // not told apart from one in a value: any quote skips the check.
    const bool sameText = written.find('"') == std::string::npos;
    if (sameText && again->ToString() != written) std::abort();
    again->Release();
  }
  // A second parse into the same object adds to its lists.
  uri->Parse(text);
  CSIPURIParser* copy = static_cast<CSIPURIParser*>(uri->Copy());
  if (copy == nullptr) std::abort();
  if (copy->ToString() != uri->ToString()) std::abort();
  uri->Release();
  copy->Release();
  return 0;
}
