/*
 * Holds the numeric results that the parser functions return and the one macro table they are made
 * from. The table takes another macro as its argument X and applies it to each row, so the same
 * list can be expanded in different ways; here it becomes typed constants. Callers compare a
 * returned long with SIP_ERR_SUCCESS and can pass a failure up unchanged, as ParseParameters does
 * when Query fails. The names also fill the NotCreatedCode column of the message header table, so
 * a renamed code must be changed there too. A note inside the table needs the block form: a line
 * comment would swallow the rows that the backslashes join to it.
 */
#pragma once

// Error codes of the SIP parser library: 0 for success, otherwise
// 0xF0000000 + (project << 20) + (class << 12) + index, project 0x11.
//
// One row per constant, X(NAME, value): the table declares the constants
// below and is the list of names CSIPParserErrorDefinition registers, so a
// constant and its registered name cannot drift apart. Keep the rows in
// registration order.
#define VANTREL_SIP_PARSER_ERROR_CODES(X)                                                            \
  X(SIP_ERR_SUCCESS, 0)                                                                              \
  X(SIP_PARSER_PROJECT_ERROR_BASE, 0xF1100000)                                                       \
  X(SIP_PARSER_ERROR_CLASS_COMMON_ERROR_BASE, 0xF1101000)                                            \
  X(SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, 0xF1101001)                                                 \
  X(SIP_PARSE_ERR_INVALID_SIP_URI, 0xF1101002)                                                       \
  X(SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED, 0xF1101003)                              \
  X(SIP_PARSE_ERR_SIP_URI_PARSER_OBJECT_NOT_CREATED, 0xF1101004)                                     \
  X(SIP_PARSE_ERR_SIP_STRING_DATA_PARSER_OBJECT_NOT_CREATED, 0xF1101005)                             \
  /* A text of 4 GiB or more, which a text holder cannot keep whole. */                              \
  X(SIP_PARSE_ERR_TEXT_TOO_LONG, 0xF1101006)                                                         \
  X(SIP_PARSER_ERROR_CLASS_SIPURI_BASE, 0xF1102000)                                                  \
  X(SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, 0xF1102001)                                                  \
  X(SIP_PARSE_ERR_INVALID_SIP_SCHEME, 0xF1102002)                                                    \
  X(SIP_PARSER_ERROR_CLASS_SIP_PARAMLIST_BASE, 0xF1103000)                                           \
  X(SIP_PARSE_ERR_SIP_PARAM_OBJECT_NOT_CREATED, 0xF1103001)                                          \
  X(SIP_PARSE_ERR_SIP_DUPLICATE_PARAMETER, 0xF1103002)                                               \
  X(SIP_PARSER_ERROR_CLASS_SIP_CONTACT_BASE, 0xF1104000)                                             \
  X(SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED, 0xF1104001)                                    \
  X(SIP_PARSER_ERROR_CLASS_SIP_ACCEPT_RANGE_BASE, 0xF1105000)                                        \
  X(SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED, 0xF1105001)                                            \
  X(SIP_PARSE_ERR_MEDIA_TYPE_NOT_DEFINED, 0xF1105002)                                                \
  X(SIP_PARSER_ERROR_CLASS_SIP_ACCEPT_BASE, 0xF1106000)                                              \
  X(SIP_PARSE_ERR_SIP_ACCEPT_RANGE_PARSER_OBJECT_NOT_CREATED, 0xF1106001)                            \
  X(SIP_PARSER_ERROR_CLASS_SIP_ACCEPT_ENCODING_BASE, 0xF1107000)                                     \
  X(SIP_PARSE_ERR_SIP_ENCODING_PARSER_OBJECT_NOT_CREATED, 0xF1107001)                                \
  X(SIP_PARSER_ERROR_CLASS_SIP_ACCEPT_LANGUAGE_BASE, 0xF1108000)                                     \
  X(SIP_PARSE_ERR_SIP_LANGUAGE_PARSER_OBJECT_NOT_CREATED, 0xF1108001)                                \
  X(SIP_PARSER_ERROR_CLASS_SIP_INFO_BASE, 0xF1109000)                                                \
  X(SIP_PARSE_ERR_INVALID_ABSOLUTE_URI, 0xF1109001)                                                  \
  X(SIP_PARSE_ERR_ABSOLUTE_URI_NOT_DEFINED, 0xF1109002)                                              \
  X(SIP_PARSER_ERROR_CLASS_SIP_AUTHORIZATION_BASE, 0xF110A000)                                       \
  X(SIP_PARSE_ERR_INVALID_SIP_AUTHORIZATION, 0xF110A001)                                             \
  X(SIP_PARSER_ERROR_CLASS_SIP_CONTENT_DISPOSITION_BASE, 0xF110B000)                                 \
  X(SIP_PARSE_ERR_CONTENT_DISPOSITION_TYPE_NOT_DEFINED, 0xF110B001)                                  \
  X(SIP_PARSER_ERROR_CLASS_SIP_CSEQ_BASE, 0xF110C000)                                                \
  X(SIP_PARSE_ERR_INVALID_SIP_CSEQ, 0xF110C001)                                                      \
  X(SIP_PARSER_ERROR_CLASS_SIP_PROXY_AUTHENTICATE_BASE, 0xF110D000)                                  \
  X(SIP_PARSE_ERR_INVALID_SIP_PROXY_AUTHENTICATE, 0xF110D001)                                        \
  X(SIP_PARSER_ERROR_CLASS_SIP_VIA_PARM_BASE, 0xF110E000)                                            \
  X(SIP_PARSE_ERR_INVALID_VIA_PARM, 0xF110E001)                                                      \
  X(SIP_PARSE_ERR_PROTOCOL_NAME_NOT_DEFINED, 0xF110E002)                                             \
  X(SIP_PARSE_ERR_PROTOCOL_VERSION_NOT_DEFINED, 0xF110E003)                                          \
  X(SIP_PARSE_ERR_TRANSPORT_NOT_DEFINED, 0xF110E004)                                                 \
  X(SIP_PARSE_ERR_HOST_NOT_DEFINED, 0xF110E005)                                                      \
  X(SIP_PARSER_ERROR_CLASS_SIP_VIA_BASE, 0xF110F000)                                                 \
  X(SIP_PARSE_ERR_SIP_VIA_PARM_PARSER_OBJECT_NOT_CREATED, 0xF110F001)                                \
  X(SIP_PARSER_ERROR_CLASS_SIP_ALERT_INFO_BASE, 0xF1110000)                                          \
  X(SIP_PARSE_ERR_SIP_INFO_PARSER_OBJECT_NOT_CREATED, 0xF1110001)                                    \
  X(SIP_PARSER_ERROR_CLASS_ASIP_PARSER_LIST_INFO_BASE, 0xF1111000)                                   \
  X(SIP_PARSE_ERR_SIP_PARSER_OBJECT_NOT_FOUND, 0xF1111001)                                           \
  X(SIP_PARSER_ERROR_CLASS_IN_REPLY_TO_INFO_BASE, 0xF1112000)                                        \
  X(SIP_PARSE_ERR_SIP_CALL_ID_PARSER_OBJECT_NOT_CREATED, 0xF1112001)                                 \
  X(SIP_PARSER_ERROR_CLASS_SIP_MESSAGE_INFO_BASE, 0xF1113000)                                        \
  X(SIP_PARSE_ERR_SIP_METHOD_DATA_OBJECT_NOT_CREATED, 0xF1113001)                                    \
  X(SIP_PARSE_ERR_SIP_REQUEST_URI_PARSER_OBJECT_NOT_CREATED, 0xF1113002)                             \
  X(SIP_PARSE_ERR_SIP_VERSION_DATA_OBJECT_NOT_CREATED, 0xF1113003)                                   \
  X(SIP_PARSE_ERR_SIP_STATUS_CODE_DATA_OBJECT_NOT_CREATED, 0xF1113004)                               \
  X(SIP_PARSE_ERR_SIP_REASON_PHRASE_DATA_OBJECT_NOT_CREATED, 0xF1113005)                             \
  X(SIP_PARSE_ERR_SIP_ACCEPT_PARSER_OBJECT_NOT_CREATED, 0xF1113006)                                  \
  X(SIP_PARSE_ERR_SIP_ACCEPT_ENCODING_PARSER_OBJECT_NOT_CREATED, 0xF1113007)                         \
  X(SIP_PARSE_ERR_SIP_ACCEPT_LANGUAGE_PARSER_OBJECT_NOT_CREATED, 0xF1113008)                         \
  X(SIP_PARSE_ERR_SIP_ALERT_INFO_PARSER_OBJECT_NOT_CREATED, 0xF1113009)                              \
  X(SIP_PARSE_ERR_SIP_ALLOW_PARSER_OBJECT_NOT_CREATED, 0xF111300A)                                   \
  X(SIP_PARSE_ERR_SIP_AUTHENTICATION_INFO_PARSER_OBJECT_NOT_CREATED, 0xF111300B)                     \
  X(SIP_PARSE_ERR_SIP_AUTHORIZATION_PARSER_OBJECT_NOT_CREATED, 0xF111300C)                           \
  X(SIP_PARSE_ERR_SIP_CALL_INFO_PARSER_OBJECT_NOT_CREATED, 0xF111300D)                               \
  X(SIP_PARSE_ERR_SIP_CONTACT_PARSER_OBJECT_NOT_CREATED, 0xF111300E)                                 \
  X(SIP_PARSE_ERR_SIP_CONTENT_DISPOSITION_PARSER_OBJECT_NOT_CREATED, 0xF111300F)                     \
  X(SIP_PARSE_ERR_SIP_CONTENT_ENCODING_PARSER_OBJECT_NOT_CREATED, 0xF1113010)                        \
  X(SIP_PARSE_ERR_SIP_CONTENT_LANGUAGE_PARSER_OBJECT_NOT_CREATED, 0xF1113011)                        \
  X(SIP_PARSE_ERR_SIP_CONTENT_LENGTH_PARSER_OBJECT_NOT_CREATED, 0xF1113012)                          \
  X(SIP_PARSE_ERR_SIP_CONTENT_TYPE_PARSER_OBJECT_NOT_CREATED, 0xF1113013)                            \
  X(SIP_PARSE_ERR_SIP_CSEQ_PARSER_OBJECT_NOT_CREATED, 0xF1113014)                                    \
  X(SIP_PARSE_ERR_SIP_DATE_PARSER_OBJECT_NOT_CREATED, 0xF1113015)                                    \
  X(SIP_PARSE_ERR_SIP_ERROR_INFO_PARSER_OBJECT_NOT_CREATED, 0xF1113016)                              \
  X(SIP_PARSE_ERR_SIP_EXPIRES_PARSER_OBJECT_NOT_CREATED, 0xF1113017)                                 \
  X(SIP_PARSE_ERR_SIP_IN_REPLY_TO_PARSER_OBJECT_NOT_CREATED, 0xF1113018)                             \
  X(SIP_PARSE_ERR_SIP_MAX_FORWARDS_PARSER_OBJECT_NOT_CREATED, 0xF1113019)                            \
  X(SIP_PARSE_ERR_SIP_MIME_VERSION_PARSER_OBJECT_NOT_CREATED, 0xF111301A)                            \
  X(SIP_PARSE_ERR_SIP_MIN_EXPIRES_PARSER_OBJECT_NOT_CREATED, 0xF111301B)                             \
  X(SIP_PARSE_ERR_SIP_ORGANIZATION_PARSER_OBJECT_NOT_CREATED, 0xF111301C)                            \
  X(SIP_PARSE_ERR_SIP_PRIORITY_PARSER_OBJECT_NOT_CREATED, 0xF111301D)                                \
  X(SIP_PARSE_ERR_SIP_PROXY_AUTHENTICATE_PARSER_OBJECT_NOT_CREATED, 0xF111301E)                      \
  X(SIP_PARSE_ERR_SIP_PROXY_AUTHORIZATION_PARSER_OBJECT_NOT_CREATED, 0xF111301F)                     \
  X(SIP_PARSE_ERR_SIP_PROXY_REQUIRE_PARSER_OBJECT_NOT_CREATED, 0xF1113020)                           \
  X(SIP_PARSE_ERR_SIP_RECORD_ROUTE_PARSER_OBJECT_NOT_CREATED, 0xF1113021)                            \
  X(SIP_PARSE_ERR_SIP_REPLY_TO_PARSER_OBJECT_NOT_CREATED, 0xF1113022)                                \
  X(SIP_PARSE_ERR_SIP_REQUIRE_PARSER_OBJECT_NOT_CREATED, 0xF1113023)                                 \
  X(SIP_PARSE_ERR_SIP_RETRY_AFTER_PARSER_OBJECT_NOT_CREATED, 0xF1113024)                             \
  X(SIP_PARSE_ERR_SIP_ROUTE_PARSER_OBJECT_NOT_CREATED, 0xF1113025)                                   \
  X(SIP_PARSE_ERR_SIP_SERVER_PARSER_OBJECT_NOT_CREATED, 0xF1113026)                                  \
  X(SIP_PARSE_ERR_SIP_SUBJECT_PARSER_OBJECT_NOT_CREATED, 0xF1113027)                                 \
  X(SIP_PARSE_ERR_SIP_SUPPORTED_PARSER_OBJECT_NOT_CREATED, 0xF1113028)                               \
  X(SIP_PARSE_ERR_SIP_TIMESTAMP_PARSER_OBJECT_NOT_CREATED, 0xF1113029)                               \
  X(SIP_PARSE_ERR_SIP_TO_PARSER_OBJECT_NOT_CREATED, 0xF111302A)                                      \
  X(SIP_PARSE_ERR_SIP_UNSUPPORTED_PARSER_OBJECT_NOT_CREATED, 0xF111302B)                             \
  X(SIP_PARSE_ERR_SIP_USER_AGENT_PARSER_OBJECT_NOT_CREATED, 0xF111302C)                              \
  X(SIP_PARSE_ERR_SIP_VIA_PARSER_OBJECT_NOT_CREATED, 0xF111302D)                                     \
  X(SIP_PARSE_ERR_SIP_WARNING_PARSER_OBJECT_NOT_CREATED, 0xF111302E)                                 \
  X(SIP_PARSE_ERR_SIP_WWW_AUTHENTICATE_PARSER_OBJECT_NOT_CREATED, 0xF111302F)                        \
  X(SIP_PARSE_ERR_INVALID_SIP_MESSAGE, 0xF1113030)                                                   \
  X(SIP_PARSE_ERR_INVALID_SIP_REQUEST_LINE, 0xF1113031)                                              \
  X(SIP_PARSE_ERR_INVALID_SIP_RESPONSE_STATUS_LINE, 0xF1113032)                                      \
  X(SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER, 0xF1113033)                                            \
  X(SIP_PARSE_ERR_SIP_MESSAGE_BODY_DATA_OBJECT_NOT_CREATED, 0xF1113034)

