// The fuzz harness's judgement (fuzz/FuzzQuotes.h, fuzz/FuzzHeaderClasses.h)
// over known inputs: which values the README excuses from reading back
// (quotes out of place, on the values as the parser reads them), and, for
// every value it does not excuse, that the parser indeed writes a text that
// reads back the same and quotes only what the value quoted. An exclusion
// wider than the README's rule hides faults; a narrower one fails good runs.
#include <gtest/gtest.h>

#include <string>

#include "CSIPMessageParser.h"
#include "FuzzHeaderClasses.h"
#include "FuzzQuotes.h"
#include "SIPParserErrorCodes.h"

namespace {

using namespace SIPParserFW;

struct ValueCase {
  const char* name;  // the class, as a fuzz input names it
  const char* value;
  bool inPlace;
};

const ValueCase kValueCases[] = {
    // A URI is cut as the URI parser cuts it, not as a list element.
    {"uri", "sip:a@h;p=\"x;y\"", true},
    {"uri", "sip:a@h?subject=\"a&b\"&x=1", true},
    {"uri", "sip:a@h;lr;p=\"q\"?h=\"v\"", true},
    {"uri", "sip:a\"b@h", false},
    {"uri", "sip:a@\"h\"", false},
    {"uri", "sip:a@h;\"p\"=1", false},
    {"uri", "sip:a@h;p=x\"y\"", false},
    {"uri", "sip:a@h;p=\"open", false},
    {"uri", "sip:a@h?\"h\"=1", false},
    // Name-addrs: a display name, a URI within "<" ">", parameters.
    {"contact", "\"A, B\" <sip:a@h>;q=0.5, <sip:b@h>", true},
    {"contact", "<sip:a@h;p=\"x,y\">;q=1", true},
    {"m", "\"A\" <sip:a@h>, \"B\" <sip:b@h>;p=\"c;;d\"", true},
    {"contact", "<sip:a@h>\"x\";q=1", false},
    {"contact", "\"open <sip:a@h>", false},
    {"contact", "<sip:a@h>;q=\"1\"x", false},
    {"From", "\"Bob \\\"B\\\" Smith\" <sips:bob@h>;tag=1", true},
    {"from", "A\"B\" <sip:a@h>", false},
    {"to", "<sip:a@h>;\"tag\"=1", false},
    {"route", "<sip:p1@h;lr>, <sip:p2@h;lr;x=\"a,b\">", true},
    // Media ranges, codings, Via: a head without quotes, then parameters.
    {"accept", "text/html;a=\"x\";b=\"y,z\", */*", true},
    {"accept", "text/\"html\"", false},
    {"content-type", "multipart/mixed;boundary=\"a;;b\"", true},
    {"content-type", "text/plain;\"charset\"=x", false},
    {"via", "SIP/2.0/UDP h;branch=z9hG4bK1;x=\"a;b\"", true},
    {"via", "SIP/2.0/UDP \"h\";branch=z9hG4bK1", false},
    // Info elements: "<" an absolute URI ">" and parameters.
    {"call-info", "<http://x.example.com/a,,b>;purpose=icon", true},
    {"alert-info", "<http://x.example.com/\"a\">", false},
    // Credentials: a scheme, a blank, "," items.
    {"authorization", "Digest username=\"a,,b\", realm=\"r\"", true},
    {"authorization", "Digest \"username\"=\"a\"", false},
    {"www-authenticate", "Digest realm=\"r\", qop=\"auth,auth-int\"", true},
    {"authentication-info", "nextnonce=\"a,b\", qop=auth", true},
    {"authentication-info", "next\"nonce\"=1", false},
    // Tokens of a list hold no quoted string; a whole value keeps its own.
    {"allow", "INVITE, \"ACK\"", false},
    {"call-id", "a84\"0@ple.com", true},
    {"subject", "say \"hi\", \"there", true},
    // Parameters alone.
    {"param-list", "a=\"x;y\";b", true},
    {"param-list", "\"a\"=1;b", false},
};

class FuzzValueJudgement : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FuzzValueJudgement, ExcusesExactlyTheQuotesOutOfPlace) {
  const ValueCase& c = GetParam();
  const fuzzsupport::FuzzClass* found = fuzzsupport::FindClass(c.name);
  ASSERT_NE(found, nullptr) << c.name;
  ASIPParser* parser = found->make();
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(fuzzsupport::QuotesInPlaceFor(parser, c.value), c.inPlace) << c.name << ": " << c.value;
  if (c.inPlace) {
    ASSERT_EQ(parser->Parse(c.value), SIP_ERR_SUCCESS) << c.value;
    const std::string written = parser->ToString();
    EXPECT_TRUE(fuzzsupport::QuotedStringsComeFrom(written, c.value)) << written;
    EXPECT_TRUE(fuzzsupport::InfoURIsComeFrom(parser, c.value)) << written;
    ASIPParser* again = found->make();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Parse(written), SIP_ERR_SUCCESS) << written;
    EXPECT_EQ(again->ToString(), written);
    again->Release();
  }
  parser->Release();
}

INSTANTIATE_TEST_SUITE_P(KnownValues, FuzzValueJudgement, ::testing::ValuesIn(kValueCases));

