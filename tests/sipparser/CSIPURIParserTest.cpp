// SIP URIs: splitting, writing back, second parses, copies and pools.
#include <gtest/gtest.h>

#include <string>

#include "CPoolObject.h"
#include "CSIPParam.h"
#include "CSIPParamListParser.h"
#include "CSIPURIParser.h"
#include "SIPParserErrorCodes.h"
#include "support/PoolsRunDry.h"

namespace {

using namespace SIPParserFW;
using namespace std::string_literals;
using CoreFW::OBJECT_ALLOCATION_NEW;
using CoreFW::OBJECT_ALLOCATION_POOL;
using URIPool = CoreFW::CPoolObject<CSIPURIParser>;
using ListPool = CoreFW::CPoolObject<CSIPParamListParser>;
using ParamPool = CoreFW::CPoolObject<CSIPParam>;

// Stands for a list that was never made.
const char kNoList[] = "(no list)";

// What a URI object holds, read through its getters.
struct Fields {
  // An absent part and an empty one read the same here. ToString tells them apart, as "sip:host:"
  // keeps its colon, which is why the tests compare the written form besides the fields.
  std::string scheme, user, password, host, port, parameters, headers;

  // A null list and a list without items must not look alike: "sip:host" has no parameter list,
  // while "sip:host;;;" has an empty one.
  static std::string List(const CSIPParamListParser* list) { return list == nullptr ? kNoList : list->ToString(); }

  // Copies the parts into strings, so the result stays readable after the URI is released. The
  // initialisers go by position and share one type: a field moved in the declaration but not here
  // would swap values without a compiler error.
  static Fields Of(CSIPURIParser* uri) {
    return {uri->GetScheme(),
            uri->GetUserNameA(),
            uri->GetPassword(),
            uri->GetHostName(),
            uri->GetPort(),
            List(uri->GetSIPURIParameters()),
            List(uri->GetSIPURIHeaders())};
  }

  bool operator==(const Fields& o) const {
    return scheme == o.scheme && user == o.user && password == o.password && host == o.host && port == o.port &&
           parameters == o.parameters && headers == o.headers;
  }
};

// googletest finds this function through its argument type, so it has to stay in the namespace of
// Fields. Without it a failed comparison would print raw bytes instead of the parts.
void PrintTo(const Fields& f, std::ostream* os) {
  *os << "{scheme \"" << f.scheme << "\", user \"" << f.user << "\", password \"" << f.password << "\", host \""
      << f.host << "\", port \"" << f.port << "\", parameters \"" << f.parameters << "\", headers \"" << f.headers
      << "\"}";
}

// A URI takes its lists from one pool and the lists take their pairs from another, so the three
// allocation types are switched and reset together.
class URITest : public ::testing::Test {
 protected:
  static void SetPooling(CoreFW::_EnumObjectAllocationType type) {
    URIPool::SetObjectAllocationType(type);
    ListPool::SetObjectAllocationType(type);
    ParamPool::SetObjectAllocationType(type);
  }

  void TearDown() override {
    URIPool::ReleaseAllocatedObjects();
    ListPool::ReleaseAllocatedObjects();
    ParamPool::ReleaseAllocatedObjects();
    SetPooling(OBJECT_ALLOCATION_NEW);
  }

