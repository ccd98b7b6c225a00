#pragma once

// Every pool a parsed message can reach, switched or emptied together, for
// the tests and benchmarks of whole messages. Owners come before the classes
// they own, so emptying them in this order deletes an owner before its parts.

#include "CSIPEncodingParser.h"
#include "CSIPInfoParser.h"
#include "CSIPLanguageParser.h"
#include "CSIPMessageParser.h"
#include "CSIPParam.h"
#include "CSIPStringDataParser.h"
#include "CSIPViaParmParser.h"
#include "support/PoolSet.h"

using ParserPools =
    PoolSet<SIPParserFW::CSIPMessageParser,
            SIPParserFW::CSIPAcceptParser,
            SIPParserFW::CSIPAcceptEncodingParser,
            SIPParserFW::CSIPAcceptLanguageParser,
            SIPParserFW::CSIPAlertInfoParser,
            SIPParserFW::CSIPCallInfoParser,
            SIPParserFW::CSIPErrorInfoParser,
            SIPParserFW::CSIPAllowParser,
            SIPParserFW::CSIPContentEncodingParser,
            SIPParserFW::CSIPContentLanguageParser,
            SIPParserFW::CSIPProxyRequireParser,
            SIPParserFW::CSIPRequireParser,
            SIPParserFW::CSIPSupportedParser,
            SIPParserFW::CSIPUnSupportedParser,
            SIPParserFW::CSIPContactParser,
            SIPParserFW::CSIPRecordRouteParser,
            SIPParserFW::CSIPRouteParser,
            SIPParserFW::CSIPViaParser,
            SIPParserFW::CSIPInReplyToParser,
            SIPParserFW::CSIPFromParser,
            SIPParserFW::CSIPToParser,
            SIPParserFW::CSIPReplyToParser,
            SIPParserFW::CSIPAcceptRangeParser,
            SIPParserFW::CSIPContentTypeParser,
            SIPParserFW::CSIPEncodingParser,
            SIPParserFW::CSIPLanguageParser,
            SIPParserFW::CSIPInfoParser,
            SIPParserFW::CSIPContentDispositionParser,
            SIPParserFW::CSIPViaParmParser,
            SIPParserFW::CSIPCallIDParser,
            SIPParserFW::CSIPStringDataParser,
            SIPParserFW::CSIPAuthorizationParser,
            SIPParserFW::CSIPProxyAuthorizationParser,
            SIPParserFW::CSIPWWWAuthenticateParser,
            SIPParserFW::CSIPProxyAuthenticateParser,
            SIPParserFW::CSIPAuthenticationInfoParser,
            SIPParserFW::CSIPContentLengthParser,
            SIPParserFW::CSIPCSeqParser,
            SIPParserFW::CSIPDateParser,
            SIPParserFW::CSIPExpiresParser,
            SIPParserFW::CSIPMaxForwardsParser,
            SIPParserFW::CSIPMimeVersionParser,
            SIPParserFW::CSIPMinExpiresParser,
            SIPParserFW::CSIPOrganizationParser,
            SIPParserFW::CSIPPriorityParser,
            SIPParserFW::CSIPRetryAfterParser,
            SIPParserFW::CSIPServerParser,
            SIPParserFW::CSIPSubjectParser,
            SIPParserFW::CSIPTimestampParser,
            SIPParserFW::CSIPUserAgentParser,
            SIPParserFW::CSIPWarningParser,
            SIPParserFW::CSIPURIParser,
            SIPParserFW::CSIPParamListParser,
            SIPParserFW::CSIPParam>;
