// The fourteen single-value header classes and CSeq.
#include <gtest/gtest.h>

#include <string>

#include "CPoolObject.h"
#include "CSIPCSeqParser.h"
#include "CSIPContentLengthParser.h"
#include "CSIPDateParser.h"
#include "CSIPExpiresParser.h"
#include "CSIPMaxForwardsParser.h"
#include "CSIPMimeVersionParser.h"
#include "CSIPMinExpiresParser.h"
#include "CSIPOrganizationParser.h"
#include "CSIPPriorityParser.h"
#include "CSIPRetryAfterParser.h"
#include "CSIPServerParser.h"
#include "CSIPSubjectParser.h"
#include "CSIPTimestampParser.h"
#include "CSIPUserAgentParser.h"
#include "CSIPWarningParser.h"
#include "SIPParserErrorCodes.h"

namespace {

using namespace SIPParserFW;

// Wraps each header class in a traits type with the same Name, Set and Get, so that one typed
// suite can run identical tests over all of them. Objects come from GetAvailable and go back
// through Release, and the fixture resets the pool of the class under test after each test. Plain
// tests then cover what sets classes apart: Subject replaces its value on a second Parse while
// Warning adds to it, and CSeq splits its text into a number and a method, checked from a table.
#define SINGLE_VALUE_TRAITS(Traits, Class, Header, Setter, Getter)        \
  struct Traits {                                                         \
    using Type = Class;                                                   \
    static const char* Name() { return Header; }                          \
    static void Set(Class* p, const std::string& v) { p->Setter(v); }     \
    static const std::string& Get(const Class* p) { return p->Getter(); } \
  };

// The last two arguments are pasted after p->, so they must be bare member names. The getter has
// to return a reference, since Get passes it on as one and a returned temporary would dangle.
SINGLE_VALUE_TRAITS(ContentLength, CSIPContentLengthParser, "Content-Length", SetContentLength, GetContentLength)
SINGLE_VALUE_TRAITS(Date, CSIPDateParser, "Date", SetDateString, GetDateString)
SINGLE_VALUE_TRAITS(Expires, CSIPExpiresParser, "Expires", SetExpiresInSec, GetExpiresInSec)
SINGLE_VALUE_TRAITS(MaxForwards, CSIPMaxForwardsParser, "Max-Forwards", SetMaxForwards, GetMaxForwards)
SINGLE_VALUE_TRAITS(MinExpires, CSIPMinExpiresParser, "Min-Expires", SetMinExpiresInSec, GetMinExpiresInSec)
SINGLE_VALUE_TRAITS(MimeVersion, CSIPMimeVersionParser, "Mime-Version", SetMimeVersion, GetMimeVersion)
SINGLE_VALUE_TRAITS(Organization, CSIPOrganizationParser, "Organization", SetOrganization, GetOrganization)
SINGLE_VALUE_TRAITS(Priority, CSIPPriorityParser, "Priority", SetPriority, GetPriority)
SINGLE_VALUE_TRAITS(RetryAfter, CSIPRetryAfterParser, "Retry-After", SetRetryAfterInSecString, GetRetryAfterInSecString)
SINGLE_VALUE_TRAITS(Server, CSIPServerParser, "Server", SetServerString, GetServerString)
SINGLE_VALUE_TRAITS(Subject, CSIPSubjectParser, "Subject", SetSubjectString, GetSubjectString)
SINGLE_VALUE_TRAITS(Timestamp, CSIPTimestampParser, "Timestamp", SetTimestampString, GetTimestampString)
SINGLE_VALUE_TRAITS(UserAgent, CSIPUserAgentParser, "User-Agent", SetUserAgentString, GetUserAgentString)
SINGLE_VALUE_TRAITS(Warning, CSIPWarningParser, "Warning", SetWarningString, GetWarningString)

template <class Traits>
class SingleValueParserTest : public ::testing::Test {
 protected:
  using T = typename Traits::Type;
  using Pool = CoreFW::CPoolObject<T>;