namespace SIPParserFW {

// The semicolon belongs to this macro because the rows follow one another without a separator. A
// constexpr variable at namespace scope has internal linkage, so several source files can include
// the header without a clash at link time. The values from 0xF1100000 up do not fit a signed
// 32-bit int and are unsigned literals: a 64-bit long holds 0xF1101001 as 4044361729, while a
// 32-bit long holds the same bits as -250605567. Compare a result with SIP_ERR_SUCCESS or a named
// constant, and do not test its sign.
#define VANTREL_DECLARE_CONSTANT(name, value) constexpr long name = value;
// The values are written out by hand, so a new row must work out its own. For
// SIP_PARSE_ERR_SIP_TO_PARSER_OBJECT_NOT_CREATED that is 0xF0000000 + 0x1100000 + (0x13 << 12) +
// 0x2A = 0xF111302A. A name used twice fails to compile here, but a value used twice does not. The
// class part does not always tell who returns a code: most header codes are in class 0x13, yet the
// one for From is 0xF1104001 and the one for Call-ID 0xF1112001. Only the helper macro is
// undefined afterwards; the table stays defined so that other code can expand it.
VANTREL_SIP_PARSER_ERROR_CODES(VANTREL_DECLARE_CONSTANT)
#undef VANTREL_DECLARE_CONSTANT

}  // namespace SIPParserFW
