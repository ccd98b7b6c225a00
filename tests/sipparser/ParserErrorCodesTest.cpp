// The parser library's error codes and their names in the framework's table.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <string>

#include "CKvCoreErrorDefinition.h"
#include "CSIPParserErrorDefinition.h"
#include "FWErrorCodes.h"
#include "SIPParserErrorCodes.h"
#include "support/NumberSchemes.h"

namespace {

using namespace SIPParserFW;

// The parser's codes of project 0x11 in ascending order.
const ErrorRow kRows[] = {
    ERROR_ROW(SIP_PARSER_PROJECT_ERROR_BASE, 0x0, 0),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_COMMON_ERROR_BASE, 0x1, 0),
    ERROR_ROW(SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, 0x1, 1),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_SIP_URI, 0x1, 2),
    ERROR_ROW(SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED, 0x1, 3),
    ERROR_ROW(SIP_PARSE_ERR_SIP_URI_PARSER_OBJECT_NOT_CREATED, 0x1, 4),
    ERROR_ROW(SIP_PARSE_ERR_SIP_STRING_DATA_PARSER_OBJECT_NOT_CREATED, 0x1, 5),
    ERROR_ROW(SIP_PARSE_ERR_TEXT_TOO_LONG, 0x1, 6),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIPURI_BASE, 0x2, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, 0x2, 1),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_SIP_SCHEME, 0x2, 2),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_PARAMLIST_BASE, 0x3, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_PARAM_OBJECT_NOT_CREATED, 0x3, 1),
    ERROR_ROW(SIP_PARSE_ERR_SIP_DUPLICATE_PARAMETER, 0x3, 2),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_CONTACT_BASE, 0x4, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED, 0x4, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_ACCEPT_RANGE_BASE, 0x5, 0),
    ERROR_ROW(SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED, 0x5, 1),
    ERROR_ROW(SIP_PARSE_ERR_MEDIA_TYPE_NOT_DEFINED, 0x5, 2),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_ACCEPT_BASE, 0x6, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ACCEPT_RANGE_PARSER_OBJECT_NOT_CREATED, 0x6, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_ACCEPT_ENCODING_BASE, 0x7, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ENCODING_PARSER_OBJECT_NOT_CREATED, 0x7, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_ACCEPT_LANGUAGE_BASE, 0x8, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_LANGUAGE_PARSER_OBJECT_NOT_CREATED, 0x8, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_INFO_BASE, 0x9, 0),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_ABSOLUTE_URI, 0x9, 1),
    ERROR_ROW(SIP_PARSE_ERR_ABSOLUTE_URI_NOT_DEFINED, 0x9, 2),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_AUTHORIZATION_BASE, 0xA, 0),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_SIP_AUTHORIZATION, 0xA, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_CONTENT_DISPOSITION_BASE, 0xB, 0),
    ERROR_ROW(SIP_PARSE_ERR_CONTENT_DISPOSITION_TYPE_NOT_DEFINED, 0xB, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_CSEQ_BASE, 0xC, 0),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_SIP_CSEQ, 0xC, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_PROXY_AUTHENTICATE_BASE, 0xD, 0),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_SIP_PROXY_AUTHENTICATE, 0xD, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_VIA_PARM_BASE, 0xE, 0),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_VIA_PARM, 0xE, 1),
    ERROR_ROW(SIP_PARSE_ERR_PROTOCOL_NAME_NOT_DEFINED, 0xE, 2),
    ERROR_ROW(SIP_PARSE_ERR_PROTOCOL_VERSION_NOT_DEFINED, 0xE, 3),
    ERROR_ROW(SIP_PARSE_ERR_TRANSPORT_NOT_DEFINED, 0xE, 4),
    ERROR_ROW(SIP_PARSE_ERR_HOST_NOT_DEFINED, 0xE, 5),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_VIA_BASE, 0xF, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_VIA_PARM_PARSER_OBJECT_NOT_CREATED, 0xF, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_ALERT_INFO_BASE, 0x10, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_INFO_PARSER_OBJECT_NOT_CREATED, 0x10, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_ASIP_PARSER_LIST_INFO_BASE, 0x11, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_PARSER_OBJECT_NOT_FOUND, 0x11, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_IN_REPLY_TO_INFO_BASE, 0x12, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_CALL_ID_PARSER_OBJECT_NOT_CREATED, 0x12, 1),
    ERROR_ROW(SIP_PARSER_ERROR_CLASS_SIP_MESSAGE_INFO_BASE, 0x13, 0),
    ERROR_ROW(SIP_PARSE_ERR_SIP_METHOD_DATA_OBJECT_NOT_CREATED, 0x13, 1),  // returned, so named too
    ERROR_ROW(SIP_PARSE_ERR_SIP_REQUEST_URI_PARSER_OBJECT_NOT_CREATED, 0x13, 2),
    ERROR_ROW(SIP_PARSE_ERR_SIP_VERSION_DATA_OBJECT_NOT_CREATED, 0x13, 3),
    ERROR_ROW(SIP_PARSE_ERR_SIP_STATUS_CODE_DATA_OBJECT_NOT_CREATED, 0x13, 4),
    ERROR_ROW(SIP_PARSE_ERR_SIP_REASON_PHRASE_DATA_OBJECT_NOT_CREATED, 0x13, 5),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ACCEPT_PARSER_OBJECT_NOT_CREATED, 0x13, 6),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ACCEPT_ENCODING_PARSER_OBJECT_NOT_CREATED, 0x13, 7),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ACCEPT_LANGUAGE_PARSER_OBJECT_NOT_CREATED, 0x13, 8),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ALERT_INFO_PARSER_OBJECT_NOT_CREATED, 0x13, 9),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ALLOW_PARSER_OBJECT_NOT_CREATED, 0x13, 10),
    ERROR_ROW(SIP_PARSE_ERR_SIP_AUTHENTICATION_INFO_PARSER_OBJECT_NOT_CREATED, 0x13, 11),
    ERROR_ROW(SIP_PARSE_ERR_SIP_AUTHORIZATION_PARSER_OBJECT_NOT_CREATED, 0x13, 12),
    ERROR_ROW(SIP_PARSE_ERR_SIP_CALL_INFO_PARSER_OBJECT_NOT_CREATED, 0x13, 13),
    ERROR_ROW(SIP_PARSE_ERR_SIP_CONTACT_PARSER_OBJECT_NOT_CREATED, 0x13, 14),
    ERROR_ROW(SIP_PARSE_ERR_SIP_CONTENT_DISPOSITION_PARSER_OBJECT_NOT_CREATED, 0x13, 15),
    ERROR_ROW(SIP_PARSE_ERR_SIP_CONTENT_ENCODING_PARSER_OBJECT_NOT_CREATED, 0x13, 16),
    ERROR_ROW(SIP_PARSE_ERR_SIP_CONTENT_LANGUAGE_PARSER_OBJECT_NOT_CREATED, 0x13, 17),
    ERROR_ROW(SIP_PARSE_ERR_SIP_CONTENT_LENGTH_PARSER_OBJECT_NOT_CREATED, 0x13, 18),
    ERROR_ROW(SIP_PARSE_ERR_SIP_CONTENT_TYPE_PARSER_OBJECT_NOT_CREATED, 0x13, 19),
    ERROR_ROW(SIP_PARSE_ERR_SIP_CSEQ_PARSER_OBJECT_NOT_CREATED, 0x13, 20),
    ERROR_ROW(SIP_PARSE_ERR_SIP_DATE_PARSER_OBJECT_NOT_CREATED, 0x13, 21),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ERROR_INFO_PARSER_OBJECT_NOT_CREATED, 0x13, 22),
    ERROR_ROW(SIP_PARSE_ERR_SIP_EXPIRES_PARSER_OBJECT_NOT_CREATED, 0x13, 23),
    ERROR_ROW(SIP_PARSE_ERR_SIP_IN_REPLY_TO_PARSER_OBJECT_NOT_CREATED, 0x13, 24),
    ERROR_ROW(SIP_PARSE_ERR_SIP_MAX_FORWARDS_PARSER_OBJECT_NOT_CREATED, 0x13, 25),
    ERROR_ROW(SIP_PARSE_ERR_SIP_MIME_VERSION_PARSER_OBJECT_NOT_CREATED, 0x13, 26),
    ERROR_ROW(SIP_PARSE_ERR_SIP_MIN_EXPIRES_PARSER_OBJECT_NOT_CREATED, 0x13, 27),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ORGANIZATION_PARSER_OBJECT_NOT_CREATED, 0x13, 28),
    ERROR_ROW(SIP_PARSE_ERR_SIP_PRIORITY_PARSER_OBJECT_NOT_CREATED, 0x13, 29),
    ERROR_ROW(SIP_PARSE_ERR_SIP_PROXY_AUTHENTICATE_PARSER_OBJECT_NOT_CREATED, 0x13, 30),
    ERROR_ROW(SIP_PARSE_ERR_SIP_PROXY_AUTHORIZATION_PARSER_OBJECT_NOT_CREATED, 0x13, 31),
    ERROR_ROW(SIP_PARSE_ERR_SIP_PROXY_REQUIRE_PARSER_OBJECT_NOT_CREATED, 0x13, 32),
    ERROR_ROW(SIP_PARSE_ERR_SIP_RECORD_ROUTE_PARSER_OBJECT_NOT_CREATED, 0x13, 33),
    ERROR_ROW(SIP_PARSE_ERR_SIP_REPLY_TO_PARSER_OBJECT_NOT_CREATED, 0x13, 34),
    ERROR_ROW(SIP_PARSE_ERR_SIP_REQUIRE_PARSER_OBJECT_NOT_CREATED, 0x13, 35),
    ERROR_ROW(SIP_PARSE_ERR_SIP_RETRY_AFTER_PARSER_OBJECT_NOT_CREATED, 0x13, 36),
    ERROR_ROW(SIP_PARSE_ERR_SIP_ROUTE_PARSER_OBJECT_NOT_CREATED, 0x13, 37),
    ERROR_ROW(SIP_PARSE_ERR_SIP_SERVER_PARSER_OBJECT_NOT_CREATED, 0x13, 38),
    ERROR_ROW(SIP_PARSE_ERR_SIP_SUBJECT_PARSER_OBJECT_NOT_CREATED, 0x13, 39),
    ERROR_ROW(SIP_PARSE_ERR_SIP_SUPPORTED_PARSER_OBJECT_NOT_CREATED, 0x13, 40),
    ERROR_ROW(SIP_PARSE_ERR_SIP_TIMESTAMP_PARSER_OBJECT_NOT_CREATED, 0x13, 41),
    ERROR_ROW(SIP_PARSE_ERR_SIP_TO_PARSER_OBJECT_NOT_CREATED, 0x13, 42),
    ERROR_ROW(SIP_PARSE_ERR_SIP_UNSUPPORTED_PARSER_OBJECT_NOT_CREATED, 0x13, 43),
    ERROR_ROW(SIP_PARSE_ERR_SIP_USER_AGENT_PARSER_OBJECT_NOT_CREATED, 0x13, 44),
    ERROR_ROW(SIP_PARSE_ERR_SIP_VIA_PARSER_OBJECT_NOT_CREATED, 0x13, 45),
    ERROR_ROW(SIP_PARSE_ERR_SIP_WARNING_PARSER_OBJECT_NOT_CREATED, 0x13, 46),
    ERROR_ROW(SIP_PARSE_ERR_SIP_WWW_AUTHENTICATE_PARSER_OBJECT_NOT_CREATED, 0x13, 47),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_SIP_MESSAGE, 0x13, 48),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_SIP_REQUEST_LINE, 0x13, 49),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_SIP_RESPONSE_STATUS_LINE, 0x13, 50),
    ERROR_ROW(SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER, 0x13, 51),
    ERROR_ROW(SIP_PARSE_ERR_SIP_MESSAGE_BODY_DATA_OBJECT_NOT_CREATED, 0x13, 52),
};