  // The pool and the allocation type belong to the class, not to an object, so they outlive a
  // test. Without this reset, pooling switched on in one test would change where the next one gets
  // its objects.
  void TearDown() override {
    Pool::ReleaseAllocatedObjects();
    Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  }
};

using AllSingleValueClasses =
    ::testing::Types<ContentLength, Date, Expires, MaxForwards, MinExpires, MimeVersion, Organization, Priority,
                     RetryAfter, Server, Subject, Timestamp, UserAgent, Warning>;
TYPED_TEST_SUITE(SingleValueParserTest, AllSingleValueClasses);

// The value is set beforehand so that an untouched object can be told from a cleared one.
TYPED_TEST(SingleValueParserTest, EmptyTextIsRejectedAndChangesNothing) {
  auto* p = TypeParam::Type::GetAvailable();
  TypeParam::Set(p, "kept");
  EXPECT_EQ(p->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  EXPECT_EQ(TypeParam::Get(p), "kept");
  p->Release();
}

TYPED_TEST(SingleValueParserTest, KeepsTheTextExactlyAndNamesItsHeader) {
  auto* p = TypeParam::Type::GetAvailable();
  EXPECT_EQ(p->ToString(), "");
  // The same text goes to Content-Length, Expires and the other numeric headers, so success from
  // Parse does not mean the value is a number. Trimming and number checks are left to the caller.
  EXPECT_EQ(p->Parse("  value with blanks \t"), SIP_ERR_SUCCESS);
  EXPECT_EQ(TypeParam::Get(p), "  value with blanks \t");
  EXPECT_EQ(p->ToString(), "  value with blanks \t");
  EXPECT_EQ(p->GetHeaderName(), TypeParam::Name());
  p->Release();
}

TYPED_TEST(SingleValueParserTest, CopyIsIndependentAndKeepsStatus) {
  auto* p = TypeParam::Type::GetAvailable();
  p->Parse("original");
  p->SetMessageDataStatus(5);
  ASIPParser* copy = p->Copy();
  ASSERT_NE(copy, nullptr);
  // The original goes back before the copy is read, so a copy that shared its storage would show
  // here.
  p->Release();
  EXPECT_EQ(copy->ToString(), "original");
  EXPECT_EQ(copy->GetMessageDataStatus(), 5);
  copy->Release();
}

// With pooling on, Release parks the object and the next GetAvailable hands out the same one.
// Value and status must therefore be cleared in between, or one message's header would leak into
// the next.
TYPED_TEST(SingleValueParserTest, PooledObjectComesBackEmpty) {
  TestFixture::Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  auto* p = TypeParam::Type::GetAvailable();
  p->Parse("something");
  p->SetMessageDataStatus(2);
  p->Release();
  auto* again = TypeParam::Type::GetAvailable();
  // Only the addresses are compared. They match because the pool holds nothing but the object just
  // released.
  EXPECT_EQ(again, p);
  EXPECT_TRUE(again->IsPooled());
  EXPECT_EQ(again->ToString(), "");
  EXPECT_EQ(again->GetMessageDataStatus(), 0);
  again->Release();
  EXPECT_EQ(TestFixture::Pool::GetObjectPoolSize(), 1);
}

// Reaches the protected assignment to assign an object to itself.
template <class T>
struct Assignable : T {
  // The T:: is needed: a plain operator= here would name the one the compiler generates for
  // Assignable, which hides the base's.
  void AssignFromSelf() { T::operator=(*this); }
};

TYPED_TEST(SingleValueParserTest, AssigningToItselfKeepsTheValue) {
  // Lives on the stack instead of coming from GetAvailable, so it must not be given to Release.
  Assignable<typename TypeParam::Type> object;
  object.Parse("stays");
  object.SetMessageDataStatus(3);
  // An assignment that cleared its target before copying would lose "stays" here, because source
  // and target are one object.
  object.AssignFromSelf();
  EXPECT_EQ(object.ToString(), "stays");
  EXPECT_EQ(object.GetMessageDataStatus(), 3);
}

TEST(SingleValueParserTest, SecondParseReplacesTheValue) {
  CSIPSubjectParser* subject = CSIPSubjectParser::GetAvailable();
  subject->Parse("first");
  subject->Parse("second");
  EXPECT_EQ(subject->ToString(), "second");
  subject->Release();
}

// Unlike the other single-value classes, a second Parse appends, with ", " between the values, so
// several Warning lines can be gathered in one object.
TEST(SingleValueParserTest, WarningKeepsEveryValueParsed) {
  CSIPWarningParser* warning = CSIPWarningParser::GetAvailable();
  warning->Parse("301 isi.edu \"Incompatible network address type\"");
  warning->Parse("307 isi.edu \"Session parameter not understood\"");
  EXPECT_EQ(warning->ToString(),
            "301 isi.edu \"Incompatible network address type\", 307 isi.edu \"Session parameter not understood\"");
  warning->Release();
}

// The last three fields are what a fresh object holds after Parse; they are empty where the text
// is refused.
struct CSeqCase {
  const char* text;
  long code;
  const char* number;
  const char* method;
  const char* written;
};

// Only the first blank separates. "1  ACK x" gives the number "1" and the method " ACK x", which
// keeps the second blank, so writing number, blank and method restores the text. The number may be
// empty or not numeric; the method may not be empty.
const CSeqCase kCSeq[] = {
    {"4711 INVITE", SIP_ERR_SUCCESS, "4711", "INVITE", "4711 INVITE"},
    {"4711", SIP_PARSE_ERR_INVALID_SIP_CSEQ, "", "", ""},
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", "", ""},
    // A CSeq without a method would be written without its blank, a text
    // that does not parse: it is refused.
    {"4711 ", SIP_PARSE_ERR_INVALID_SIP_CSEQ, "", "", ""},
    {" INVITE", SIP_ERR_SUCCESS, "", "INVITE", " INVITE"},
    {"1  ACK x", SIP_ERR_SUCCESS, "1", " ACK x", "1  ACK x"},
    {"abc BYE", SIP_ERR_SUCCESS, "abc", "BYE", "abc BYE"},
};

TEST(CSIPCSeqParserTest, SplitsAtTheFirstBlank) {
  for (const CSeqCase& c : kCSeq) {
    SCOPED_TRACE(c.text);
    CSIPCSeqParser* cseq = CSIPCSeqParser::GetAvailable();
    EXPECT_EQ(cseq->Parse(c.text), c.code);
    EXPECT_EQ(cseq->GetNumber(), c.number);
    EXPECT_EQ(cseq->GetMethod(), c.method);
    EXPECT_EQ(cseq->ToString(), c.written);
    EXPECT_EQ(cseq->GetHeaderName(), "CSeq");
    cseq->Release();
  }
}

TEST(CSIPCSeqParserTest, FailedParseKeepsEarlierValueAndCopyIsDeep) {
  CSIPCSeqParser* cseq = CSIPCSeqParser::GetAvailable();
  ASSERT_EQ(cseq->Parse("10 REGISTER"), SIP_ERR_SUCCESS);
  // "11" has no blank and is refused before either part is stored, so no mix such as "11 REGISTER"
  // can arise.
  EXPECT_EQ(cseq->Parse("11"), SIP_PARSE_ERR_INVALID_SIP_CSEQ);
  EXPECT_EQ(cseq->ToString(), "10 REGISTER");
  CSIPCSeqParser* copy = static_cast<CSIPCSeqParser*>(cseq->Copy());
  // Changing the original after the copy was made shows that the method text is not shared.
  cseq->SetMethod("CHANGED");
  cseq->Release();
  EXPECT_EQ(copy->GetMethod(), "REGISTER");
  copy->Release();
}

}  // namespace
