/*
 * Turns a small number into a parser object and decides whether the text that object writes may be
 * held against what it reads back. The header fuzzer takes a function from the table, calls it for
 * the first object and, when it checks the round trip, calls it again for a fresh object of the
 * same class. The quote check looks at the object's dynamic type, because the function pointer and
 * the base class pointer no longer say which class was picked. It needs only the raw value, so the
 * fuzzer asks it before parsing.
 */
#pragma once

// Every value parser class of the parser library, for the header fuzzer: one
// function each that hands out an object of that class. Keep it sorted; the
// first input byte picks the class by its place here.

#include <string>

#include "ASIPParser.h"
#include "CSIPAcceptEncodingParser.h"
#include "CSIPAcceptLanguageParser.h"
#include "CSIPAcceptParser.h"
#include "CSIPAcceptRangeParser.h"
#include "CSIPAlertInfoParser.h"
#include "CSIPAllowParser.h"
#include "CSIPAuthenticationInfoParser.h"
#include "CSIPAuthorizationParser.h"
#include "CSIPCSeqParser.h"
#include "CSIPCallIDParser.h"
#include "CSIPCallInfoParser.h"
#include "CSIPContactParser.h"
#include "CSIPContentDispositionParser.h"
#include "CSIPContentEncodingParser.h"
#include "CSIPContentLanguageParser.h"
#include "CSIPContentLengthParser.h"
#include "CSIPContentTypeParser.h"
#include "CSIPDateParser.h"
#include "CSIPEncodingParser.h"
#include "CSIPErrorInfoParser.h"
#include "CSIPExpiresParser.h"
#include "CSIPFromParser.h"
#include "CSIPInReplyToParser.h"
#include "CSIPInfoParser.h"
#include "CSIPLanguageParser.h"
#include "CSIPMaxForwardsParser.h"
#include "CSIPMimeVersionParser.h"
#include "CSIPMinExpiresParser.h"
#include "CSIPOrganizationParser.h"
#include "CSIPParamListParser.h"
#include "CSIPPriorityParser.h"
#include "CSIPProxyAuthenticateParser.h"
#include "CSIPProxyAuthorizationParser.h"
#include "CSIPProxyRequireParser.h"
#include "CSIPRecordRouteParser.h"
#include "CSIPReplyToParser.h"
#include "CSIPRequireParser.h"
#include "CSIPRetryAfterParser.h"
#include "CSIPRouteParser.h"
#include "CSIPServerParser.h"
#include "CSIPStringDataParser.h"
#include "CSIPSubjectParser.h"
#include "CSIPSupportedParser.h"
#include "CSIPTimestampParser.h"
#include "CSIPToParser.h"
#include "CSIPURIParser.h"
#include "CSIPUnSupportedParser.h"
#include "CSIPUserAgentParser.h"
#include "CSIPViaParmParser.h"
#include "CSIPViaParser.h"
#include "CSIPWWWAuthenticateParser.h"
#include "CSIPWarningParser.h"
#include "FuzzQuotes.h"