// The rows above supply 103 of these; success has no row because its code is 0 and lies outside
// the project's range. A new error code needs a row in its ascending place and one more here, or
// the count checks below fail.
constexpr std::size_t kParserNames = 104;  // success, project base, 19 class bases, 83 errors

// Reads the shared table and lets the test destroy an instance.
struct ErrorTableProbe : CoreFW::CKvCoreErrorDefinition {
  // Counts the entries of the one static table, whichever library put them there. A lookup can add
  // an entry too, so the tests take the size before they look up codes that may be missing.
  static std::size_t Size() { return m_ErrorDefinitionMap.size(); }
};

// Adds nothing to its base; a local object of this type runs the base's destructor when its block
// ends.
struct ParserDefinitionProbe : CSIPParserErrorDefinition {};

// The table is static and outlives each test, so it is emptied on both sides: before, so that
// names registered elsewhere in the program can't count, and after, so that none are left for
// others.
class ParserErrorCodesTest : public ::testing::Test {
 protected:
  void SetUp() override { CSIPParserErrorDefinition::ReleaseErrorDefinitionMap(); }
  void TearDown() override { CSIPParserErrorDefinition::ReleaseErrorDefinitionMap(); }
};

// Checks the constants alone, without the name table. Each code is rebuilt from project, class and
// index, so a constant given a wrong class or index fails under its own name.
TEST_F(ParserErrorCodesTest, ConstantsFollowTheScheme) {
  EXPECT_EQ(SIP_ERR_SUCCESS, 0);
  // Starts with success in it, so that the final size can be compared with the full count of
  // names.
  std::set<long> codes{SIP_ERR_SUCCESS};
  long previous = SIP_ERR_SUCCESS;
  for (const ErrorRow& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.code, ErrorCode(0x11, row.cls, row.index));
    // The first row is compared with success, so the project base must be above 0. Rising codes
    // also mean that rows have to be kept in order when one is added.
    EXPECT_GT(row.code, previous);
    EXPECT_TRUE(codes.insert(row.code).second) << "code shared";
    previous = row.code;
  }
  // Ties the table to the constant: a row left out, or one added without raising the count, shows
  // up here.
  EXPECT_EQ(codes.size(), kParserNames);
}

