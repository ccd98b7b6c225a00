/*
 * Holds the one table from which the parser tests are declared, defined and called, so a row added
 * here reaches all three places. The table is a macro that takes another macro and applies it to
 * each row: this header passes one that declares the tests, and HeaderTests.cpp passes one that
 * defines them and one that calls them. Each user picks the columns it needs and undefines its
 * macro afterwards. A new row also needs its parser's header included in HeaderTests.cpp, where
 * the class name is first used as a type.
 */
#pragma once

// The parser tests, in the order RunAllTests calls them: the test's name,
// its parser class, its sample file in the data set folder and how its
// samples are read and prepared:
//   kTrimmedLines    a line file, each sample trimmed of blanks again before Parse;
//   kLines           a line file, samples parsed as read (the reader trimmed them);
//   kMessages        a message file, whole messages parsed untrimmed.
// Contact and Record-Route first parse their built-in values (HeaderTests.cpp).
#define QUILLON_PARSER_TESTS(X)                                                                             \
  X(TestURIParser, CSIPURIParser, "SIPURI.txt", kLines)                                                     \
  X(TestFromParser, CSIPFromParser, "SIPFrom.txt", kTrimmedLines)                                           \
  X(TestToParser, CSIPToParser, "SIPTo.txt", kTrimmedLines)                                                 \
  X(TestContactParser, CSIPContactParser, "SIPContact.txt", kTrimmedLines)                                  \
  X(TestAcceptParser, CSIPAcceptParser, "SIPAccept.txt", kTrimmedLines)                                     \
  X(TestContentTypeParser, CSIPContentTypeParser, "SIPContentType.txt", kTrimmedLines)                      \
  X(TestAcceptEncodingParser, CSIPAcceptEncodingParser, "SIPAcceptEncoding.txt", kTrimmedLines)             \
  X(TestAcceptLanguageParser, CSIPAcceptLanguageParser, "SIPAcceptLanguage.txt", kTrimmedLines)             \
  X(TestAlertInfoParser, CSIPAlertInfoParser, "SIPAlertInfo.txt", kTrimmedLines)                            \
  X(TestCallInfoParser, CSIPCallInfoParser, "SIPCallInfo.txt", kTrimmedLines)                               \
  X(TestAllowParser, CSIPAllowParser, "SIPAllow.txt", kTrimmedLines)                                        \
  X(TestAuthorizationParser, CSIPAuthorizationParser, "SIPAuthorization.txt", kTrimmedLines)                \
  X(TestAuthenticationInfoParser, CSIPAuthenticationInfoParser, "SIPAuthenticationInfo.txt", kTrimmedLines) \
  X(TestCallIDParser, CSIPCallIDParser, "SIPCallID.txt", kTrimmedLines)                                     \
  X(TestContentDispositionParser, CSIPContentDispositionParser, "SIPContentDisposition.txt", kTrimmedLines) \
  X(TestContentEncodingParser, CSIPContentEncodingParser, "SIPContentEncoding.txt", kTrimmedLines)          \
  X(TestContentLanguageParser, CSIPContentLanguageParser, "SIPContentLanguage.txt", kTrimmedLines)          \
  X(TestContentLengthParser, CSIPContentLengthParser, "SIPContentLength.txt", kTrimmedLines)                \
  X(TestCSeqParser, CSIPCSeqParser, "SIPCSeq.txt", kTrimmedLines)                                           \
  X(TestErrorInfoParser, CSIPErrorInfoParser, "SIPErrorInfo.txt", kTrimmedLines)                            \
  X(TestExpiresParser, CSIPExpiresParser, "SIPExpires.txt", kTrimmedLines)                                  \
  X(TestInReplyToParser, CSIPInReplyToParser, "SIPInReplyTo.txt", kTrimmedLines)                            \
  X(TestMaxForwardsParser, CSIPMaxForwardsParser, "SIPMaxForwards.txt", kTrimmedLines)                      \
  X(TestMinExpiresParser, CSIPMinExpiresParser, "SIPMinExpires.txt", kTrimmedLines)                         \
  X(TestMimeVersionParser, CSIPMimeVersionParser, "SIPMimeVersion.txt", kTrimmedLines)                      \
  X(TestOrganizationParser, CSIPOrganizationParser, "SIPOrganization.txt", kTrimmedLines)                   \
  X(TestPriorityParser, CSIPPriorityParser, "SIPPriority.txt", kTrimmedLines)                               \
  X(TestProxyAuthenticateParser, CSIPProxyAuthenticateParser, "SIPProxyAuthenticate.txt", kTrimmedLines)    \
  X(TestProxyAuthorizationParser, CSIPProxyAuthorizationParser, "SIPProxyAuthorization.txt", kTrimmedLines) \
  X(TestRequireParser, CSIPRequireParser, "SIPRequire.txt", kTrimmedLines)                                  \
  X(TestProxyRequireParser, CSIPProxyRequireParser, "SIPProxyRequire.txt", kTrimmedLines)                   \
  X(TestRouteParser, CSIPRouteParser, "SIPRoute.txt", kTrimmedLines)                                        \
  X(TestRecordRouteParser, CSIPRecordRouteParser, "SIPRecordRoute.txt", kTrimmedLines)                      \
  X(TestReplyToParser, CSIPReplyToParser, "SIPReplyTo.txt", kTrimmedLines)                                  \
  X(TestRetryAfterParser, CSIPRetryAfterParser, "SIPRetryAfter.txt", kTrimmedLines)                         \
  X(TestServerParser, CSIPServerParser, "SIPServer.txt", kTrimmedLines)                                     \
  X(TestSubjectParser, CSIPSubjectParser, "SIPSubject.txt", kTrimmedLines)                                  \
  X(TestTimestampParser, CSIPTimestampParser, "SIPTimestamp.txt", kTrimmedLines)                            \
  X(TestSupportedParser, CSIPSupportedParser, "SIPSupported.txt", kTrimmedLines)                            \
  X(TestUnSupportedParser, CSIPUnSupportedParser, "SIPUnSupported.txt", kTrimmedLines)                      \
  X(TestUserAgentParser, CSIPUserAgentParser, "SIPUserAgent.txt", kTrimmedLines)                            \
  X(TestWWWAuthenticateParser, CSIPWWWAuthenticateParser, "SIPWWWAuthenticate.txt", kTrimmedLines)          \
  X(TestWarningParser, CSIPWarningParser, "SIPWarning.txt", kTrimmedLines)                                  \
  X(TestDateParser, CSIPDateParser, "SIPDate.txt", kTrimmedLines)                                           \
  X(TestViaParser, CSIPViaParser, "SIPVia.txt", kTrimmedLines)                                              \
  X(TestMessageParser, CSIPMessageParser, "SIPMessage.txt", kMessages)

/// The folder of the sample files, relative to the working directory.
#define QUILLON_DATA_SET_FOLDER "..\\..\\DataSet\\"

// Takes all four columns, because the table passes four to whatever macro it is given, but uses
// just the test name. The class and the sample kind vanish in the expansion, so this header needs
// neither the parser headers nor the SampleKind enumeration, which is private to HeaderTests.cpp.
// A column added to the table must be added to this macro and to the two in HeaderTests.cpp as
// well.
#define QUILLON_DECLARE_TEST(Test, Class, File, Kind) void Test();
// The first row becomes "void TestURIParser();" and the last "void TestMessageParser();", all at
// global scope, so a single test can be called on its own as long as g_pLogger is set or NULL. The
// semicolon comes from the macro, which is why none follows here. Two rows with the same test name
// would pass at this point, since a function may be declared twice, but would fail in
// HeaderTests.cpp, where each row also defines its function.
QUILLON_PARSER_TESTS(QUILLON_DECLARE_TEST)
#undef QUILLON_DECLARE_TEST

/// Runs every test above, in table order.
void RunAllTests();
