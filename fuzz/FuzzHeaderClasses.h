#pragma once

// Every header value class the parser library has, for the header fuzzer:
// one function each that hands out an object of that class.

#include "ASIPParser.h"
#include "CSIPAuthenticationInfoParser.h"
#include "CSIPAuthorizationParser.h"
#include "CSIPCSeqParser.h"
#include "CSIPContentLengthParser.h"
#include "CSIPDateParser.h"
#include "CSIPExpiresParser.h"
#include "CSIPMaxForwardsParser.h"
#include "CSIPMimeVersionParser.h"
#include "CSIPMinExpiresParser.h"
#include "CSIPOrganizationParser.h"
#include "CSIPPriorityParser.h"
#include "CSIPProxyAuthenticateParser.h"
#include "CSIPProxyAuthorizationParser.h"
#include "CSIPRetryAfterParser.h"
#include "CSIPServerParser.h"
#include "CSIPSubjectParser.h"
#include "CSIPTimestampParser.h"
#include "CSIPUserAgentParser.h"
#include "CSIPWWWAuthenticateParser.h"
#include "CSIPWarningParser.h"

namespace fuzzsupport {

typedef SIPParserFW::ASIPParser* (*MakeParser)();

template <class T>
SIPParserFW::ASIPParser* Make() {
  return T::GetAvailable();
}

const MakeParser kHeaderClasses[] = {
    Make<SIPParserFW::CSIPCSeqParser>,         Make<SIPParserFW::CSIPContentLengthParser>,
    Make<SIPParserFW::CSIPDateParser>,         Make<SIPParserFW::CSIPExpiresParser>,
    Make<SIPParserFW::CSIPMaxForwardsParser>,  Make<SIPParserFW::CSIPMimeVersionParser>,
    Make<SIPParserFW::CSIPMinExpiresParser>,   Make<SIPParserFW::CSIPOrganizationParser>,
    Make<SIPParserFW::CSIPPriorityParser>,     Make<SIPParserFW::CSIPRetryAfterParser>,
    Make<SIPParserFW::CSIPServerParser>,       Make<SIPParserFW::CSIPSubjectParser>,
    Make<SIPParserFW::CSIPTimestampParser>,    Make<SIPParserFW::CSIPUserAgentParser>,
    Make<SIPParserFW::CSIPWarningParser>,
    Make<SIPParserFW::CSIPAuthorizationParser>,
    Make<SIPParserFW::CSIPProxyAuthorizationParser>,
    Make<SIPParserFW::CSIPWWWAuthenticateParser>,
    Make<SIPParserFW::CSIPProxyAuthenticateParser>,
    Make<SIPParserFW::CSIPAuthenticationInfoParser>,
};

const unsigned kHeaderClassCount = sizeof(kHeaderClasses) / sizeof(kHeaderClasses[0]);

}  // namespace fuzzsupport
