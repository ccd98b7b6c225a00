#pragma once

// Every value parser class of the parser library, for the header fuzzer: one
// function each that hands out an object of that class. The header classes
// come from SIPMessageHeaders.h in its order, then the other value classes;
// the first input byte picks the class by its place here (a seed under
// fuzz/corpus/HeaderValueFuzz/ begins with that place).

#include <string>

#include "ASIPParser.h"
#include "CSIPAcceptRangeParser.h"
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

typedef SIPParserFW::ASIPParser* (*MakeParser)();

template <class T>
SIPParserFW::ASIPParser* Make() {
  return T::GetAvailable();
}

const MakeParser kHeaderClasses[] = {
#define FUZZ_HEADER_CLASS(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) Make<SIPParserFW::Class>,
    VANTREL_SIP_MESSAGE_HEADERS(FUZZ_HEADER_CLASS)
#undef FUZZ_HEADER_CLASS
    // The value classes no header row names.
    Make<SIPParserFW::CSIPAcceptRangeParser>,
    Make<SIPParserFW::CSIPEncodingParser>,
    Make<SIPParserFW::CSIPInfoParser>,
    Make<SIPParserFW::CSIPLanguageParser>,
    Make<SIPParserFW::CSIPParamListParser>,
    Make<SIPParserFW::CSIPStringDataParser>,
    Make<SIPParserFW::CSIPURIParser>,
    Make<SIPParserFW::CSIPViaParmParser>,
};

const unsigned kHeaderClassCount = sizeof(kHeaderClasses) / sizeof(kHeaderClasses[0]);

/// Whether `parser`'s written form of `value` holds quotes that may pair up
/// otherwise when read back (see FuzzQuotes.h).
inline bool MayReadBackOtherwise(SIPParserFW::ASIPParser* parser, const std::string& value) {
  const bool scheme = dynamic_cast<SIPParserFW::CSIPAuthorizationParser*>(parser) != nullptr ||
                      dynamic_cast<SIPParserFW::CSIPWWWAuthenticateParser*>(parser) != nullptr;
  if (scheme || dynamic_cast<SIPParserFW::CSIPAuthenticationInfoParser*>(parser) != nullptr) {
    return CredentialQuoteOutOfPlace(value, scheme);
  }
  return QuoteOutOfPlace(value, false);
}

}  // namespace fuzzsupport