// The second pass registers again over a full table, which must change neither the number of
// entries nor a name.
TEST_F(ParserErrorCodesTest, RegistrationNamesEveryCodeOnce) {
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first registration" : "second registration");
    CSIPParserErrorDefinition::SetErrorDefinitionMap();
    // Taken before the lookups below. As the table is keyed by code, two names on one code would
    // leave it an entry short.
    EXPECT_EQ(ErrorTableProbe::Size(), kParserNames);  // no two names share a code
    EXPECT_EQ(CSIPParserErrorDefinition::GetErrorMapString(SIP_ERR_SUCCESS), "SIP_ERR_SUCCESS");
    for (const ErrorRow& row : kRows) {
      EXPECT_EQ(CSIPParserErrorDefinition::GetErrorMapString(row.code), row.name);
    }
  }
}

// Looking up an unknown code leaves an entry with an empty name behind, and registration doesn't
// replace an entry that already exists. That code then stays nameless until the table is released,
// while codes not asked for earlier get their names as usual. Callers therefore have to register
// before the first lookup.
TEST_F(ParserErrorCodesTest, CodeLookedUpBeforeRegistrationKeepsEmptyName) {
  EXPECT_EQ(CSIPParserErrorDefinition::GetErrorMapString(SIP_PARSE_ERR_INVALID_SIP_CSEQ), "");
  CSIPParserErrorDefinition::SetErrorDefinitionMap();
  EXPECT_EQ(CSIPParserErrorDefinition::GetErrorMapString(SIP_PARSE_ERR_INVALID_SIP_CSEQ), "");
  EXPECT_EQ(CSIPParserErrorDefinition::GetErrorMapString(SIP_PARSE_ERR_INVALID_SIP_URI),
            "SIP_PARSE_ERR_INVALID_SIP_URI");
}