  // Parses `text` into a fresh object and gives back what it holds.
  static Fields Parsed(const std::string& text, long* code, std::string* written) {
    // One object serves one text: a second parse on it would keep the user, password, port and
    // list items of the first where the new text lacks them.
    CSIPURIParser* uri = CSIPURIParser::GetAvailable();
    *code = uri->Parse(text);
    // The fields and the written form are both taken before Release, after which the object may be
    // emptied for reuse or gone.
    Fields fields = Fields::Of(uri);
    *written = uri->ToString();
    uri->Release();
    return fields;
  }
};

// A row gives a text, the parts expected from it and the text written from those parts. The two
// texts can differ, since list items are written in name order.
struct URICase {
  const char* name;
  std::string text;
  Fields fields;
  std::string written;
  // Whether the written text parses back into the same fields; false where
  // writing drops what the text held (an empty host drops the "@").
  bool sameFieldsAgain;
};

const URICase kURIs[] = {
    {"host", "sip:host", {"sip", "", "", "host", "", kNoList, kNoList}, "sip:host", true},
    {"user", "sip:user@host", {"sip", "user", "", "host", "", kNoList, kNoList}, "sip:user@host", true},
    {"port", "sip:host:5060", {"sip", "", "", "host", "5060", kNoList, kNoList}, "sip:host:5060", true},
    {"user and port",
     "sip:user@host:5060",
     {"sip", "user", "", "host", "5060", kNoList, kNoList},
     "sip:user@host:5060",
     true},
    {"password", "sip:user:pw@host", {"sip", "user", "pw", "host", "", kNoList, kNoList}, "sip:user:pw@host", true},
    {"password and port",
     "sip:user:pw@host:5060",
     {"sip", "user", "pw", "host", "5060", kNoList, kNoList},
     "sip:user:pw@host:5060",
     true},
    {"password holds a colon", "sip:u:p:w@h", {"sip", "u", "p:w", "h", "", kNoList, kNoList}, "sip:u:p:w@h", true},
    {"empty password", "sip:user:@host", {"sip", "user", "", "host", "", kNoList, kNoList}, "sip:user:@host", true},
    {"empty user", "sip:@host", {"sip", "", "", "host", "", kNoList, kNoList}, "sip:host", true},
    {"empty user with password", "sip::pw@host", {"sip", "", "pw", "host", "", kNoList, kNoList}, "sip::pw@host", true},
    // The "@" after a user part is written even before an empty host.
    {"empty host", "sip:user@", {"sip", "user", "", "", "", kNoList, kNoList}, "sip:user@", true},
    {"empty user before a host holding @", "sip:@@x", {"sip", "", "", "@x", "", kNoList, kNoList}, "sip:@@x", true},
    {"empty port", "sip:host:", {"sip", "", "", "host", "", kNoList, kNoList}, "sip:host:", true},
    {"nothing after the scheme", "sip:", {"sip", "", "", "", "", kNoList, kNoList}, "sip:", true},
    {"kept as written",
     "SIP:Usr%40x@Host",
     {"SIP", "Usr%40x", "", "Host", "", kNoList, kNoList},
     "SIP:Usr%40x@Host",
     true},
    {"zero byte in the user", "sip:a\0b@h"s, {"sip", "a\0b"s, "", "h", "", kNoList, kNoList}, "sip:a\0b@h"s, true},
    {"semicolon in the user",
     "sip:usr;day=tue@host",
     {"sip", "usr;day=tue", "", "host", "", kNoList, kNoList},
     "sip:usr;day=tue@host",
     true},
    {"semicolon in the user, then a port",
     "sip:usr;day=tue@host:5060",
     {"sip", "usr;day=tue", "", "host", "5060", kNoList, kNoList},
     "sip:usr;day=tue@host:5060",
     true},
    {"question mark in the user",
     "sip:a?b@host?subject=x",
     {"sip", "a?b", "", "host", "", kNoList, "subject=x"},
     "sip:a?b@host?subject=x",
     true},
    {"colon in the parameters",
     "sip:host;maddr=x:5060",
     {"sip", "", "", "host", "", "maddr=x:5060", kNoList},
     "sip:host;maddr=x:5060",
     true},
    {"colon in the parameters after a password",
     "sip:user:pw@host;maddr=a:b",
     {"sip", "user", "pw", "host", "", "maddr=a:b", kNoList},
     "sip:user:pw@host;maddr=a:b",
     true},
    {"colon in the headers", "sip:host?x=a:b", {"sip", "", "", "host", "", kNoList, "x=a:b"}, "sip:host?x=a:b", true},
    {"semicolon in the headers",
     "sip:host?x=1;y=2",
     {"sip", "", "", "host", "", kNoList, "x=1;y=2"},
     "sip:host?x=1;y=2",
     true},
    {"parameters and headers joined without blanks",
     "sip:h;transport=udp;lr?subject=x&priority=urgent",
     {"sip", "", "", "h", "", "lr;transport=udp", "priority=urgent&subject=x"},
     "sip:h;lr;transport=udp?priority=urgent&subject=x",
     true},
    {"empty parameter list", "sip:host;;;", {"sip", "", "", "host", "", "", kNoList}, "sip:host", false},
    // Blanks and tabs where the host or port meets the parameters or
    // headers are dropped, as around the parameters themselves.
    {"blank before an empty headers part", "sip:x@h ?", {"sip", "x", "", "h", "", kNoList, kNoList}, "sip:x@h", true},
    {"blanks and tabs before the parameters",
     "sip:x@h \t;lr",
     {"sip", "x", "", "h", "", "lr", kNoList},
     "sip:x@h;lr",
     true},
    {"tab after a port before the headers",
     "sip:h:5060\t?a=1",
     {"sip", "", "", "h", "5060", kNoList, "a=1"},
     "sip:h:5060?a=1",
     true},
    {"blanks inside the host part stay", "sip:x@ h ;", {"sip", "x", "", " h", "", kNoList, kNoList}, "sip:x@ h", true},
    // At the end of the URI too: a later parse may add parameters after it.
    {"blank host at the end", "sip: ", {"sip", "", "", "", "", kNoList, kNoList}, "sip:", true},
    {"blanks after the port at the end",
     "sip:h:5060 \t",
     {"sip", "", "", "h", "5060", kNoList, kNoList},
     "sip:h:5060",
     true},
    {"IPv6 reference and port",
     "sip:[2001:db8::1]:5060",
     {"sip", "", "", "[2001:db8::1]", "5060", kNoList, kNoList},
     "sip:[2001:db8::1]:5060",
     true},
    {"IPv6 reference after a user",
     "sip:alice:pw@[::1]:5070;transport=tcp",
     {"sip", "alice", "pw", "[::1]", "5070", "transport=tcp", kNoList},
     "sip:alice:pw@[::1]:5070;transport=tcp",
     true},
    {"IPv6 reference without a port",
     "sip:[::1]?a=1",
     {"sip", "", "", "[::1]", "", kNoList, "a=1"},
     "sip:[::1]?a=1",
     true},
    {"text after the bracket stays in the host",
     "sip:[::1]x:5060",
     {"sip", "", "", "[::1]x:5060", "", kNoList, kNoList},
     "sip:[::1]x:5060",
     true},
    {"unclosed bracket", "sip:[::1", {"sip", "", "", "[", ":1", kNoList, kNoList}, "sip:[::1", true},
    {"other schemes of the lengths", "mailto:x", {"mailto", "", "", "x", "", kNoList, kNoList}, "mailto:x", true},
    {"telephone number",
     "tel:+1-555-0100;phone-context=example.org",
     {"tel", "", "", "+1-555-0100", "", "phone-context=example.org", kNoList},
     "tel:+1-555-0100;phone-context=example.org",
     true},
};

// The table runs with plain allocation and then with pools. In the second round the object
// released after one text serves the next, so a part left behind would show up in the fields of
// the following parse.
TEST_F(URITest, SplitsWritesAndParsesBack) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SetPooling(type);
    for (const URICase& c : kURIs) {
      SCOPED_TRACE(std::string(c.name) + (type == OBJECT_ALLOCATION_POOL ? " (pooled)" : ""));
      long code = -1;
      std::string written;
      EXPECT_EQ(Parsed(c.text, &code, &written), c.fields);
      EXPECT_EQ(code, SIP_ERR_SUCCESS);
      EXPECT_EQ(written, c.written);

      std::string again;
      // Writing has to be stable: the written text, parsed and written again, must not change.
      // That is required of a row even where the fields differ the second time.
      const Fields reparsed = Parsed(written, &code, &again);
      EXPECT_EQ(code, SIP_ERR_SUCCESS);
      EXPECT_EQ(again, written);
      // "sip:host;;;" is the row marked false. Its empty parameter list is not written, so parsing
      // "sip:host" gives a URI with no list at all.
      if (c.sameFieldsAgain) {
        EXPECT_EQ(reparsed, c.fields);
      }
    }
  }
}

