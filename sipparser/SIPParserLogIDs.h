/*
 * Turns one table of names and numbers into compile-time constants in SIPParserFW. The table is a
 * macro that takes the name of another macro and applies it to each row, so it produces nothing
 * until it is expanded near the end of the header. It stays defined afterwards, so an including
 * source can expand the same rows in another form, while the helper that declares the constants is
 * removed again. Each row carries its number explicitly, so removing a row leaves the other values
 * as they are.
 */
#pragma once

// Log IDs of the SIP parser library: 0x21010000 + index, the lines of its pool
// statistics (CPoolSIPParserInformation): one per pool, named after the
// pooled class, then an empty line. A log configuration file chooses lines by
// ID, so the values never change.
//
// One row per constant, X(NAME, value), in the order of the values; a gap is
// an ID no longer logged.
#define VANTREL_SIP_PARSER_LOG_IDS(X)                                  \
  X(SIP_PARSER_LOG_POOL_SIZES_END, 0x21010000)                         \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPMessageParser, 0x21010001)            \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPAcceptEncodingParser, 0x21010002)     \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPAcceptLanguageParser, 0x21010003)     \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPAcceptParser, 0x21010004)             \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPAlertInfoParser, 0x21010005)          \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPAllowParser, 0x21010006)              \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPAuthenticationInfoParser, 0x21010007) \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPAuthorizationParser, 0x21010008)      \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPCallInfoParser, 0x21010009)           \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPContactParser, 0x2101000A)            \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPContentDispositionParser, 0x2101000B) \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPContentEncodingParser, 0x2101000C)    \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPContentLanguageParser, 0x2101000D)    \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPContentLengthParser, 0x2101000E)      \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPContentTypeParser, 0x2101000F)        \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPCSeqParser, 0x21010010)               \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPDateParser, 0x21010011)               \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPErrorInfoParser, 0x21010012)          \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPExpiresParser, 0x21010013)            \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPInReplyToParser, 0x21010014)          \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPMaxForwardsParser, 0x21010015)        \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPMimeVersionParser, 0x21010016)        \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPMinExpiresParser, 0x21010017)         \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPOrganizationParser, 0x21010018)       \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPPriorityParser, 0x21010019)           \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPProxyAuthenticateParser, 0x2101001A)  \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPProxyAuthorizationParser, 0x2101001B) \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPProxyRequireParser, 0x2101001C)       \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPRecordRouteParser, 0x2101001D)        \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPReplyToParser, 0x2101001E)            \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPRequireParser, 0x2101001F)            \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPRetryAfterParser, 0x21010020)         \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPRouteParser, 0x21010021)              \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPServerParser, 0x21010022)             \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPSubjectParser, 0x21010023)            \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPSupportedParser, 0x21010024)          \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPTimestampParser, 0x21010025)          \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPToParser, 0x21010026)                 \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPUnSupportedParser, 0x21010027)        \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPUserAgentParser, 0x21010028)          \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPViaParser, 0x21010029)                \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPWarningParser, 0x2101002A)            \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPWWWAuthenticateParser, 0x2101002B)    \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPViaParmParser, 0x2101002C)            \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPEncodingParser, 0x2101002D)           \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPLanguageParser, 0x2101002E)           \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPAcceptRangeParser, 0x2101002F)        \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPFromParser, 0x21010030)               \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPURIParser, 0x21010031)                \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPCallIDParser, 0x21010033)             \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPInfoParser, 0x21010035)               \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPStringDataParser, 0x21010036)         \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPParamListParser, 0x21010037)          \
  X(SIP_PARSER_LOG_POOL_SIZE_CSIPParam, 0x21010038)

namespace SIPParserFW {

// Supplies the semicolon itself, because the table puts nothing between its rows. A constexpr
// variable at namespace scope has internal linkage, so several source files can include this
// header without clashing definitions. The values fit in 32 bits, so unsigned long holds them even
// where it is no wider than that.
#define VANTREL_DECLARE_LOG_ID(name, value) constexpr unsigned long name = value;
// Declares one constant per row; the CSIPCallIDParser row, for example, becomes constexpr unsigned
// long SIP_PARSER_LOG_POOL_SIZE_CSIPCallIDParser = 0x21010033. The row before it has 0x21010031,
// so numbering by position would give 0x21010032 here and shift the rows after it as well. A name
// used twice fails to compile as a redefinition, but a number used twice compiles without
// complaint, so a new row's value has to be compared with the existing ones. A row added at the
// end also needs a backslash on the row before it, or it falls outside the table.
VANTREL_SIP_PARSER_LOG_IDS(VANTREL_DECLARE_LOG_ID)
#undef VANTREL_DECLARE_LOG_ID

}  // namespace SIPParserFW
