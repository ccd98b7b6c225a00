#pragma once

// The header set, described once. One row per supported header, in member
// order (alphabetical by canonical name, letter case ignored, so Mime-Version
// comes before Min-Expires):
//   X(Name, Class, Row, Number, LowerName, CanonicalName, CompactName,
//     NotCreatedCode, IsList)
//   Name            the part of the message's member and function names
//                   (m_pSIP<Name>Parser, QuerySIP<Name>Parser, GetSIP<Name>Parser)
//   Class           the header's parser class
//   Row, Number     its _EnumSIPHeaderType enumerator and that enumerator's
//                   fixed value (the enum is made from these two columns)
//   LowerName, CanonicalName, CompactName
//                   the three spellings a message may use ("" when the
//                   header has no compact form); the canonical one is written
//   NotCreatedCode  what the message's Query function returns when the pool
//                   gives nothing
//   IsList          whether Class derives from ASIPParserListParser
//
// Expanded into: the enum and the name lookups (ASIPParser), the message's
// members, Query and Get functions, line dispatch and writer
// (CSIPMessageParser), the pool list of the tests and benchmarks
// (tests/support/ParserPools.h) and the fuzzers' class table
// (fuzz/FuzzHeaderClasses.h).
//
// Adding a header (see docs/ADDING-A-HEADER.md): add its row here (the
// numbers after it move up, and SIP_HEADER_NONE in ASIPParser.h with them),
// then by hand:
//   - the class files sipparser/CSIP<Name>Parser.h/.cpp (sipparser/CMakeLists.txt
//     picks up the sources) and the class's #include in
//     sipparser/SIPMessageHeaderClasses.h, at the row's place;
//   - NotCreatedCode in sipparser/SIPParserErrorCodes.h, and the count of
//     names in tests/sipparser/ParserErrorCodesTest.cpp;
//   - its tests in tests/sipparser/;
//   - its sample file data/DataSet/SIP<Name>.txt (tests/sipparser/WriteInPlaceTest
//     reads it) and its test in parsertest/HeaderTests.h;
//   - a seed for the new header under fuzz/corpus/HeaderValueFuzz/
//     ("Name:value", the name picking the class);
//   - when the message writes it among the first headers, kWriteFirst in
//     sipparser/CSIPMessageParser.cpp; when an empty value is allowed,
//     AllowsEmptyValue there.
//   - the class's pool row in sipparser/CPoolSIPParserInformation.cpp, which
//     keeps the fixed order and log IDs of the pool statistics (a test finds
//     a pooled class without its row).
// One row a line, so each header reads as one row and a diff shows it
// whole: the formatter leaves the table as it stands.
// clang-format off
#define VANTREL_SIP_MESSAGE_HEADERS(X) \
  X(Accept, CSIPAcceptParser, SIP_HEADER_ACCEPT, 0, "accept", "Accept", "", SIP_PARSE_ERR_SIP_ACCEPT_PARSER_OBJECT_NOT_CREATED, true) \
  X(AcceptEncoding, CSIPAcceptEncodingParser, SIP_HEADER_ACCEPT_ENCODING, 1, "accept-encoding", "Accept-Encoding", "", SIP_PARSE_ERR_SIP_ACCEPT_ENCODING_PARSER_OBJECT_NOT_CREATED, true) \
  X(AcceptLanguage, CSIPAcceptLanguageParser, SIP_HEADER_ACCEPT_LANGUAGE, 2, "accept-language", "Accept-Language", "", SIP_PARSE_ERR_SIP_ACCEPT_LANGUAGE_PARSER_OBJECT_NOT_CREATED, true) \
  X(AlertInfo, CSIPAlertInfoParser, SIP_HEADER_ALERT_INFO, 3, "alert-info", "Alert-Info", "", SIP_PARSE_ERR_SIP_ALERT_INFO_PARSER_OBJECT_NOT_CREATED, true) \
  X(Allow, CSIPAllowParser, SIP_HEADER_ALLOW, 4, "allow", "Allow", "", SIP_PARSE_ERR_SIP_ALLOW_PARSER_OBJECT_NOT_CREATED, true) \
  X(AuthenticationInfo, CSIPAuthenticationInfoParser, SIP_HEADER_AUTHENTICATION_INFO, 5, "authentication-info", "Authentication-Info", "", SIP_PARSE_ERR_SIP_AUTHENTICATION_INFO_PARSER_OBJECT_NOT_CREATED, false) \
  X(Authorization, CSIPAuthorizationParser, SIP_HEADER_AUTHORIZATION, 6, "authorization", "Authorization", "", SIP_PARSE_ERR_SIP_AUTHORIZATION_PARSER_OBJECT_NOT_CREATED, false) \
  X(CallID, CSIPCallIDParser, SIP_HEADER_CALL_ID, 7, "call-id", "Call-ID", "i", SIP_PARSE_ERR_SIP_CALL_ID_PARSER_OBJECT_NOT_CREATED, false) \
  X(CallInfo, CSIPCallInfoParser, SIP_HEADER_CALL_INFO, 8, "call-info", "Call-Info", "", SIP_PARSE_ERR_SIP_CALL_INFO_PARSER_OBJECT_NOT_CREATED, true) \
  X(Contact, CSIPContactParser, SIP_HEADER_CONTACT, 9, "contact", "Contact", "m", SIP_PARSE_ERR_SIP_CONTACT_PARSER_OBJECT_NOT_CREATED, true) \
  X(ContentDisposition, CSIPContentDispositionParser, SIP_HEADER_CONTENT_DISPOSITION, 10, "content-disposition", "Content-Disposition", "", SIP_PARSE_ERR_SIP_CONTENT_DISPOSITION_PARSER_OBJECT_NOT_CREATED, false) \
  X(ContentEncoding, CSIPContentEncodingParser, SIP_HEADER_CONTENT_ENCODING, 11, "content-encoding", "Content-Encoding", "e", SIP_PARSE_ERR_SIP_CONTENT_ENCODING_PARSER_OBJECT_NOT_CREATED, true) \
  X(ContentLanguage, CSIPContentLanguageParser, SIP_HEADER_CONTENT_LANGUAGE, 12, "content-language", "Content-Language", "", SIP_PARSE_ERR_SIP_CONTENT_LANGUAGE_PARSER_OBJECT_NOT_CREATED, true) \
  X(ContentLength, CSIPContentLengthParser, SIP_HEADER_CONTENT_LENGTH, 13, "content-length", "Content-Length", "l", SIP_PARSE_ERR_SIP_CONTENT_LENGTH_PARSER_OBJECT_NOT_CREATED, false) \
  X(ContentType, CSIPContentTypeParser, SIP_HEADER_CONTENT_TYPE, 14, "content-type", "Content-Type", "c", SIP_PARSE_ERR_SIP_CONTENT_TYPE_PARSER_OBJECT_NOT_CREATED, false) \
  X(CSeq, CSIPCSeqParser, SIP_HEADER_CSEQ, 15, "cseq", "CSeq", "", SIP_PARSE_ERR_SIP_CSEQ_PARSER_OBJECT_NOT_CREATED, false) \
  X(Date, CSIPDateParser, SIP_HEADER_DATE, 16, "date", "Date", "", SIP_PARSE_ERR_SIP_DATE_PARSER_OBJECT_NOT_CREATED, false) \
  X(ErrorInfo, CSIPErrorInfoParser, SIP_HEADER_ERROR_INFO, 17, "error-info", "Error-Info", "", SIP_PARSE_ERR_SIP_ERROR_INFO_PARSER_OBJECT_NOT_CREATED, true) \
  X(Expires, CSIPExpiresParser, SIP_HEADER_EXPIRES, 18, "expires", "Expires", "", SIP_PARSE_ERR_SIP_EXPIRES_PARSER_OBJECT_NOT_CREATED, false) \
  X(From, CSIPFromParser, SIP_HEADER_FROM, 19, "from", "From", "f", SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED, false) \
  X(InReplyTo, CSIPInReplyToParser, SIP_HEADER_IN_REPLY_TO, 20, "in-reply-to", "In-Reply-To", "", SIP_PARSE_ERR_SIP_IN_REPLY_TO_PARSER_OBJECT_NOT_CREATED, true) \
  X(MaxForwards, CSIPMaxForwardsParser, SIP_HEADER_MAX_FORWARDS, 21, "max-forwards", "Max-Forwards", "", SIP_PARSE_ERR_SIP_MAX_FORWARDS_PARSER_OBJECT_NOT_CREATED, false) \
  X(MimeVersion, CSIPMimeVersionParser, SIP_HEADER_MIME_VERSION, 23, "mime-version", "Mime-Version", "", SIP_PARSE_ERR_SIP_MIME_VERSION_PARSER_OBJECT_NOT_CREATED, false) \
  X(MinExpires, CSIPMinExpiresParser, SIP_HEADER_MIN_EXPIRES, 22, "min-expires", "Min-Expires", "", SIP_PARSE_ERR_SIP_MIN_EXPIRES_PARSER_OBJECT_NOT_CREATED, false) \
  X(Organization, CSIPOrganizationParser, SIP_HEADER_ORGANIZATION, 24, "organization", "Organization", "", SIP_PARSE_ERR_SIP_ORGANIZATION_PARSER_OBJECT_NOT_CREATED, false) \
  X(Priority, CSIPPriorityParser, SIP_HEADER_PRIORITY, 25, "priority", "Priority", "", SIP_PARSE_ERR_SIP_PRIORITY_PARSER_OBJECT_NOT_CREATED, false) \
  X(ProxyAuthenticate, CSIPProxyAuthenticateParser, SIP_HEADER_PROXY_AUTHENTICATE, 26, "proxy-authenticate", "Proxy-Authenticate", "", SIP_PARSE_ERR_SIP_PROXY_AUTHENTICATE_PARSER_OBJECT_NOT_CREATED, false) \
  X(ProxyAuthorization, CSIPProxyAuthorizationParser, SIP_HEADER_PROXY_AUTHORIZATION, 27, "proxy-authorization", "Proxy-Authorization", "", SIP_PARSE_ERR_SIP_PROXY_AUTHORIZATION_PARSER_OBJECT_NOT_CREATED, false) \
  X(ProxyRequire, CSIPProxyRequireParser, SIP_HEADER_PROXY_REQUIRE, 28, "proxy-require", "Proxy-Require", "", SIP_PARSE_ERR_SIP_PROXY_REQUIRE_PARSER_OBJECT_NOT_CREATED, true) \
  X(RecordRoute, CSIPRecordRouteParser, SIP_HEADER_RECORD_ROUTE, 29, "record-route", "Record-Route", "", SIP_PARSE_ERR_SIP_RECORD_ROUTE_PARSER_OBJECT_NOT_CREATED, true) \
  X(ReplyTo, CSIPReplyToParser, SIP_HEADER_REPLY_TO, 30, "reply-to", "Reply-To", "", SIP_PARSE_ERR_SIP_REPLY_TO_PARSER_OBJECT_NOT_CREATED, false) \
  X(Require, CSIPRequireParser, SIP_HEADER_REQUIRE, 31, "require", "Require", "", SIP_PARSE_ERR_SIP_REQUIRE_PARSER_OBJECT_NOT_CREATED, true) \
  X(RetryAfter, CSIPRetryAfterParser, SIP_HEADER_RETRY_AFTER, 32, "retry-after", "Retry-After", "", SIP_PARSE_ERR_SIP_RETRY_AFTER_PARSER_OBJECT_NOT_CREATED, false) \
  X(Route, CSIPRouteParser, SIP_HEADER_ROUTE, 33, "route", "Route", "", SIP_PARSE_ERR_SIP_ROUTE_PARSER_OBJECT_NOT_CREATED, true) \
  X(Server, CSIPServerParser, SIP_HEADER_SERVER, 34, "server", "Server", "", SIP_PARSE_ERR_SIP_SERVER_PARSER_OBJECT_NOT_CREATED, false) \
  X(Subject, CSIPSubjectParser, SIP_HEADER_SUBJECT, 35, "subject", "Subject", "s", SIP_PARSE_ERR_SIP_SUBJECT_PARSER_OBJECT_NOT_CREATED, false) \
  X(Supported, CSIPSupportedParser, SIP_HEADER_SUPPORTED, 36, "supported", "Supported", "k", SIP_PARSE_ERR_SIP_SUPPORTED_PARSER_OBJECT_NOT_CREATED, true) \
  X(Timestamp, CSIPTimestampParser, SIP_HEADER_TIMESTAMP, 37, "timestamp", "Timestamp", "", SIP_PARSE_ERR_SIP_TIMESTAMP_PARSER_OBJECT_NOT_CREATED, false) \
  X(To, CSIPToParser, SIP_HEADER_TO, 38, "to", "To", "t", SIP_PARSE_ERR_SIP_TO_PARSER_OBJECT_NOT_CREATED, false) \
  X(UnSupported, CSIPUnSupportedParser, SIP_HEADER_UNSUPPORTED, 39, "unsupported", "Unsupported", "", SIP_PARSE_ERR_SIP_UNSUPPORTED_PARSER_OBJECT_NOT_CREATED, true) \
  X(UserAgent, CSIPUserAgentParser, SIP_HEADER_USER_AGENT, 40, "user-agent", "User-Agent", "", SIP_PARSE_ERR_SIP_USER_AGENT_PARSER_OBJECT_NOT_CREATED, false) \
  X(Via, CSIPViaParser, SIP_HEADER_VIA, 41, "via", "Via", "v", SIP_PARSE_ERR_SIP_VIA_PARSER_OBJECT_NOT_CREATED, true) \
  X(Warning, CSIPWarningParser, SIP_HEADER_WARNING, 42, "warning", "Warning", "", SIP_PARSE_ERR_SIP_WARNING_PARSER_OBJECT_NOT_CREATED, false) \
  X(WWWAuthenticate, CSIPWWWAuthenticateParser, SIP_HEADER_WWW_AUTHENTICATE, 43, "www-authenticate", "WWW-Authenticate", "", SIP_PARSE_ERR_SIP_WWW_AUTHENTICATE_PARSER_OBJECT_NOT_CREATED, false)
// clang-format on