// Code 0 belongs to both libraries: whichever registers first names it.
TEST_F(ParserErrorCodesTest, SuccessTakesTheNameRegisteredFirst) {
  struct OrderCase {
    bool parserFirst;
    const char* name;
  };
  // The same code 0 is expected under two names, depending only on the order of the calls.
  const OrderCase kOrders[] = {{true, "SIP_ERR_SUCCESS"}, {false, "FW_ERR_SUCCESS"}};
  for (const OrderCase& c : kOrders) {
    SCOPED_TRACE(c.name);
    // Needed between the two orders, as the name entered by the first would otherwise win in the
    // second as well.
    CSIPParserErrorDefinition::ReleaseErrorDefinitionMap();
    // In the first order the parser library registers here and once more after the core library.
    // The repeat changes nothing, so the name for 0 still comes from this call.
    if (c.parserFirst) CSIPParserErrorDefinition::SetErrorDefinitionMap();
    CoreFW::CKvCoreErrorDefinition::SetCoreErrorDefinitionMap();
    CSIPParserErrorDefinition::SetErrorDefinitionMap();
    EXPECT_EQ(CSIPParserErrorDefinition::GetErrorMapString(0), c.name);
    // The core library adds 78 names of its own to the parser's 104, which makes 182 in either
    // order. A higher or lower sum would mean that the count of one library has changed or that
    // another code is shared.
    EXPECT_EQ(ErrorTableProbe::Size(), kParserNames + 78);  // the two libraries share only 0
  }
}