struct RewriteCase {
  const char* name;
  std::string text;
  std::string written;
  std::string writtenAgain;  // after parsing `written` into a fresh object
};

// Texts whose written form once read back otherwise (writing dropped or
// reordered what they held); each now reads back as it was written.
const RewriteCase kRewrites[] = {
    // These read back the same now: the "@" of a user part is written before
    // an empty host or a host holding an "@", an item without name or value
    // is skipped, and an unclosed quote takes the items after it, wherever.
    {"empty host keeps the @", "sip:a;x=1;b=2@", "sip:a;x=1;b=2@", "sip:a;x=1;b=2@"},
    {"empty user keeps the @ before one in the headers", "sip:@h?x=a@b", "sip:@h?x=a@b", "sip:@h?x=a@b"},
    {"empty user keeps the @ before another", "sip:@@x:1", "sip:@@x:1", "sip:@@x:1"},
    {"item without name or value", "sip:h;=", "sip:h", "sip:h"},
    {"unclosed quote sorted first", "sip:h;xa;b\"", "sip:h;b\";xa", "sip:h;b\";xa"},
};

// Only texts are compared, because the fields may differ between the two parses. In the last row
// the flags "xa" and b" are sorted, which puts b" first. On the second reading its open quote
// takes ";xa" along, leaving one flag that is written just the same.
TEST_F(URITest, FormerlyRewrittenTextsReadBackAsWritten) {
  for (const RewriteCase& c : kRewrites) {
    SCOPED_TRACE(c.name);
    long code = -1;
    std::string written;
    Parsed(c.text, &code, &written);
    EXPECT_EQ(code, SIP_ERR_SUCCESS);
    EXPECT_EQ(written, c.written);
    std::string again;
    Parsed(written, &code, &again);
    EXPECT_EQ(code, SIP_ERR_SUCCESS);
    EXPECT_EQ(again, c.writtenAgain);
  }
}

