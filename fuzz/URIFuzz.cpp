// URIs: parse, write, parse the written text again, parse a second time
// into the same object, copy (the copy must write the same text), release.
//
// A written URI parses back into the same text, and its quoted strings are
// the text's own, unless the README excuses it: a quote out of place as the
// URI parser cuts the text (FuzzQuotes.h). The same holds for the text as a
// header line hands a bare URI on (its ends trimmed), with the written text
// read back as a line would give it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CSIPURIParser.h"
#include "FuzzPooling.h"
#include "FuzzQuotes.h"
#include "SIPParserErrorCodes.h"

namespace {

using SIPParserFW::CSIPURIParser;

// Parses `text` into a fresh object and checks that its written text reads
// back the same, as it stands or, `asLine`, trimmed as a line's value.
void CheckReadsBack(const std::string& text, bool asLine) {
  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  if (uri == nullptr) return;
  if (uri->Parse(text) == SIPParserFW::SIP_ERR_SUCCESS && fuzzsupport::URIQuotesInPlace(text)) {
    const std::string written = uri->ToString();
    if (!fuzzsupport::QuotedStringsComeFrom(written, text)) std::abort();
    CSIPURIParser* again = CSIPURIParser::GetAvailable();
    if (again == nullptr) std::abort();
    const std::string reread = asLine ? std::string(fuzzsupport::TrimBlanksAndTabs(written)) : written;
    if (again->Parse(reread) != SIPParserFW::SIP_ERR_SUCCESS) std::abort();
    if (again->ToString() != written) std::abort();
    again->Release();
  }
  uri->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckReadsBack(text, false);
  if (text.find('\n') == std::string::npos) CheckReadsBack(std::string(fuzzsupport::TrimBlanksAndTabs(text)), true);

  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  if (uri == nullptr) return 0;
  // A second parse into the same object adds to its lists.
  uri->Parse(text);
  uri->Parse(text);
  CSIPURIParser* copy = static_cast<CSIPURIParser*>(uri->Copy());
  if (copy == nullptr) std::abort();
  if (copy->ToString() != uri->ToString()) std::abort();
  uri->Release();
  copy->Release();
  return 0;
}