// Both libraries write into the same table, so releasing it through the parser's class drops the
// core names as well. After a release, both have to register again before names can be looked up.
TEST_F(ParserErrorCodesTest, ReleaseEmptiesBothLibrariesNames) {
  CoreFW::CKvCoreErrorDefinition::SetCoreErrorDefinitionMap();
  CSIPParserErrorDefinition::SetErrorDefinitionMap();
  CSIPParserErrorDefinition::ReleaseErrorDefinitionMap();
  // Has to come before the two lookups, which may themselves add empty entries.
  EXPECT_EQ(ErrorTableProbe::Size(), 0u);
  EXPECT_EQ(CSIPParserErrorDefinition::GetErrorMapString(SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE), "");
  EXPECT_EQ(CSIPParserErrorDefinition::GetErrorMapString(CoreFW::FW_ERR_APP_STATE_INITIALIZE), "");
  // So does the destruction of an instance.
  CoreFW::CKvCoreErrorDefinition::SetCoreErrorDefinitionMap();
  // Fills the table again, so that the size of 0 below can only come from the destructor. Even a
  // short-lived instance thus wipes the names for the whole program.
  CSIPParserErrorDefinition::SetErrorDefinitionMap();
  { ParserDefinitionProbe instance; }
  EXPECT_EQ(ErrorTableProbe::Size(), 0u);
}

// The buffer form takes no size: it counts on 512 bytes and clears them all, however short the
// name is. A caller with a smaller array would have memory behind it overwritten.
TEST_F(ParserErrorCodesTest, BufferFormZeroesAllOfItAndWritesAtMost511Characters) {
  constexpr std::size_t kBuffer = 512;
  constexpr std::size_t kGuard = 16;  // bytes past the buffer that must stay untouched
  const long kLongCode = 0x0BADC0DE;
  // Well over 511 characters, so the name has to be cut.
  const std::string longName(700, 'N');
  CSIPParserErrorDefinition::SetErrorDefinitionMap();
  // Entered through the core class and read back through the parser's class, which works because
  // the table is shared.
  CoreFW::CKvCoreErrorDefinition::SetErrorMapString(kLongCode, longName);
  struct BufferCase {
    const char* label;
    long code;
    // The exact characters expected before the zeros begin.
    std::string written;
  };
  // The three rows cover a name of 30 characters, no name at all, and one of 700 that is cut to
  // 511 so that the last byte is left for the terminating zero.
  const BufferCase kCases[] = {
      {"registered", SIP_PARSE_ERR_HOST_NOT_DEFINED, "SIP_PARSE_ERR_HOST_NOT_DEFINED"},
      {"unregistered", 0x7777, ""},
      {"longer than the buffer", kLongCode, longName.substr(0, kBuffer - 1)},
  };
  for (const BufferCase& c : kCases) {
    SCOPED_TRACE(c.label);
    char buffer[kBuffer + kGuard];
    // Filled with a byte that is neither zero nor part of an expected name, so that both a byte
    // left uncleared and a write past the end can be seen.
    std::memset(buffer, 'x', sizeof buffer);
    CSIPParserErrorDefinition::GetErrorMapString(c.code, buffer);
    EXPECT_EQ(std::string(buffer, c.written.size()), c.written);
    // Covers everything from the end of the name to byte 511: bytes 30 to 511 for the registered
    // code, all 512 for the unregistered one, and only the terminator for the long name.
    for (std::size_t i = c.written.size(); i < kBuffer; ++i) ASSERT_EQ(buffer[i], '\0') << i;
    // Bytes 512 to 527 must still hold the fill.
    for (std::size_t i = kBuffer; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 'x') << i;
  }
  // Read after the loop, since the unregistered code looked up there may have added an entry of
  // its own.
  const std::size_t before = ErrorTableProbe::Size();
  // A null buffer is accepted: the call returns and the table keeps its size.
  CSIPParserErrorDefinition::GetErrorMapString(SIP_PARSE_ERR_HOST_NOT_DEFINED, nullptr);
  EXPECT_EQ(ErrorTableProbe::Size(), before);
}

}  // namespace