struct FailureCase {
  const char* name;
  const char* text;
  long code;
  const char* scheme;  // what a fresh object holds afterwards
};

// The length of the scheme decides: 3, 4 and 6 characters pass in these tests, as with "tel",
// "sips" and "mailto", while 0, 2, 5 and 7 fail. A text without a colon has no scheme to measure
// and gets a code of its own.
const FailureCase kFailures[] = {
    {"empty text", "", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, ""},
    {"no colon", "sipuser", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, ""},
    {"scheme of 2", "ab:host", SIP_PARSE_ERR_INVALID_SIP_SCHEME, "ab"},
    {"scheme of 5", "sipsx:host", SIP_PARSE_ERR_INVALID_SIP_SCHEME, "sipsx"},
    {"scheme of 7", "mailtox:u@host", SIP_PARSE_ERR_INVALID_SIP_SCHEME, "mailtox"},
    {"empty scheme", ":host", SIP_PARSE_ERR_INVALID_SIP_SCHEME, ""},
};

// The scheme is stored before its length is judged, so "ab:host" is refused and still leaves "ab"
// behind. The parts after the colon are not stored, and no list is made.
TEST_F(URITest, RejectedTextsStoreNothingButTheScheme) {
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.name);
    long code = 0;
    std::string written;
    // The parentheses around the braced value keep the macro from taking its commas as argument
    // separators.
    EXPECT_EQ(Parsed(c.text, &code, &written), (Fields{c.scheme, "", "", "", "", kNoList, kNoList}));
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(URITest, FailedParseKeepsWhatWasHeld) {
  // With one parameter and one header there is nothing to sort, so ToString must give this text
  // back letter for letter.
  const std::string held = "sips:user:pw@host:5061;lr?a=1";
  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  ASSERT_EQ(uri->Parse(held), SIP_ERR_SUCCESS);
  EXPECT_EQ(uri->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  // Without a colon the parse stops before it stores a scheme, so even that part stays as it was.
  EXPECT_EQ(uri->Parse("other@elsewhere"), SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND);
  EXPECT_EQ(uri->ToString(), held);
  // The rejected scheme replaces the old one; nothing else changes.
  EXPECT_EQ(uri->Parse("ab:other@elsewhere;x=1"), SIP_PARSE_ERR_INVALID_SIP_SCHEME);
  EXPECT_EQ(Fields::Of(uri), (Fields{"ab", "user", "pw", "host", "5061", "lr", "a=1"}));
  uri->Release();
}

// A parse does not clear the object first. Code that wants the parts of one text alone has to
// start with a fresh object.
TEST_F(URITest, SecondParseOverwritesAndAdds) {
  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  ASSERT_EQ(uri->Parse("sip:alice:pw@h1:5060;a=1;c=3?x=1"), SIP_ERR_SUCCESS);
  ASSERT_EQ(uri->Parse("sips:h2;b=2;a=9?y=2"), SIP_ERR_SUCCESS);
  // User, password and port survive a text without them; lists add up and
  // a name already held keeps its first value.
  EXPECT_EQ(Fields::Of(uri), (Fields{"sips", "alice", "pw", "h2", "5060", "a=1;b=2;c=3", "x=1&y=2"}));
  // "bob" replaces "alice", but the text has no password, so "pw" stays. The bare colon after "h3"
  // counts as a port that is present and empty: it replaces 5060, where a text without the colon
  // would have kept it.
  ASSERT_EQ(uri->Parse("sip:bob@h3:"), SIP_ERR_SUCCESS);
  EXPECT_EQ(uri->ToString(), "sip:bob:pw@h3:;a=1;b=2;c=3?x=1&y=2");
  uri->Release();
}

// The scheme and host are overwritten while the text is read: a text that is
// one of them reads as a copy of it would.
TEST_F(URITest, ParsesItsOwnSchemeOrHost) {
  // The reference result is parsed from a string outside the URI; both rounds of the loop must
  // arrive at the same parts.
  const std::string text = "sips:bob:pw@h.example:5061;lr;x=1?a=1";
  CSIPURIParser* expected = CSIPURIParser::GetAvailable();
  ASSERT_EQ(expected->Parse(text), SIP_ERR_SUCCESS);
  for (bool fromHost : {false, true}) {
    SCOPED_TRACE(fromHost ? "host" : "scheme");
    CSIPURIParser* uri = CSIPURIParser::GetAvailable();
    if (fromHost) {
      // The setter stores the whole text as the host without splitting it. The result of the
      // getter then goes straight into Parse with no local copy in between, which is the situation
      // under test.
      uri->SetHostName(text);
      EXPECT_EQ(uri->Parse(uri->GetHostName()), SIP_ERR_SUCCESS);
    } else {
      uri->SetScheme(text);
      EXPECT_EQ(uri->Parse(uri->GetScheme()), SIP_ERR_SUCCESS);
    }
    EXPECT_EQ(Fields::Of(uri), Fields::Of(expected));
    uri->Release();
  }
  expected->Release();
}

TEST_F(URITest, SettersAndListsBuildAURI) {
  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  EXPECT_EQ(uri->ToString(), "");
  EXPECT_EQ(uri->GetHeaderName(), "");
  // The getters report a list but do not make one; the Query calls below do.
  EXPECT_EQ(uri->GetSIPURIParameters(), nullptr);
  EXPECT_EQ(uri->GetSIPURIHeaders(), nullptr);
  uri->SetScheme("sips");
  uri->SetHostName("example.org");
  // Setting an empty port is not the same as setting none: the colon is written, with nothing
  // after it.
  uri->SetPortA("");
  EXPECT_EQ(uri->ToString(), "sips:example.org:");

  CSIPParamListParser* parameters = nullptr;
  CSIPParamListParser* headers = nullptr;
  // The first query makes the list and hands out a pointer to the one the URI holds. The URI stays
  // its owner, so the test releases the URI and not the lists.
  ASSERT_EQ(uri->QuerySIPURIParameters(&parameters), SIP_ERR_SUCCESS);
  ASSERT_EQ(uri->QuerySIPURIHeaders(&headers), SIP_ERR_SUCCESS);
  ASSERT_NE(parameters, nullptr);
  ASSERT_NE(headers, nullptr);
  EXPECT_NE(parameters, headers);
  // An empty list is not written.
  EXPECT_EQ(uri->ToString(), "sips:example.org:");

  // A made list is handed out again, with the URI's delimiters and no blanks.
  CSIPParamListParser* again = nullptr;
  ASSERT_EQ(uri->QuerySIPURIParameters(&again), SIP_ERR_SUCCESS);
  EXPECT_EQ(again, parameters);
  EXPECT_EQ(uri->GetSIPURIParameters(), parameters);
  EXPECT_EQ(parameters->GetParametersDelimiter(), ";");
  EXPECT_EQ(headers->GetParametersDelimiter(), "&");
  EXPECT_EQ(parameters->GetParamAndValueDelimiter(), "=");
  EXPECT_EQ(headers->GetParamAndValueDelimiter(), "=");
  // Items added through the pointer appear in the URI's text with no further call on the URI. They
  // are added out of order on purpose of the check: "lr" must be written before "ttl", and "a"
  // before "b".
  parameters->AddParameter("ttl", "15");
  parameters->AddParameter("lr", "");
  headers->AddParameter("b", "2");
  headers->AddParameter("a", "1");
  uri->SetUserName("carol");
  // An empty password keeps its colon just as the empty port does, which gives "carol:@" in the
  // written form.
  uri->SetPassword("");
  EXPECT_EQ(uri->ToString(), "sips:carol:@example.org:;lr;ttl=15?a=1&b=2");
  EXPECT_EQ(uri->GetSIPURIParameters()->GetParameterValue("ttl"), "15");
  uri->Release();
}

TEST_F(URITest, CopyIsIndependentOfItsSource) {
  const std::string text = "sip:user:pw@host:5060;transport=udp;lr?subject=x&priority=urgent";
  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  ASSERT_EQ(uri->Parse(text), SIP_ERR_SUCCESS);
  uri->SetMessageDataStatus(3);
  CSIPURIParser* copy = static_cast<CSIPURIParser*>(uri->Copy());
  ASSERT_NE(copy, nullptr);
  // Equal text would not reveal shared lists, so the pointers are compared as well.
  EXPECT_NE(copy->GetSIPURIParameters(), uri->GetSIPURIParameters());
  EXPECT_NE(copy->GetSIPURIHeaders(), uri->GetSIPURIHeaders());
  // The written form serves as the reference instead of the input, because writing sorts the
  // lists: "lr" moves ahead of "transport=udp".
  const std::string written = uri->ToString();
  EXPECT_EQ(copy->ToString(), written);
  EXPECT_EQ(copy->GetMessageDataStatus(), 3);

  // The source gets a new user, new list items and a Release before the copy is read again; a part
  // shared by the two would change or vanish.
  uri->SetUserName("other");
  uri->Parse("sip:x;maddr=y?z=1");
  uri->Release();
  EXPECT_EQ(copy->ToString(), written);
  // The copied lists still join without blanks.
  ASSERT_EQ(copy->Parse("sip:host;ttl=1?a=b"), SIP_ERR_SUCCESS);
  // The copy behaves like its source on a second parse: user, password and port survive, "ttl"
  // sorts in after the two copied parameters and "a" goes ahead of the copied headers.
  EXPECT_EQ(copy->ToString(), "sip:user:pw@host:5060;lr;transport=udp;ttl=1?a=b&priority=urgent&subject=x");
  copy->Release();
}

TEST_F(URITest, PooledObjectComesBackEmpty) {
  SetPooling(OBJECT_ALLOCATION_POOL);
  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  ASSERT_TRUE(uri->IsPooled());
  ASSERT_EQ(uri->Parse("sip:user:pw@host:5060;lr;ttl=1?a=1"), SIP_ERR_SUCCESS);
  uri->SetMessageDataStatus(5);
  uri->Release();
  // Releasing the URI gives back what it owns: one URI, its two lists, and the three pairs for
  // "lr", "ttl" and "a".
  EXPECT_EQ(URIPool::GetObjectPoolSize(), 1);
  EXPECT_EQ(ListPool::GetObjectPoolSize(), 2);
  EXPECT_EQ(ParamPool::GetObjectPoolSize(), 3);

  CSIPURIParser* again = CSIPURIParser::GetAvailable();
  EXPECT_EQ(again, uri);
  // The reused URI has no lists, rather than two empty ones, since its lists went back to their
  // own pool.
  EXPECT_EQ(Fields::Of(again), (Fields{"", "", "", "", "", kNoList, kNoList}));
  EXPECT_EQ(again->ToString(), "");
  EXPECT_EQ(again->GetMessageDataStatus(), 0);
  // Lists taken back from the pool are set up for the URI again.
  ASSERT_EQ(again->Parse("sip:h;b=2;a=1?y=2&x=1"), SIP_ERR_SUCCESS);
  EXPECT_EQ(again->ToString(), "sip:h;a=1;b=2?x=1&y=2");
  // The count is still two, so this parse used the lists given back earlier instead of allocating
  // more.
  EXPECT_EQ(ListPool::GetObjectAllocatedSize(), 2);
  again->Release();
}

TEST_F(URITest, EmptyPoolsGiveTheirCodes) {
  // The URI and the spare list are taken while objects can still be had; inside the dry block such
  // requests give null.
  CSIPURIParser* uri = CSIPURIParser::GetAvailable();
  CSIPParamListParser* sentinel = CSIPParamListParser::GetAvailable();
  {
    testsupport::PoolsRunDry dry(0);
    EXPECT_EQ(CSIPURIParser::GetAvailable(), nullptr);
    EXPECT_EQ(uri->Copy(), nullptr);
    CSIPParamListParser* list = sentinel;  // a failed query sets it to NULL
    EXPECT_EQ(uri->QuerySIPURIParameters(&list), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(uri->QuerySIPURIHeaders(&list), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
    // Without text holders user, password and port stay absent.
    EXPECT_EQ(uri->Parse("sip:u:p@h:1"), SIP_ERR_SUCCESS);
    // User, password and port each need an object to hold their text, while scheme and host do
    // not. The parse reports success all the same, so the code does not show that these three were
    // lost.
    EXPECT_EQ(uri->ToString(), "sip:h");
    // Without a parameter list the parts before it are stored.
    EXPECT_EQ(uri->Parse("sips:h2;a=1?x=1"), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
    // Reading stops at the list that could not be made, so the headers after it are not stored
    // either.
    EXPECT_EQ(Fields::Of(uri), (Fields{"sips", "", "", "h2", "", kNoList, kNoList}));
  }
  {
    // The parameter list and its pair, then no header list.
    testsupport::PoolsRunDry dry(2);
    // "a=1" uses up both objects, one for the list and one for its pair. The header list is the
    // third request and fails.
    EXPECT_EQ(uri->Parse("sip:h3;a=1?x=1"), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
  }
  // The parts read before the failure are kept, so after an error code the URI can hold a mix of
  // new and missing parts.
  EXPECT_EQ(Fields::Of(uri), (Fields{"sip", "", "", "h3", "", "a=1", kNoList}));
  sentinel->Release();
  uri->Release();
}

}  // namespace