TEST(FuzzClassNames, NameEveryClassAsAHeaderLineDoes) {
  EXPECT_NE(fuzzsupport::FindClass("Contact"), nullptr);
  EXPECT_EQ(fuzzsupport::FindClass("m"), fuzzsupport::FindClass("CONTACT"));
  EXPECT_EQ(fuzzsupport::FindClass(" via \t"), fuzzsupport::FindClass("v"));
  EXPECT_NE(fuzzsupport::FindClass("via-parm"), fuzzsupport::FindClass("via"));
  EXPECT_EQ(fuzzsupport::FindClass(""), nullptr);
  EXPECT_EQ(fuzzsupport::FindClass("x-unknown"), nullptr);
  // A message line names header classes only.
  EXPECT_EQ(fuzzsupport::FindClass("uri", fuzzsupport::kHeaderClassCount), nullptr);
}

struct MessageCase {
  const char* label;
  const char* text;
  bool excused;
  bool joined = false;  // a header of one value on several lines
};

const MessageCase kMessageCases[] = {
    {"plain", "INVITE sip:a@h SIP/2.0\nFrom: \"A\" <sip:a@h>;tag=1\nContact: <sip:a@h;p=\"x,y\">\n\n", false},
    // Folded lines are judged as the parser unfolds them.
    {"folded display name", "INVITE sip:a@h SIP/2.0\nFrom: \"A\n B\" <sip:a@h>;tag=1\n\n", false},
    {"folded quoted name", "INVITE sip:a@h SIP/2.0\nContact: <sip:a@h>;\n \"p\"=1\n\n", true},
    {"folded compact name", "INVITE sip:a@h SIP/2.0\nm: <sip:a@h>;p=1,\n\t<sip:b@h>\"x\"\n\n", true},
    {"folded quote closes", "INVITE sip:a@h SIP/2.0\nSubject: x\nContact: \"A\n\t B\" <sip:a@h>\n\n", false},
    // Lines of names the parser skips are not judged.
    {"unknown header", "INVITE sip:a@h SIP/2.0\nX-Thing: <sip:a@h>\"x\"\n\n", false},
    {"request URI", "INVITE sip:a\"b\"@h SIP/2.0\nTo: <sip:a@h>\n\n", true},
    // A list ends a "<" address at its first ">", quoted or not: the quote
    // is then inside the URI and out of place.
    {"quoted bracket in a URI", "INVITE sip:a@h SIP/2.0\nContact: <sip:a@h;p=\">\">\nContact: <sip:b@h>\n\n", true},
    {"response", "SIP/2.0 200 \"OK\"\nTo: <sip:a@h>\n\n", false},
    {"two credential lines",
     "INVITE sip:a@h SIP/2.0\nAuthorization: Digest username=\"a\"\nauthorization: Digest realm=\"r\"\n\n", true, true},
    {"two list lines", "INVITE sip:a@h SIP/2.0\nRoute: <sip:p1@h;lr>\nRoute: <sip:p2@h;lr>\n\n", false},
    // The second line keeps the first one's host: the written Call-ID joins
    // both lines, and its quotes pair up across them.
    {"two Call-ID lines", "INVITE sip:a@h SIP/2.0\nCall-ID: x@h\"h\ni: y\"\n\n", false, true},
};

class FuzzMessageJudgement : public ::testing::TestWithParam<MessageCase> {};

TEST_P(FuzzMessageJudgement, ExcusesExactlyTheQuotesOutOfPlace) {
  const MessageCase& c = GetParam();
  const fuzzsupport::HeaderValues read = fuzzsupport::ReadHeaderValues(c.text);
  EXPECT_EQ(read.excused, c.excused) << c.label;
  EXPECT_EQ(read.joined, c.joined) << c.label;
  CSIPMessageParser* message = CSIPMessageParser::GetAvailable();
  ASSERT_NE(message, nullptr);
  ASSERT_EQ(message->Parse(c.text), SIP_ERR_SUCCESS) << c.label;
  if (!c.excused) {
    const std::string written = message->ToString();
    EXPECT_EQ(fuzzsupport::LinesQuoteFrom(fuzzsupport::WrittenHeaderLines(written), read.values), !c.joined) << written;
    CSIPMessageParser* again = CSIPMessageParser::GetAvailable();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Parse(written), SIP_ERR_SUCCESS) << written;
    EXPECT_EQ(again->ToString(), written);
    again->Release();
  }
  message->Release();
}

INSTANTIATE_TEST_SUITE_P(KnownMessages, FuzzMessageJudgement, ::testing::ValuesIn(kMessageCases));

TEST(FuzzHeaderLines, AreTheValuesTheParserReads) {
  const fuzzsupport::HeaderValues read = fuzzsupport::ReadHeaderValues(
      "INVITE sip:a@h SIP/2.0\nSubject:  a \t\n  b\t\nX-Other: y\nCALL-ID:\tc\n\nbody: z\n");
  EXPECT_EQ(read.values, "a b\nc\n");
}

TEST(FuzzQuotedStrings, ComeFromTheValueOrShowAChange) {
  EXPECT_TRUE(fuzzsupport::QuotedStringsComeFrom("p=\"a,,b\";q=1", "q=1;p=\"a,,b\""));
  EXPECT_FALSE(fuzzsupport::QuotedStringsComeFrom("p=\"a,b\"", "p=\"a,,b\""));
  EXPECT_TRUE(fuzzsupport::QuotedStringsComeFrom("x\"open", "x\"open"));
  EXPECT_FALSE(fuzzsupport::QuotedStringsComeFrom("x\"open", "x\"op"));
  // A line's quotes pair up within it.
  EXPECT_TRUE(fuzzsupport::LinesQuoteFrom("A: \"x\nB: y\"\n", "\"x\ny\"\n"));
  EXPECT_FALSE(fuzzsupport::QuotedStringsComeFrom("A: \"x\nB: y\"\n", "\"x\ny\"\n"));
}

}  // namespace
