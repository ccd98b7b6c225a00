// Whole SIP messages: the start line, header dispatch, the body, writing,
// copying and the response queries.
#include "CSIPMessageParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CPoolObject.h"
#include "SIPParserErrorCodes.h"
#include "support/ParserPools.h"

namespace {

using namespace SIPParserFW;
using namespace std::string_literals;

using MessagePools = ParserPools;

// Joins lines with the single LF the parser expects.
std::string Lines(const std::vector<std::string>& lines) {
  // Each element gets its own LF, so a last element of "" yields the empty line that closes the
  // header block: {"A", ""} becomes "A\n\n". Without that element the text ends inside the
  // headers.
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A message object given back when the test ends.
struct Message {
  // Owns one parser taken from GetAvailable. The destructor hands it back with Release, not
  // delete, because the object may belong to a pool.
  Message() : parser(CSIPMessageParser::GetAvailable()) {}
  ~Message() {
    // The check lets the destructor run even when GetAvailable gave no object.
    if (parser != nullptr) parser->Release();
  }
  CSIPMessageParser* operator->() const { return parser; }
  CSIPMessageParser* parser;
};

// Runs each TEST_P body twice, once with objects made by plain allocation and once with pooled
// ones, so both modes must give the same parsing results.
class MessageTest : public ::testing::TestWithParam<CoreFW::_EnumObjectAllocationType> {
 protected:
  // The mode has to be set before the test body takes its first object. A Message local to the
  // body is destroyed before TearDown, so its parser is already back when the pools are emptied.
  void SetUp() override { MessagePools::SetObjectAllocationType(GetParam()); }
  void TearDown() override {
    MessagePools::ReleaseAllocatedObjects();
    // The allocation type is static state that outlives the fixture, so it is put back for
    // whatever runs next in the process.
    MessagePools::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  }
};

INSTANTIATE_TEST_SUITE_P(Pooling, MessageTest,
                         ::testing::Values(CoreFW::OBJECT_ALLOCATION_NEW, CoreFW::OBJECT_ALLOCATION_POOL),
                         [](const ::testing::TestParamInfo<CoreFW::_EnumObjectAllocationType>& info) {
                           // Becomes the last part of the test name, as in
                           // Pooling/MessageTest.StartLine/PoolOff, so a failure tells which mode
                           // broke.
                           return info.param == CoreFW::OBJECT_ALLOCATION_NEW ? "PoolOff" : "PoolOn";
                         });

// One start line with the fields expected after Parse, also for lines that fail. In uri, "-" means
// that no URI parser was made, while "" means that one exists but writes nothing.
struct StartLineCase {
  const char* name;
  std::string text;
  long code;
  const char* method;
  const char* uri;  // the request URI written back, "-" when there is none
  const char* version;
  const char* status;
  const char* reason;
};

// The rows pin down how blanks split the line: the first two separate the fields and the rest
// belongs to the last one. So "SIP/2.0  200 OK" gives an empty status code and the reason "200
// OK", and "SIP/2.0 200  OK" gives the reason " OK". A request line lacking its second blank sets
// nothing, but when only the URI fails the method has already been stored.
const StartLineCase kStartLines[] = {
    {"request", "INVITE sip:bob@h.example SIP/2.0\n\n", 0, "INVITE", "sip:bob@h.example", "SIP/2.0", "", ""},
    {"version keeps the rest", "INVITE sip:bob@h.example SIP/2.0 x\n\n", 0, "INVITE", "sip:bob@h.example", "SIP/2.0 x",
     "", ""},
    {"request with one blank", "INVITE sip:bob@h.example\n\n", SIP_PARSE_ERR_INVALID_SIP_REQUEST_LINE, "", "-", "", "",
     ""},
    {"request without blank", "INVITE\n\n", SIP_PARSE_ERR_INVALID_SIP_REQUEST_LINE, "", "-", "", "", ""},
    {"empty start line", "\n\n", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", "-", "", "", ""},
    {"status", "SIP/2.0 200 OK\n\n", 0, "", "-", "SIP/2.0", "200", "OK"},
    {"reason keeps blanks", "SIP/2.0 180 Ringing Now\n\n", 0, "", "-", "SIP/2.0", "180", "Ringing Now"},
    {"two blanks after the version", "SIP/2.0  200 OK\n\n", 0, "", "-", "SIP/2.0", "", "200 OK"},
    {"two blanks before the reason", "SIP/2.0 200  OK\n\n", 0, "", "-", "SIP/2.0", "200", " OK"},
    {"empty reason", "SIP/2.0 200 \n\n", 0, "", "-", "SIP/2.0", "200", ""},
    {"status without reason blank", "SIP/2.0 200\n\n", SIP_PARSE_ERR_INVALID_SIP_RESPONSE_STATUS_LINE, "", "-", "", "",
     ""},
    {"request URI that fails keeps the method", "INVITE nocolon SIP/2.0\n\n", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND,
     "INVITE", "", "", "", ""},
};

TEST_P(MessageTest, StartLine) {
  for (const StartLineCase& c : kStartLines) {
    SCOPED_TRACE(c.name);
    // A new object for each row, since a second Parse on the same one adds to what the first left
    // behind.
    Message m;
    EXPECT_EQ(m->Parse(c.text), c.code);
    EXPECT_EQ(m->GetSIPMethod(), c.method);
    // Wrapped in std::string to compare the characters; comparing the two const char pointers
    // would compare addresses.
    if (std::string(c.uri) == "-") {
      EXPECT_EQ(m->GetSIPRequestURIParser(), nullptr);
    } else {
      // ASSERT rather than EXPECT, because the next line dereferences the pointer.
      ASSERT_NE(m->GetSIPRequestURIParser(), nullptr);
      EXPECT_EQ(m->GetSIPRequestURIParser()->ToString(), c.uri);
    }
    EXPECT_EQ(m->GetSIPVersion(), c.version);
    EXPECT_EQ(m->GetSIPStatusCode(), c.status);
    EXPECT_EQ(m->GetSIPReasonPhrase(), c.reason);
  }
}

// The "SIP/2.0" prefix that marks a status line is matched with its case. In lower case the line
// is read as a request with the method "sip/2.0", the URI "200" and the version "OK", and it then
// fails on the URI.
TEST_P(MessageTest, LowerCaseStatusPrefixIsARequest) {
  Message m;
  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  // The expected code is taken from the URI parser itself, so the test states that the message
  // passes the URI's error through and does not depend on which error that is.
  long uriCode = uri->Parse("200");
  uri->Release();
  EXPECT_EQ(m->Parse("sip/2.0 200 OK\n\n"), uriCode);
  EXPECT_EQ(m->GetSIPMethod(), "sip/2.0");
  EXPECT_EQ(m->GetSIPStatusCode(), "");
}

// One whole text and the code Parse returns for it; 0 means success.
struct FramingCase {
  const char* name;
  std::string text;
  long code;
};

// Near misses get different codes. A text with no LF at all is an invalid message, while one that
// stops right after the start line's LF fails as an empty string. With CRLF the last line still
// holds a CR, so it is not the empty line that ends the headers. A folded line directly after the
// start line has no header to continue and fails, even though it contains a colon.
const FramingCase kFraming[] = {
    {"empty text", "", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE},
    {"no line feed", "INVITE sip:a@h SIP/2.0", SIP_PARSE_ERR_INVALID_SIP_MESSAGE},
    {"nothing after the start line", "INVITE sip:a@h SIP/2.0\n", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE},
    {"no header, no body", "INVITE sip:a@h SIP/2.0\n\n", 0},
    {"header block not closed", "INVITE sip:a@h SIP/2.0\nCSeq: 1 INVITE\n", SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER},
    {"text ends in a header line", "INVITE sip:a@h SIP/2.0\nCSeq: 1 INVITE", SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER},
    {"line without colon", "INVITE sip:a@h SIP/2.0\nCSeq 1 INVITE\n\n", SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER},
    {"CRLF line ends", "INVITE sip:a@h SIP/2.0\r\nCSeq: 1 INVITE\r\n\r\n", SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER},
    {"empty value its header does not allow", "INVITE sip:a@h SIP/2.0\nCSeq:\n\n", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE},
    {"empty value its header allows", "INVITE sip:a@h SIP/2.0\nSubject:\n\n", 0},
    {"value that fails its parser", "INVITE sip:a@h SIP/2.0\nCSeq: 1\n\n", SIP_PARSE_ERR_INVALID_SIP_CSEQ},
    {"folded line right after the start line", "INVITE sip:a@h SIP/2.0\n Subject: x\n\n",
     SIP_PARSE_ERR_INVALID_SIP_MESSAGE_HEADER},
};

TEST_P(MessageTest, Framing) {
  for (const FramingCase& c : kFraming) {
    SCOPED_TRACE(c.name);
    Message m;
    EXPECT_EQ(m->Parse(c.text), c.code);
  }
}

// Parse stores each header as it reaches it and undoes nothing on failure. "CSeq: 7" fails for
// want of a method, so Max-Forwards before it stays readable and Subject after it is not reached.
// A caller must check the return code, as a filled member does not prove that the message parsed.
TEST_P(MessageTest, HeaderLinesBeforeAFailureStay) {
  Message m;
  EXPECT_EQ(m->Parse(Lines({"BYE sip:a@h SIP/2.0", "Max-Forwards: 70", "CSeq: 7", "Subject: never", ""})),
            SIP_PARSE_ERR_INVALID_SIP_CSEQ);
  ASSERT_NE(m->GetSIPMaxForwardsParser(), nullptr);
  EXPECT_EQ(m->GetSIPMaxForwardsParser()->GetMaxForwards(), "70");
  ASSERT_NE(m->GetSIPCSeqParser(), nullptr);  // made before its value failed
  EXPECT_EQ(m->GetSIPSubjectParser(), nullptr);
  EXPECT_EQ(m->GetSIPMessageBody(), "");
}

// A line that starts with a blank or a tab continues the header above it. The blanks on both sides
// of the break shrink to one, so "first part   " and "   second: part" join as "first part second:
// part". The colon in the continuation does not start a new header.
TEST_P(MessageTest, FoldedLinesContinueTheirHeader) {
  Message m;
  ASSERT_EQ(m->Parse(Lines({"MESSAGE sip:a@h SIP/2.0", "Subject: first part   ", "   second: part", "\tthird",
                            "CSeq: 3 MESSAGE", ""})),
            0);
  ASSERT_NE(m->GetSIPSubjectParser(), nullptr);
  EXPECT_EQ(m->GetSIPSubjectParser()->GetSubjectString(), "first part second: part third");
  // The header after the folded lines must still be read as one of its own and not be swallowed by
  // Subject.
  ASSERT_NE(m->GetSIPCSeqParser(), nullptr);
  EXPECT_EQ(m->GetSIPCSeqParser()->ToString(), "3 MESSAGE");
}

// The headers whose grammar allows an empty value: the line makes the member
// present and empty, written back as "Name: ", which parses again. An empty
// member is not an absent one.
TEST_P(MessageTest, EmptyValuesTheGrammarAllowsArePresentAndEmpty) {
  // A header line as read, the line expected when the message is written, and the getter for the
  // member it fills.
  struct EmptyCase {
    const char* line;
    const char* written;
    std::function<ASIPParser*(CSIPMessageParser*)> member;
  };
// The lambda's return type is spelled out so that getters of different parser classes all fit the
// one std::function type.
#define MEMBER(Name) [](CSIPMessageParser* m) -> ASIPParser* { return m->GetSIP##Name##Parser(); }
  // The rows also vary the spelling: lower case, a compact name, a blank before the colon, a blank
  // or tab after it. What is written keeps the canonical name and one blank, so "s :" comes back
  // as "Subject: ".
  const EmptyCase cases[] = {
      {"Accept:", "Accept: ", MEMBER(Accept)},
      {"Accept-Encoding: ", "Accept-Encoding: ", MEMBER(AcceptEncoding)},
      {"accept-language:\t", "Accept-Language: ", MEMBER(AcceptLanguage)},
      {"Allow:", "Allow: ", MEMBER(Allow)},
      {"Organization:", "Organization: ", MEMBER(Organization)},
      {"Subject:", "Subject: ", MEMBER(Subject)},
      {"s :", "Subject: ", MEMBER(Subject)},
      {"k:", "Supported: ", MEMBER(Supported)},
  };
#undef MEMBER
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(c.line);
    Message m;
    ASSERT_EQ(m->Parse(Lines({"OPTIONS sip:a@h SIP/2.0", "CSeq: 1 OPTIONS", c.line, ""})), 0);
    ASIPParser* member = c.member(m.parser);
    // Presence is the pointer being non-null; the empty text checked next is a separate matter.
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->ToString(), "");
    const std::string written = m->ToString();
    // CSeq comes first here because the fixed writing order puts it ahead of the headers in the
    // table, not because it was read first.
    EXPECT_EQ(written, Lines({"OPTIONS sip:a@h SIP/2.0", "CSeq: 1 OPTIONS", c.written, ""}));
    Message again;
    ASSERT_EQ(again->Parse(written), 0);
    // The written line "Name: " must itself count as present but empty; otherwise the header would
    // vanish on the second pass.
    EXPECT_NE(c.member(again.parser), nullptr);
    EXPECT_EQ(again->ToString(), written);
  }
  // The classes' own Parse of "" keeps its code, and so does a header whose
  // grammar wants a value.
  CSIPSubjectParser* subject = CSIPSubjectParser::GetAvailable();
  // The leniency belongs to the message, which accepts an empty value for these headers. The
  // Subject parser given "" directly still reports an error.
  EXPECT_EQ(subject->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  subject->Release();
  // "Via: \t" shows that a value made only of blanks is trimmed first and then treated as empty.
  for (const char* line : {"Call-ID:", "Contact:", "Via: \t", "Content-Type:"}) {
    SCOPED_TRACE(line);
    Message m;
    EXPECT_EQ(m->Parse(Lines({"OPTIONS sip:a@h SIP/2.0", line, ""})), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  }
}

// Tabs count as blanks around the colon and at both ends of a value.
TEST_P(MessageTest, TabsAroundNamesAndValuesAreTrimmed) {
  // Tabs stand before the colon, after it and at the end of values. A tab left in place would show
  // up in the values compared below, or keep the name from matching a header at all.
  Message m;
  ASSERT_EQ(m->Parse(Lines({"OPTIONS sip:a@h SIP/2.0", "Via\t: SIP/2.0/UDP h.example;branch=z9hG4bKtt\t",
                            "From\t:\t<sip:a@h>;tag=1\t", "Call-ID \t:\ttab-test-1", "CSeq: 1 OPTIONS\t", ""})),
            0);
  ASSERT_NE(m->GetSIPViaParser(), nullptr);
  EXPECT_EQ(m->GetBranchID(), "z9hG4bKtt");
  ASSERT_NE(m->GetSIPFromParser(), nullptr);
  EXPECT_EQ(m->GetSIPFromParser()->ToString(), "<sip:a@h>;tag=1");
  ASSERT_NE(m->GetSIPCallIDParser(), nullptr);
  EXPECT_EQ(m->GetSIPCallIDParser()->GetCallID(), "tab-test-1");
  ASSERT_NE(m->GetSIPCSeqParser(), nullptr);
  EXPECT_EQ(m->GetSIPCSeqParser()->GetMethod(), "OPTIONS");
}

// A message that parses is written as a text that parses again and is
// written the same; texts that would write something that fails are refused.
TEST_P(MessageTest, WrittenMessagesParseBackToTheSameText) {
  struct RoundTripCase {
    const char* name;
    std::vector<std::string> headers;
    long code;
    std::vector<std::string> written;  // the header lines written; empty: not checked
  };
  const RoundTripCase cases[] = {
      {"register with a quoted comma in a later parameter",
       {"Contact: \"Alice\" <sip:alice@pc33.example.com>;methods=\"INVITE,BYE\";expires=3600", "CSeq: 2 REGISTER"},
       0,
       {"Contact: \"Alice\" <sip:alice@pc33.example.com>;expires=3600; methods=\"INVITE,BYE\"", "CSeq: 2 REGISTER"}},
      {"comma inside brackets",
       {"Call-Info: <http://www.example.com/cgi?a=1,2>;purpose=info"},
       0,
       {"Call-Info: <http://www.example.com/cgi?a=1,2>;purpose=info"}},
      {"quoted comma in media and via parameters",
       {"Via: SIP/2.0/UDP h;a=\"x\";b=\"y,z\"", "Accept: text/html;a=\"x\";b=\"y,z\", application/sdp"},
       0,
       {"Via: SIP/2.0/UDP h;a=\"x\"; b=\"y,z\"", "Accept: text/html;a=\"x\"; b=\"y,z\", application/sdp"}},
      {"blanks after commas do not grow",
       {"Contact: <sip:a@h>, <sip:b@h>", "In-Reply-To: 17320@h,  17321@h", "Via: SIP/2.0/UDP a, SIP/2.0/TCP b"},
       0,
       {"Via: SIP/2.0/UDP a", "Via: SIP/2.0/TCP b", "Contact: <sip:a@h>, <sip:b@h>", "In-Reply-To: 17320@h, 17321@h"}},
      {"trailing and blank parameter items",
       {"Via: SIP/2.0/UDP p2.example.com;", "Contact: <sip:alice@192.0.2.5>;", "To: <sip:a@h>; ",
        "Content-Type: application/sdp; ", "Accept-Encoding: gzip; "},
       0,
       {"Via: SIP/2.0/UDP p2.example.com", "Contact: <sip:alice@192.0.2.5>", "To: <sip:a@h>",
        "Content-Type: application/sdp", "Accept-Encoding: gzip"}},
      {"empty list values", {"Supported:", "Accept:"}, 0, {"Supported: ", "Accept: "}},
      {"list of commas alone", {"Contact: ,,,"}, SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, {}},
      {"list of a comma alone", {"Supported: ,"}, SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, {}},
      {"coding of nothing", {"Accept-Encoding:; ,"}, SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, {}},
      {"via protocol name of a blank", {"Via: SIP/2.0/UDP a, /2.0/UDP b"}, SIP_PARSE_ERR_PROTOCOL_NAME_NOT_DEFINED, {}},
      {"tabs before a via's parameters",
       {"Via: SIP/2.0/UDP h\t;branch=z9hG4bK1", "Via: SIP/2.0/UDP h:5060\t;rport"},
       0,
       {"Via: SIP/2.0/UDP h;branch=z9hG4bK1", "Via: SIP/2.0/UDP h:5060;rport"}},
      {"via sent-by of a tab", {"Via: SIP/2.0/UDP \t;"}, SIP_PARSE_ERR_INVALID_VIA_PARM, {}},
      {"runs of delimiters in quotes and brackets",
       {"To: \"a,,b\" <sip:x@y>;p=\"c;;d\"", "Authorization: Digest username=\"a,,b\", realm=\"r\"",
        "Alert-Info: <http://x.example.com/a,,b>"},
       0,
       {"To: \"a,,b\" <sip:x@y>;p=\"c;;d\"", "Alert-Info: <http://x.example.com/a,,b>",
        "Authorization: Digest username=\"a,,b\",realm=\"r\""}},
      {"blank before an empty URI headers part",
       {"To: sip:x@h ?", "Contact: <sip:y@h\t;>"},
       0,
       {"Contact: <sip:y@h>", "To: sip:x@h"}},
      // The second line's blank host joins the first line's parameters.
      {"blank host on a second From line", {"From: <sip:;o>", "From: <sip: >"}, 0, {"From: <sip:;o>"}},
      {"contact star after an address", {"Contact: <sip:a@b>", "Contact: *"}, SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, {}},
      {"contact address after the star", {"Contact: *", "m: <sip:a@b>"}, SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, {}},
      {"contact star twice", {"Contact: *", "Contact: *", "Expires: 0"}, 0, {"Contact: *", "Expires: 0"}},
      {"media range of a blank subtype", {"Accept: application/ ;"}, SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED, {}},
      {"content type of a blank subtype",
       {"Content-Type: application/\t;charset=x"},
       SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED,
       {}},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = {"REGISTER sip:registrar.example.com SIP/2.0"};
    lines.insert(lines.end(), c.headers.begin(), c.headers.end());
    lines.push_back("");
    Message m;
    ASSERT_EQ(m->Parse(Lines(lines)), c.code);
    if (c.code != 0) continue;
    const std::string written = m->ToString();
    if (!c.written.empty()) {
      std::vector<std::string> expected = {"REGISTER sip:registrar.example.com SIP/2.0"};
      expected.insert(expected.end(), c.written.begin(), c.written.end());
      expected.push_back("");
      EXPECT_EQ(written, Lines(expected));
    }
    Message again;
    ASSERT_EQ(again->Parse(written), 0);
    EXPECT_EQ(again->ToString(), written);
  }
}

// Headers with an unknown name are passed over without an error, and so is a line with no name
// before the colon, whose "9 INVITE" must not end up in CSeq. Only the first colon separates name
// from value, so the subject keeps "a:b:c".
TEST_P(MessageTest, UnknownAndNamelessHeadersAreSkipped) {
  Message m;
  ASSERT_EQ(m->Parse(Lines({"OPTIONS sip:a@h SIP/2.0", "X-Trace: 1", ": 9 INVITE", "P-Asserted-Identity: <sip:x@y>",
                            "Subject: a:b:c", ""})),
            0);
  EXPECT_EQ(m->GetSIPCSeqParser(), nullptr);
  ASSERT_NE(m->GetSIPSubjectParser(), nullptr);
  EXPECT_EQ(m->GetSIPSubjectParser()->GetSubjectString(), "a:b:c");
  // Skipped lines are not stored anywhere, so writing the message drops them.
  EXPECT_EQ(m->ToString(), Lines({"OPTIONS sip:a@h SIP/2.0", "Subject: a:b:c", ""}));
}

// One sample value per supported header, with the member that must receive it.
struct HeaderCase {
  const char* canonical;
  const char* compact;
  const char* value;
  std::function<ASIPParser*(CSIPMessageParser*)> member;
};

#define MEMBER(Name) [](CSIPMessageParser* m) -> ASIPParser* { return m->GetSIP##Name##Parser(); }

const std::vector<HeaderCase>& HeaderCases() {
  // Built on the first call and then shared by the tests that walk the table; returning a
  // reference avoids copying it.
  static const std::vector<HeaderCase> cases = {
      {"Accept", "", "application/sdp", MEMBER(Accept)},
      {"Accept-Encoding", "", "gzip", MEMBER(AcceptEncoding)},
      {"Accept-Language", "", "en", MEMBER(AcceptLanguage)},
      {"Alert-Info", "", "<http://ring.example/tone.wav>", MEMBER(AlertInfo)},
      {"Allow", "", "INVITE, ACK", MEMBER(Allow)},
      {"Authentication-Info", "", "nextnonce=\"47364c23432d2e131a5fb210812c\"", MEMBER(AuthenticationInfo)},
      {"Authorization", "", "Digest username=\"bob\", realm=\"r.example\"", MEMBER(Authorization)},
      {"Call-ID", "i", "f81d4fae7dec@h.example", MEMBER(CallID)},
      {"Call-Info", "", "<http://h.example/photo.jpg>;purpose=icon", MEMBER(CallInfo)},
      {"Contact", "m", "<sip:a@h.example>", MEMBER(Contact)},
      {"Content-Disposition", "", "session", MEMBER(ContentDisposition)},
      {"Content-Encoding", "e", "gzip", MEMBER(ContentEncoding)},
      {"Content-Language", "", "fr", MEMBER(ContentLanguage)},
      {"Content-Length", "l", "0", MEMBER(ContentLength)},
      {"Content-Type", "c", "application/sdp", MEMBER(ContentType)},
      {"CSeq", "", "1 INVITE", MEMBER(CSeq)},
      {"Date", "", "Sat, 13 Nov 2010 23:29:00 GMT", MEMBER(Date)},
      {"Error-Info", "", "<sip:recording@h.example>", MEMBER(ErrorInfo)},
      {"Expires", "", "30", MEMBER(Expires)},
      {"From", "f", "<sip:a@h.example>;tag=1", MEMBER(From)},
      {"In-Reply-To", "", "70710@saturn.example", MEMBER(InReplyTo)},
      {"Max-Forwards", "", "70", MEMBER(MaxForwards)},
      {"Mime-Version", "", "1.0", MEMBER(MimeVersion)},
      {"Min-Expires", "", "60", MEMBER(MinExpires)},
      {"Organization", "", "Boxes and Crates", MEMBER(Organization)},
      {"Priority", "", "urgent", MEMBER(Priority)},
      {"Proxy-Authenticate", "", "Digest realm=\"r.example\", nonce=\"n1\"", MEMBER(ProxyAuthenticate)},
      {"Proxy-Authorization", "", "Digest username=\"bob\"", MEMBER(ProxyAuthorization)},
      {"Proxy-Require", "", "foo", MEMBER(ProxyRequire)},
      {"Record-Route", "", "<sip:p1.example;lr>", MEMBER(RecordRoute)},
      {"Reply-To", "", "Bob <sip:bob@h.example>", MEMBER(ReplyTo)},
      {"Require", "", "100rel", MEMBER(Require)},
      {"Retry-After", "", "18000", MEMBER(RetryAfter)},
      {"Route", "", "<sip:p1.example;lr>", MEMBER(Route)},
      {"Server", "", "HomeServer v2", MEMBER(Server)},
      {"Subject", "s", "Need more boxes", MEMBER(Subject)},
      {"Supported", "k", "100rel", MEMBER(Supported)},
      {"Timestamp", "", "54", MEMBER(Timestamp)},
      {"To", "t", "<sip:b@h.example>", MEMBER(To)},
      {"Unsupported", "", "foo", MEMBER(UnSupported)},
      {"User-Agent", "", "Softphone Beta1.5", MEMBER(UserAgent)},
      {"Via", "v", "SIP/2.0/UDP h.example:5060;branch=z9hG4bK1", MEMBER(Via)},
      {"Warning", "", "307 h.example \"Session parameter not understood\"", MEMBER(Warning)},
      {"WWW-Authenticate", "", "Digest realm=\"r.example\", nonce=\"n1\"", MEMBER(WWWAuthenticate)},
  };
  return cases;
}

#undef MEMBER

std::string Lower(std::string s) {
  // The cast to unsigned char matters because std::tolower is undefined for negative values other
  // than EOF, and plain char may be signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
// Every other letter flipped: "cOnTaCt".
std::string Mixed(std::string s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char u = static_cast<unsigned char>(s[i]);
    // Even positions become lower case and odd ones upper case, whatever they were before, so
    // "Call-ID" turns into "cAlL-Id".
    s[i] = static_cast<char>(i % 2 ? std::toupper(u) : std::tolower(u));
  }
  return s;
}

TEST_P(MessageTest, EveryHeaderReachesItsMemberInEveryNameForm) {
  // Guards the table itself: a row lost in an edit would otherwise just mean one header less
  // tested. Change the number along with the table.
  ASSERT_EQ(HeaderCases().size(), 44u);
  for (const HeaderCase& h : HeaderCases()) {
    // Contact, for instance, is tried as Contact, contact, CONTACT, cOnTaCt, m and M.
    std::vector<std::string> forms = {h.canonical, Lower(h.canonical), Upper(h.canonical), Mixed(h.canonical)};
    if (*h.compact != '\0') forms.push_back(h.compact);
    if (*h.compact != '\0') forms.push_back(Upper(h.compact));
    for (const std::string& form : forms) {
      SCOPED_TRACE(form);
      Message m;
      ASSERT_EQ(m->Parse(Lines({"INVITE sip:a@h SIP/2.0", form + ": " + h.value, ""})), 0);
      // Stops here if the header went to another member or to none, before the pointer is used
      // below.
      ASSERT_NE(h.member(m.parser), nullptr);
      EXPECT_EQ(h.member(m.parser)->GetHeaderName(), h.canonical);
      // Written back under the canonical name, whatever form was read.
      EXPECT_NE(m->ToString().find("\n"s + h.canonical + ": "), std::string::npos);
      // No other member was touched.
      int present = 0;
      // Each comparison adds 1 when that member exists. The header's own member was found above,
      // so a total of 1 means that no other one was created.
      for (const HeaderCase& other : HeaderCases()) present += other.member(m.parser) != nullptr;
      EXPECT_EQ(present, 1);
    }
  }
}

TEST_P(MessageTest, FreshObjectHoldsNothing) {
  Message m;
  // Getters do not create anything; they return null until Parse or a Query call makes the member.
  for (const HeaderCase& h : HeaderCases()) EXPECT_EQ(h.member(m.parser), nullptr) << h.canonical;
  EXPECT_EQ(m->GetSIPRequestURIParser(), nullptr);
  // The joined text is empty only if all five strings are empty.
  EXPECT_EQ(
      m->GetSIPMethod() + m->GetSIPVersion() + m->GetSIPStatusCode() + m->GetSIPReasonPhrase() + m->GetSIPMessageBody(),
      "");
  // With no status code the object is written as a request line. Empty method, URI and version
  // leave just the two blanks between them, then the LF and the empty line that ends the headers.
  EXPECT_EQ(m->ToString(), "  \n\n");
  EXPECT_EQ(m->GetHeaderName(), "");
}

// A Query call makes the member if it is missing and otherwise hands out the existing one, so a
// pointer obtained earlier stays the message's own member.
TEST_P(MessageTest, QueryCreatesOnceAndViaWritesOneLinePerElement) {
  Message m;
  CSIPCSeqParser* cseq = nullptr;
  ASSERT_EQ(m->QuerySIPCSeqParser(&cseq), 0);
  CSIPCSeqParser* again = nullptr;
  ASSERT_EQ(m->QuerySIPCSeqParser(&again), 0);
  EXPECT_EQ(cseq, again);
  EXPECT_EQ(m->GetSIPCSeqParser(), cseq);
  CSIPViaParser* via = nullptr;
  ASSERT_EQ(m->QuerySIPViaParser(&via), 0);
  // The Via list is created with this format switched on, which is why a message writes one Via
  // line per element while lists such as Contact share a single line.
  EXPECT_TRUE(via->GetCreateStringInMultipleHeaderFormat());
}

TEST_P(MessageTest, BodyKeepsEveryByteAndSurvivesRoundTrips) {
  // The s suffix keeps the bytes after the embedded NUL; a plain literal would be cut off there.
  // The body also contains empty lines, so only the first empty line of the message may end the
  // headers.
  const std::string body = "v=0\n\nbinary\0part\n\n"s;
  Message m;
  // Content-Length says 3 while the body has 18 bytes, and all 18 are kept.
  ASSERT_EQ(m->Parse(Lines({"MESSAGE sip:a@h SIP/2.0", "Content-Length: 3", ""}) + body), 0);
  EXPECT_EQ(m->GetSIPMessageBody(), body);  // Content-Length is not consulted
  std::string written = m->ToString();
  // Writing does not recompute the length either: the header goes out as 3, just as it was read.
  EXPECT_EQ(written, Lines({"MESSAGE sip:a@h SIP/2.0", "Content-Length: 3", ""}) + body);
  Message again;
  ASSERT_EQ(again->Parse(written), 0);
  EXPECT_EQ(again->GetSIPMessageBody(), body);
  EXPECT_EQ(again->ToString(), written);
}

TEST_P(MessageTest, MessageWithoutBodyEndsWithOneEmptyLine) {
  Message m;
  // The blank after 200 is required even with an empty reason phrase. It is written back too,
  // since a status line without it would not parse.
  ASSERT_EQ(m->Parse(Lines({"SIP/2.0 200 ", "CSeq: 2 BYE", ""})), 0);
  EXPECT_EQ(m->ToString(), Lines({"SIP/2.0 200 ", "CSeq: 2 BYE", ""}));
  // Setting an empty body is the same as having none and must not add another line end.
  m->SetSIPMessageBody("");
  EXPECT_EQ(m->ToString(), Lines({"SIP/2.0 200 ", "CSeq: 2 BYE", ""}));
}

// Parse does not reset the object. The second text adds its Via to the list and sets the status
// code, while the method and the Subject of the first remain. Use a new object for each message
// unless this merging is wanted.
TEST_P(MessageTest, SecondParseAddsToTheFirst) {
  Message m;
  ASSERT_EQ(m->Parse(Lines({"INVITE sip:a@h SIP/2.0", "Via: SIP/2.0/UDP one.example", "Subject: first", ""})), 0);
  ASSERT_EQ(m->Parse(Lines({"SIP/2.0 180 Ringing", "Via: SIP/2.0/UDP two.example", ""})), 0);
  EXPECT_EQ(m->GetSIPMethod(), "INVITE");  // kept
  EXPECT_EQ(m->GetSIPStatusCode(), "180");
  EXPECT_EQ(m->GetSIPViaParser()->GetSIPParserList().size(), 2u);
  EXPECT_EQ(m->GetSIPSubjectParser()->GetSubjectString(), "first");
}

// A status code text and the answers expected from the five response queries.
struct StatusCase {
  const char* status;
  bool response, provisional, final, success, other;
};

// 100 to 199 is provisional and 200 to 299 is success. Any other non-empty text counts as a final
// non-2xx response, even "99" or "abc". The number is read past leading blanks and up to the first
// non-digit, so " 200x" is 200. 4294967496 is 2^32 + 200 and would look like a success if it were
// cut to 32 bits.
const StatusCase kStatus[] = {
    {"", false, false, false, false, false},  // a request
    {"100", true, true, false, false, false},       {"180", true, true, false, false, false},
    {"199", true, true, false, false, false},       {"200", true, false, true, true, false},
    {"299", true, false, true, true, false},        {"300", true, false, true, false, true},
    {"486", true, false, true, false, true},        {"99", true, false, true, false, true},
    {"abc", true, false, true, false, true},        {" 200x", true, false, true, true, false},
    {"4294967496", true, false, true, false, true},  // no 32-bit wrap to 200
    {"-200", true, false, true, false, true},
};

TEST_P(MessageTest, ResponseClassesFollowTheStatusNumber) {
  for (const StatusCase& c : kStatus) {
    SCOPED_TRACE(c.status);
    Message m;
    // The first row leaves the code unset, which is what makes an object count as a request.
    if (*c.status != '\0') m->SetSIPStatusCode(c.status);
    EXPECT_EQ(m->IsSIPResponse(), c.response);
    EXPECT_EQ(m->IsSIPProvisionalResponse(), c.provisional);
    // In each row with a status, final is the opposite of provisional, and it splits into success
    // and other with no overlap.
    EXPECT_EQ(m->IsSIPFinalResponse(), c.final);
    EXPECT_EQ(m->IsSIP2XXFinalResponse(), c.success);
    EXPECT_EQ(m->IsSIPNon2XXFinalResponse(), c.other);
  }
}

TEST_P(MessageTest, BranchComesFromTheTopmostVia) {
  struct BranchCase {
    // Each string becomes a Via line of its own; a comma inside one puts several elements on the
    // same line.
    std::vector<std::string> vias;
    const char* branch;
  };
  // The topmost element is the first of the first line, whether the others follow on further lines
  // or after a comma. A missing branch gives "" and not an error.
  const BranchCase cases[] = {
      {{}, ""},
      {{"SIP/2.0/UDP h.example"}, ""},
      {{"SIP/2.0/UDP h.example;received=192.0.2.1"}, ""},
      {{"SIP/2.0/UDP h.example;branch=z9hG4bKtop", "SIP/2.0/UDP p.example;branch=z9hG4bKlow"}, "z9hG4bKtop"},
      {{"SIP/2.0/UDP h.example;branch=z9hG4bKa, SIP/2.0/UDP p.example;branch=z9hG4bKb"}, "z9hG4bKa"},
  };
  for (const BranchCase& c : cases) {
    Message m;
    std::vector<std::string> lines = {"ACK sip:a@h SIP/2.0"};
    for (const std::string& via : c.vias) lines.push_back("Via: " + via);
    lines.push_back("");
    ASSERT_EQ(m->Parse(Lines(lines)), 0);
    EXPECT_EQ(m->GetBranchID(), c.branch);
  }
  // The list takes elements of any parser class; one that is no via-parm
  // on top has no branch.
  Message m;
  CSIPViaParser* via = nullptr;
  ASSERT_EQ(m->QuerySIPViaParser(&via), 0);
  CSIPCallIDParser* foreign = CSIPCallIDParser::GetAvailable();
  ASSERT_EQ(foreign->Parse("branch@h.example"), 0);
  // Added before the Via text is parsed, so the foreign element ends up first in the list. It is
  // not released here, because the list holds it from now on.
  via->AddSIPParser(foreign);
  ASSERT_EQ(via->Parse("SIP/2.0/UDP h.example;branch=z9hG4bKlow"), 0);
  // The second element does carry a branch, so an empty result shows that the search stops at the
  // top element and does not go on to the next.
  EXPECT_EQ(m->GetBranchID(), "");
}

// Mixes compact and full names, repeats Via and Contact apart from each other, and includes one
// unknown header. The order differs from the one used for writing, so a plain echo of the input
// could not pass. The tests for writing, copying and releasing share it.
const std::string kCompactRequest = Lines({
    "INVITE sip:bob@biloxi.example.com SIP/2.0",
    "v: SIP/2.0/UDP pc33.example.com;branch=z9hG4bK776asdhds",
    "f: Alice <sip:alice@example.com>;tag=1928301774",
    "t: Bob <sip:bob@example.com>",
    "i: a84b4c76e66710@pc33.example.com",
    "CSeq: 314159 INVITE",
    "m: <sip:alice@pc33.example.com>",
    "v: SIP/2.0/TCP proxy.example.com;branch=z9hG4bKnashds8",
    "m: <sip:alice@192.0.2.4>;expires=60",
    "l: 0",
    "X-Custom: dropped",
    "Max-Forwards: 70",
    "",
});

TEST_P(MessageTest, WritesCanonicalNamesInTheFixedOrder) {
  Message m;
  ASSERT_EQ(m->Parse(kCompactRequest), 0);
  // Members are written in a fixed order, not in the order read: Max-Forwards came last but goes
  // out right after the Via lines. The two Contact headers merge into one line, the Via elements
  // keep a line each in their original order, and X-Custom is gone.
  EXPECT_EQ(m->ToString(), Lines({
                               "INVITE sip:bob@biloxi.example.com SIP/2.0",
                               "Via: SIP/2.0/UDP pc33.example.com;branch=z9hG4bK776asdhds",
                               "Via: SIP/2.0/TCP proxy.example.com;branch=z9hG4bKnashds8",
                               "Max-Forwards: 70",
                               "Contact: <sip:alice@pc33.example.com>, <sip:alice@192.0.2.4>;expires=60",
                               "To: Bob <sip:bob@example.com>",
                               "From: Alice <sip:alice@example.com>;tag=1928301774",
                               "Call-ID: a84b4c76e66710@pc33.example.com",
                               "CSeq: 314159 INVITE",
                               "Content-Length: 0",
                               "",
                           }));
  EXPECT_EQ(m->GetBranchID(), "z9hG4bK776asdhds");
}

// A list member that exists but holds nothing still writes "Allow: " in the single-line format.
// The start line "OPTIONS  " ends in two blanks because URI and version are empty.
TEST_P(MessageTest, EmptyListMemberStillWritesItsLine) {
  Message m;
  CSIPAllowParser* allow = nullptr;
  ASSERT_EQ(m->QuerySIPAllowParser(&allow), 0);
  m->SetSIPMethod("OPTIONS");
  EXPECT_EQ(m->ToString(), Lines({"OPTIONS  ", "Allow: ", ""}));
}

// The message writes a list member's lines itself; they must be the lines
// the list writes, whatever format and delimiter it holds.
TEST_P(MessageTest, ListLinesAreTheListsOwnTextInEitherFormat) {
  // Here the getter returns the list base class, which has the format and delimiter setters used
  // below.
  struct ListCase {
    const char* header;
    const char* value;
    std::function<ASIPParserListParser*(CSIPMessageParser*)> member;
  };
#define LIST(Name) [](CSIPMessageParser* m) -> ASIPParserListParser* { return m->GetSIP##Name##Parser(); }
  const ListCase cases[] = {
      {"Via", "SIP/2.0/UDP a.example;branch=z9hG4bK1, SIP/2.0/TCP b.example:5061", LIST(Via)},
      {"Route", "<sip:p1.example;lr>, <sip:p2.example;lr>", LIST(Route)},
      {"Allow", "INVITE, ACK, BYE", LIST(Allow)},
      {"Contact", "<sip:a@h.example>, <sip:b@h.example>;expires=60", LIST(Contact)},
      {"Contact", "*", LIST(Contact)},
  };
#undef LIST
  // Five values, two formats and three delimiters make 30 combinations, including the single "*"
  // Contact and an empty delimiter.
  for (const ListCase& c : cases) {
    for (bool multiple : {false, true}) {
      for (const char* delimiter : {"", ",", " ;"}) {
        SCOPED_TRACE(std::string(c.header) + ": " + c.value + (multiple ? " multiple" : " single") + " delimiter \"" +
                     delimiter + "\"");
        Message m;
        ASSERT_EQ(m->Parse(Lines({"OPTIONS sip:a@h SIP/2.0", std::string(c.header) + ": " + c.value, ""})), 0);
        ASIPParserListParser* list = c.member(m.parser);
        ASSERT_NE(list, nullptr);
        // Format and delimiter are changed after parsing, so they can affect only how the list is
        // written, not how the value was split.
        list->SetCreateStringInMultipleHeaderFormat(multiple);
        list->SetParserStringDelimiter(delimiter);
        // In the multiple format the list's text already contains header names and line ends. In
        // the single format it is the bare value, so the name and the LF are added here, as the
        // message has to do.
        const std::string lines = multiple ? list->ToString() : std::string(c.header) + ": " + list->ToString() + "\n";
        EXPECT_EQ(m->ToString(), "OPTIONS sip:a@h SIP/2.0\n" + lines + "\n");
      }
    }
  }
  // An empty list writes no line in the multiple header format.
  Message m;
  CSIPViaParser* via = nullptr;
  // The empty list exists, but with one line per element there is no element to write a line for,
  // unlike the empty Allow list in the single format.
  ASSERT_EQ(m->QuerySIPViaParser(&via), 0);
  m->SetSIPMethod("OPTIONS");
  EXPECT_EQ(m->ToString(), Lines({"OPTIONS  ", ""}));
}

TEST_P(MessageTest, CopyIsDeepAndIndependent) {
  // Cuts off the last LF, which is the empty line closing the headers, so that Subject still falls
  // inside the header block. The new empty line and a body with an embedded NUL follow.
  const std::string text = kCompactRequest.substr(0, kCompactRequest.size() - 1) + "Subject: copy me\n\nbody\0bytes\n"s;
  CSIPMessageParser* source = CSIPMessageParser::GetAvailable();
  ASSERT_EQ(source->Parse(text), 0);
  const std::string written = source->ToString();
  // Copy returns the base class pointer, and the caller owns the result and must release it.
  CSIPMessageParser* copy = static_cast<CSIPMessageParser*>(source->Copy());
  ASSERT_NE(copy, nullptr);
  // Different addresses show that the members were duplicated rather than shared.
  EXPECT_NE(copy->GetSIPFromParser(), source->GetSIPFromParser());
  EXPECT_NE(copy->GetSIPViaParser(), source->GetSIPViaParser());
  EXPECT_NE(copy->GetSIPRequestURIParser(), source->GetSIPRequestURIParser());
  // The copy must take over the list's format as well; otherwise its Via elements would be written
  // on one line.
  EXPECT_TRUE(copy->GetSIPViaParser()->GetCreateStringInMultipleHeaderFormat());
  // The source is changed and then released before the copy is read. A member shared between the
  // two would show the new subject or be gone by now.
  source->GetSIPSubjectParser()->SetSubjectString("changed");
  source->Release();
  EXPECT_EQ(copy->ToString(), written);
  EXPECT_EQ(copy->GetSIPMessageBody(), "body\0bytes\n"s);
  copy->Release();
}

TEST_P(MessageTest, ReleasedMessageGivesEveryObjectBack) {
  // The second text is a response with an authentication challenge, a list with parameters and a
  // bracketed URI, so kinds of nested objects that the first lacks are released too.
  for (const char* text : {kCompactRequest.c_str(),
                           "SIP/2.0 401 Unauthorized\nWWW-Authenticate: Digest realm=\"r\"\n"
                           "Accept: text/plain;q=0.5, application/sdp\nCall-Info: "
                           "<http://h.example/i.png>;purpose=icon\n\n"}) {
    CSIPMessageParser* m = CSIPMessageParser::GetAvailable();
    ASSERT_EQ(m->Parse(text), 0);
    ASIPParser* copy = m->Copy();
    // The original goes first and the copy after it, so the copy cannot lean on objects that
    // belonged to the original.
    m->Release();
    copy->Release();
  }
  // Counts nested objects too: a header, parameter or URI parser that its owner failed to give
  // back would leave the number above zero.
  EXPECT_EQ(MessagePools::InUse(), 0);
  // Only the pool mode keeps released objects for reuse, so only there is something expected to
  // remain allocated.
  if (GetParam() == CoreFW::OBJECT_ALLOCATION_POOL) {
    EXPECT_GT(MessagePools::Allocated(), 0);
    // A pooled object handed out again is empty.
    CSIPMessageParser* again = CSIPMessageParser::GetAvailable();
    EXPECT_TRUE(again->IsPooled());
    // The text is the same as for a fresh object, so nothing of the earlier messages may survive a
    // trip through the pool.
    EXPECT_EQ(again->ToString(), "  \n\n");
    again->Release();
  }
  // Objects waiting in the pools are freed only by this call. It comes after the last Release, so
  // nothing is still in use and the count must drop to zero.
  MessagePools::ReleaseAllocatedObjects();
  EXPECT_EQ(MessagePools::Allocated(), 0);
}

}  // namespace
