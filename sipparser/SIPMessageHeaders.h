#pragma once

// The 44 header members of a whole message, in member order (alphabetical by
// header name, letter case ignored): one row each, giving the part of the
// member's function names, its class, its header row, the code its Query
// function returns when the pool gives nothing, and whether it is a list.
// The message class expands this table into its members, their Query and Get
// functions, the dispatch of parsed header lines and the writer.
#define VANTREL_SIP_MESSAGE_HEADERS(X)                                                                          \
  X(Accept, CSIPAcceptParser, SIP_HEADER_ACCEPT, SIP_PARSE_ERR_SIP_ACCEPT_PARSER_OBJECT_NOT_CREATED, true)       \
  X(AcceptEncoding, CSIPAcceptEncodingParser, SIP_HEADER_ACCEPT_ENCODING,                                       \
    SIP_PARSE_ERR_SIP_ACCEPT_ENCODING_PARSER_OBJECT_NOT_CREATED, true)                                          \
  X(AcceptLanguage, CSIPAcceptLanguageParser, SIP_HEADER_ACCEPT_LANGUAGE,                                       \
    SIP_PARSE_ERR_SIP_ACCEPT_LANGUAGE_PARSER_OBJECT_NOT_CREATED, true)                                          \
  X(AlertInfo, CSIPAlertInfoParser, SIP_HEADER_ALERT_INFO, SIP_PARSE_ERR_SIP_ALERT_INFO_PARSER_OBJECT_NOT_CREATED, \
    true)                                                                                                       \
  X(Allow, CSIPAllowParser, SIP_HEADER_ALLOW, SIP_PARSE_ERR_SIP_ALLOW_PARSER_OBJECT_NOT_CREATED, true)           \
  X(AuthenticationInfo, CSIPAuthenticationInfoParser, SIP_HEADER_AUTHENTICATION_INFO,                           \
    SIP_PARSE_ERR_SIP_AUTHENTICATION_INFO_PARSER_OBJECT_NOT_CREATED, false)                                     \
  X(Authorization, CSIPAuthorizationParser, SIP_HEADER_AUTHORIZATION,                                           \
    SIP_PARSE_ERR_SIP_AUTHORIZATION_PARSER_OBJECT_NOT_CREATED, false)                                           \
  X(CallID, CSIPCallIDParser, SIP_HEADER_CALL_ID, SIP_PARSE_ERR_SIP_CALL_ID_PARSER_OBJECT_NOT_CREATED, false)    \
  X(CallInfo, CSIPCallInfoParser, SIP_HEADER_CALL_INFO, SIP_PARSE_ERR_SIP_CALL_INFO_PARSER_OBJECT_NOT_CREATED,   \
    true)                                                                                                       \
  X(Contact, CSIPContactParser, SIP_HEADER_CONTACT, SIP_PARSE_ERR_SIP_CONTACT_PARSER_OBJECT_NOT_CREATED, true)   \
  X(ContentDisposition, CSIPContentDispositionParser, SIP_HEADER_CONTENT_DISPOSITION,                           \
    SIP_PARSE_ERR_SIP_CONTENT_DISPOSITION_PARSER_OBJECT_NOT_CREATED, false)                                     \
  X(ContentEncoding, CSIPContentEncodingParser, SIP_HEADER_CONTENT_ENCODING,                                    \
    SIP_PARSE_ERR_SIP_CONTENT_ENCODING_PARSER_OBJECT_NOT_CREATED, true)                                         \
  X(ContentLanguage, CSIPContentLanguageParser, SIP_HEADER_CONTENT_LANGUAGE,                                    \
    SIP_PARSE_ERR_SIP_CONTENT_LANGUAGE_PARSER_OBJECT_NOT_CREATED, true)                                         \
  X(ContentLength, CSIPContentLengthParser, SIP_HEADER_CONTENT_LENGTH,                                          \
    SIP_PARSE_ERR_SIP_CONTENT_LENGTH_PARSER_OBJECT_NOT_CREATED, false)                                          \
  X(ContentType, CSIPContentTypeParser, SIP_HEADER_CONTENT_TYPE,                                                \
    SIP_PARSE_ERR_SIP_CONTENT_TYPE_PARSER_OBJECT_NOT_CREATED, false)                                            \
  X(CSeq, CSIPCSeqParser, SIP_HEADER_CSEQ, SIP_PARSE_ERR_SIP_CSEQ_PARSER_OBJECT_NOT_CREATED, false)              \
  X(Date, CSIPDateParser, SIP_HEADER_DATE, SIP_PARSE_ERR_SIP_DATE_PARSER_OBJECT_NOT_CREATED, false)              \
  X(ErrorInfo, CSIPErrorInfoParser, SIP_HEADER_ERROR_INFO, SIP_PARSE_ERR_SIP_ERROR_INFO_PARSER_OBJECT_NOT_CREATED, \
    true)                                                                                                       \
  X(Expires, CSIPExpiresParser, SIP_HEADER_EXPIRES, SIP_PARSE_ERR_SIP_EXPIRES_PARSER_OBJECT_NOT_CREATED, false)  \
  X(From, CSIPFromParser, SIP_HEADER_FROM, SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED, false)              \
  X(InReplyTo, CSIPInReplyToParser, SIP_HEADER_IN_REPLY_TO, SIP_PARSE_ERR_SIP_IN_REPLY_TO_PARSER_OBJECT_NOT_CREATED, \
    true)                                                                                                       \
  X(MaxForwards, CSIPMaxForwardsParser, SIP_HEADER_MAX_FORWARDS,                                                \
    SIP_PARSE_ERR_SIP_MAX_FORWARDS_PARSER_OBJECT_NOT_CREATED, false)                                            \
  X(MimeVersion, CSIPMimeVersionParser, SIP_HEADER_MIME_VERSION,                                                \
    SIP_PARSE_ERR_SIP_MIME_VERSION_PARSER_OBJECT_NOT_CREATED, false)                                            \
  X(MinExpires, CSIPMinExpiresParser, SIP_HEADER_MIN_EXPIRES, SIP_PARSE_ERR_SIP_MIN_EXPIRES_PARSER_OBJECT_NOT_CREATED, \
    false)                                                                                                      \
  X(Organization, CSIPOrganizationParser, SIP_HEADER_ORGANIZATION,                                              \
    SIP_PARSE_ERR_SIP_ORGANIZATION_PARSER_OBJECT_NOT_CREATED, false)                                            \
  X(Priority, CSIPPriorityParser, SIP_HEADER_PRIORITY, SIP_PARSE_ERR_SIP_PRIORITY_PARSER_OBJECT_NOT_CREATED, false) \
  X(ProxyAuthenticate, CSIPProxyAuthenticateParser, SIP_HEADER_PROXY_AUTHENTICATE,                              \
    SIP_PARSE_ERR_SIP_PROXY_AUTHENTICATE_PARSER_OBJECT_NOT_CREATED, false)                                      \
  X(ProxyAuthorization, CSIPProxyAuthorizationParser, SIP_HEADER_PROXY_AUTHORIZATION,                           \
    SIP_PARSE_ERR_SIP_PROXY_AUTHORIZATION_PARSER_OBJECT_NOT_CREATED, false)                                     \
  X(ProxyRequire, CSIPProxyRequireParser, SIP_HEADER_PROXY_REQUIRE,                                             \
    SIP_PARSE_ERR_SIP_PROXY_REQUIRE_PARSER_OBJECT_NOT_CREATED, true)                                            \
  X(RecordRoute, CSIPRecordRouteParser, SIP_HEADER_RECORD_ROUTE,                                                \
    SIP_PARSE_ERR_SIP_RECORD_ROUTE_PARSER_OBJECT_NOT_CREATED, true)                                             \
  X(ReplyTo, CSIPReplyToParser, SIP_HEADER_REPLY_TO, SIP_PARSE_ERR_SIP_REPLY_TO_PARSER_OBJECT_NOT_CREATED, false) \
  X(Require, CSIPRequireParser, SIP_HEADER_REQUIRE, SIP_PARSE_ERR_SIP_REQUIRE_PARSER_OBJECT_NOT_CREATED, true)   \
  X(RetryAfter, CSIPRetryAfterParser, SIP_HEADER_RETRY_AFTER, SIP_PARSE_ERR_SIP_RETRY_AFTER_PARSER_OBJECT_NOT_CREATED, \
    false)                                                                                                      \
  X(Route, CSIPRouteParser, SIP_HEADER_ROUTE, SIP_PARSE_ERR_SIP_ROUTE_PARSER_OBJECT_NOT_CREATED, true)           \
  X(Server, CSIPServerParser, SIP_HEADER_SERVER, SIP_PARSE_ERR_SIP_SERVER_PARSER_OBJECT_NOT_CREATED, false)      \
  X(Subject, CSIPSubjectParser, SIP_HEADER_SUBJECT, SIP_PARSE_ERR_SIP_SUBJECT_PARSER_OBJECT_NOT_CREATED, false)  \
  X(Supported, CSIPSupportedParser, SIP_HEADER_SUPPORTED, SIP_PARSE_ERR_SIP_SUPPORTED_PARSER_OBJECT_NOT_CREATED, \
    true)                                                                                                       \
  X(Timestamp, CSIPTimestampParser, SIP_HEADER_TIMESTAMP, SIP_PARSE_ERR_SIP_TIMESTAMP_PARSER_OBJECT_NOT_CREATED, \
    false)                                                                                                      \
  X(To, CSIPToParser, SIP_HEADER_TO, SIP_PARSE_ERR_SIP_TO_PARSER_OBJECT_NOT_CREATED, false)                      \
  X(UnSupported, CSIPUnSupportedParser, SIP_HEADER_UNSUPPORTED,                                                 \
    SIP_PARSE_ERR_SIP_UNSUPPORTED_PARSER_OBJECT_NOT_CREATED, true)                                              \
  X(UserAgent, CSIPUserAgentParser, SIP_HEADER_USER_AGENT, SIP_PARSE_ERR_SIP_USER_AGENT_PARSER_OBJECT_NOT_CREATED, \
    false)                                                                                                      \
  X(Via, CSIPViaParser, SIP_HEADER_VIA, SIP_PARSE_ERR_SIP_VIA_PARSER_OBJECT_NOT_CREATED, true)                   \
  X(Warning, CSIPWarningParser, SIP_HEADER_WARNING, SIP_PARSE_ERR_SIP_WARNING_PARSER_OBJECT_NOT_CREATED, false)  \
  X(WWWAuthenticate, CSIPWWWAuthenticateParser, SIP_HEADER_WWW_AUTHENTICATE,                                    \
    SIP_PARSE_ERR_SIP_WWW_AUTHENTICATE_PARSER_OBJECT_NOT_CREATED, false)