namespace fuzzsupport {

// The caller gives the object back with Release(). The fuzzer also allows for a null result: it
// skips the input on the first call and aborts on the second.
typedef SIPParserFW::ASIPParser* (*MakeParser)();

// The returned pointer converts to the base class here, so classes whose GetAvailable returns
// their own type still fit one table.
template <class T>
SIPParserFW::ASIPParser* Make() {
  return T::GetAvailable();
}

// A byte is reduced modulo the table's length: with 52 entries, 8 and 60 both pick CSIPCSeqParser.
// Adding an entry moves those after it and changes the modulus, so stored inputs may then reach
// other classes.
const MakeParser kHeaderClasses[] = {
    Make<SIPParserFW::CSIPAcceptEncodingParser>,
    Make<SIPParserFW::CSIPAcceptLanguageParser>,
    Make<SIPParserFW::CSIPAcceptParser>,
    Make<SIPParserFW::CSIPAcceptRangeParser>,
    Make<SIPParserFW::CSIPAlertInfoParser>,
    Make<SIPParserFW::CSIPAllowParser>,
    Make<SIPParserFW::CSIPAuthenticationInfoParser>,
    Make<SIPParserFW::CSIPAuthorizationParser>,
    Make<SIPParserFW::CSIPCSeqParser>,
    Make<SIPParserFW::CSIPCallIDParser>,
    Make<SIPParserFW::CSIPCallInfoParser>,
    Make<SIPParserFW::CSIPContactParser>,
    Make<SIPParserFW::CSIPContentDispositionParser>,
    Make<SIPParserFW::CSIPContentEncodingParser>,
    Make<SIPParserFW::CSIPContentLanguageParser>,
    Make<SIPParserFW::CSIPContentLengthParser>,
    Make<SIPParserFW::CSIPContentTypeParser>,
    Make<SIPParserFW::CSIPDateParser>,
    Make<SIPParserFW::CSIPEncodingParser>,
    Make<SIPParserFW::CSIPErrorInfoParser>,
    Make<SIPParserFW::CSIPExpiresParser>,
    Make<SIPParserFW::CSIPFromParser>,
    Make<SIPParserFW::CSIPInReplyToParser>,
    Make<SIPParserFW::CSIPInfoParser>,
    Make<SIPParserFW::CSIPLanguageParser>,
    Make<SIPParserFW::CSIPMaxForwardsParser>,
    Make<SIPParserFW::CSIPMimeVersionParser>,
    Make<SIPParserFW::CSIPMinExpiresParser>,
    Make<SIPParserFW::CSIPOrganizationParser>,
    Make<SIPParserFW::CSIPParamListParser>,
    Make<SIPParserFW::CSIPPriorityParser>,
    Make<SIPParserFW::CSIPProxyAuthenticateParser>,
    Make<SIPParserFW::CSIPProxyAuthorizationParser>,
    Make<SIPParserFW::CSIPProxyRequireParser>,
    Make<SIPParserFW::CSIPRecordRouteParser>,
    Make<SIPParserFW::CSIPReplyToParser>,
    Make<SIPParserFW::CSIPRequireParser>,
    Make<SIPParserFW::CSIPRetryAfterParser>,
    Make<SIPParserFW::CSIPRouteParser>,
    Make<SIPParserFW::CSIPServerParser>,
    Make<SIPParserFW::CSIPStringDataParser>,
    Make<SIPParserFW::CSIPSubjectParser>,
    Make<SIPParserFW::CSIPSupportedParser>,
    Make<SIPParserFW::CSIPTimestampParser>,
    Make<SIPParserFW::CSIPToParser>,
    Make<SIPParserFW::CSIPURIParser>,
    Make<SIPParserFW::CSIPUnSupportedParser>,
    Make<SIPParserFW::CSIPUserAgentParser>,
    Make<SIPParserFW::CSIPViaParmParser>,
    Make<SIPParserFW::CSIPViaParser>,
    Make<SIPParserFW::CSIPWWWAuthenticateParser>,
    Make<SIPParserFW::CSIPWarningParser>,
};

// Follows the table's length by itself. One byte selects the class, so entries past the 256th
// would not be reached.
const unsigned kHeaderClassCount = sizeof(kHeaderClasses) / sizeof(kHeaderClasses[0]);

/// Whether `parser`'s written form of `value` holds quotes that may pair up
/// otherwise when read back (see FuzzQuotes.h).
inline bool MayReadBackOtherwise(SIPParserFW::ASIPParser* parser, const std::string& value) {
  // True where the value starts with a scheme word before its items. dynamic_cast also matches
  // classes derived from these two.
  const bool scheme = dynamic_cast<SIPParserFW::CSIPAuthorizationParser*>(parser) != nullptr ||
                      dynamic_cast<SIPParserFW::CSIPWWWAuthenticateParser*>(parser) != nullptr;
  if (scheme || dynamic_cast<SIPParserFW::CSIPAuthenticationInfoParser*>(parser) != nullptr) {
    // In Digest realm="a" the scheme is cut off and the quote then stands right after a name's
    // "=", which is in place. The plain check below would call the same quote misplaced, and the
    // round trip would be skipped needlessly.
    return CredentialQuoteOutOfPlace(value, scheme);
  }
  // Here a comma starts a new element, not a name: "Bob" <sip:a@b> gives false, as "<" follows the
  // display name, while a"b" gives true.
  return QuoteOutOfPlace(value, false);
}

}  // namespace fuzzsupport
