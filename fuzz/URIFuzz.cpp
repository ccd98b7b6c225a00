// URIs: parse, write, parse the written text again, parse a second time
// into the same object, copy (the copy must write the same text), release.
//
// A written URI parses back into the same text except where writing itself
// drops or reorders what the text held, which the round trip then skips:
// - an empty host: the "@" is not written, so the user part reads back as
//   the host and its parameters;
// - an empty user and password: the "@" is not written either, so an "@"
//   further on (in the host, port, parameters or headers) reads back as
//   the end of the user part;
// - a double quote: a list joins an unclosed quoted value with the items
//   after it, and writing puts the items in name order first;
// - a list item with neither name nor value, which writes as nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CSIPParamListParser.h"
#include "CSIPURIParser.h"
#include "SIPParserErrorCodes.h"

namespace {

using SIPParserFW::CSIPParamListParser;
using SIPParserFW::CSIPURIParser;

bool WritesAnEmptyItem(const CSIPParamListParser* list) {
  if (list == nullptr || list->GetParamListSize() == 0) return false;
  const std::string text = list->ToString();
  const std::string& delimiter = list->GetParametersDelimiter();
  return text.empty() || text.compare(0, delimiter.size(), delimiter) == 0 ||
         (text.size() >= delimiter.size() &&
          text.compare(text.size() - delimiter.size(), delimiter.size(), delimiter) == 0) ||
         text.find(delimiter + delimiter) != std::string::npos;
}

bool WritesBackTheSame(CSIPURIParser* uri, const std::string& written) {
  const std::string& host = uri->GetHostName();
  const bool atWritten = !uri->GetUserNameA().empty() || !uri->GetPassword().empty();
  const bool atAfterScheme = written.find('@', uri->GetScheme().size() + 1) != std::string::npos;
  return !host.empty() && (atWritten || !atAfterScheme) && written.find('"') == std::string::npos &&
         !WritesAnEmptyItem(uri->GetSIPURIParameters()) && !WritesAnEmptyItem(uri->GetSIPURIHeaders());
}

}  // namespace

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
    if (WritesBackTheSame(uri, written) && again->ToString() != written) std::abort();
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
