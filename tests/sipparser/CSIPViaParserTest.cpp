// Via headers: the via-parm element and the comma list of them.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "CPoolObject.h"
#include "CSIPParamListParser.h"
#include "CSIPViaParmParser.h"
#include "CSIPViaParser.h"
#include "SIPParserErrorCodes.h"
#include "support/PoolsRunDry.h"

namespace {

using namespace SIPParserFW;
using CoreFW::OBJECT_ALLOCATION_NEW;
using CoreFW::OBJECT_ALLOCATION_POOL;
using testsupport::PoolsRunDry;

// Allocation type and free objects are static per class, so they outlive a single test. The
// fixture switches and empties the four nested classes together (a via holds via-parms, a via-parm
// can hold a list, a list holds pairs), and a test that turns pooling on needs no cleanup of its
// own.
class ViaTest : public ::testing::Test {
 protected:
  static void SetPooling(CoreFW::_EnumObjectAllocationType type) {
    CoreFW::CPoolObject<CSIPViaParser>::SetObjectAllocationType(type);
    CoreFW::CPoolObject<CSIPViaParmParser>::SetObjectAllocationType(type);
    CoreFW::CPoolObject<CSIPParamListParser>::SetObjectAllocationType(type);
    CoreFW::CPoolObject<CSIPParam>::SetObjectAllocationType(type);
  }

  // Also runs when an ASSERT left the test body early. Owners are emptied before what they own, so
  // that lists and pairs which a deleted owner hands back are still freed by the later calls. The
  // switch to NEW comes last and gives the next test its starting mode.
  void TearDown() override {
    CoreFW::CPoolObject<CSIPViaParser>::ReleaseAllocatedObjects();
    CoreFW::CPoolObject<CSIPViaParmParser>::ReleaseAllocatedObjects();
    CoreFW::CPoolObject<CSIPParamListParser>::ReleaseAllocatedObjects();
    CoreFW::CPoolObject<CSIPParam>::ReleaseAllocatedObjects();
    SetPooling(OBJECT_ALLOCATION_NEW);
  }

  // Counts forward from the first element without a bounds check, so index must be below the
  // list's size; callers make sure of that first. The via keeps ownership of the element. The
  // result is null when the element is not a CSIPViaParmParser.
  static CSIPViaParmParser* Element(CSIPViaParser* via, std::size_t index) {
    auto it = via->GetSIPParserList().begin();
    for (std::size_t i = 0; i < index; ++i) ++it;
    return dynamic_cast<CSIPViaParmParser*>(*it);
  }
};

// `params` is the via-params list's own text, nullptr when there is no list.
struct ViaParmCase {
  const char* text;
  long code;
  const char* name;
  const char* version;
  const char* transport;
  const char* host;
  // Empty both for an absent port and for a port that is present with no digits. Just `written`
  // tells them apart: "host" has no colon, "host:" keeps it.
  const char* port;
  // An empty string here differs from nullptr: it stands for a list that exists and holds no pair.
  const char* params;
  const char* written;
};

// The first row shows the order of writing: rport comes before branch in the text, but the list
// writes its pairs by name, so branch leads. Its pairs are joined with "; ", while a bare ";" ties
// the list to the sent-by.
const ViaParmCase kViaParm[] = {
    {"SIP/2.0/UDP pc33:5060;rport;branch=b1", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "pc33", "5060", "branch=b1; rport",
     "SIP/2.0/UDP pc33:5060;branch=b1; rport"},
    {"SIP/2.0/UDP host", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "host", "", nullptr, "SIP/2.0/UDP host"},
    // Only the ends of the part after the second "/" are trimmed: the host
    // keeps the blanks after the one that ends the transport.
    {"SIP/2.0/TCP   host  ", SIP_ERR_SUCCESS, "SIP", "2.0", "TCP", "  host", "", nullptr, "SIP/2.0/TCP   host"},
    {"SIP/2.0/UDP  host", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", " host", "", nullptr, "SIP/2.0/UDP  host"},
    {"SIP/2.0/UDP host ;branch=b1", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "host", "", "branch=b1",
     "SIP/2.0/UDP host;branch=b1"},
    // Tabs count as blanks at both ends of that part, as at a line's ends.
    {"SIP/2.0/UDP h\t;branch=z9hG4bK1", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "h", "", "branch=z9hG4bK1",
     "SIP/2.0/UDP h;branch=z9hG4bK1"},
    {"SIP/2.0/UDP h:5060 \t ;branch=b1", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "h", "5060", "branch=b1",
     "SIP/2.0/UDP h:5060;branch=b1"},
    {"SIP/2.0/\tUDP h\t", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "h", "", nullptr, "SIP/2.0/UDP h"},
    {"SIP /2.0/UDP h", SIP_ERR_SUCCESS, "SIP ", "2.0", "UDP", "h", "", nullptr, "SIP /2.0/UDP h"},
    {"sip/2.0/UDP/x Host:abc", SIP_ERR_SUCCESS, "sip", "2.0", "UDP/x", "Host", "abc", nullptr,
     "sip/2.0/UDP/x Host:abc"},
    {"SIP/2.0/UDP host:", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "host", "", nullptr, "SIP/2.0/UDP host:"},
    {"SIP/2.0/UDP a:1:2", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "a", "1:2", nullptr, "SIP/2.0/UDP a:1:2"},
    // A bracketed IPv6 reference keeps its colons; the port follows the "]".
    {"SIP/2.0/UDP [2001:db8::1]:5060;branch=z9", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "[2001:db8::1]", "5060",
     "branch=z9", "SIP/2.0/UDP [2001:db8::1]:5060;branch=z9"},
    {"SIP/2.0/TLS [::1]", SIP_ERR_SUCCESS, "SIP", "2.0", "TLS", "[::1]", "", nullptr, "SIP/2.0/TLS [::1]"},
    {"SIP/2.0/TLS [::1]x:5", SIP_ERR_SUCCESS, "SIP", "2.0", "TLS", "[::1]x:5", "", nullptr, "SIP/2.0/TLS [::1]x:5"},
    {"SIP/2.0/TLS [::1", SIP_ERR_SUCCESS, "SIP", "2.0", "TLS", "[", ":1", nullptr, "SIP/2.0/TLS [::1"},
    {"SIP/2.0/TLS []:7", SIP_ERR_SUCCESS, "SIP", "2.0", "TLS", "[]", "7", nullptr, "SIP/2.0/TLS []:7"},
    // Failures before the sent-by store nothing.
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", "", "", "", "", nullptr, "// "},
    {"SIP/2.0/UDP", SIP_PARSE_ERR_INVALID_VIA_PARM, "", "", "", "", "", nullptr, "// "},
    {"SIP/2.0/UDP ", SIP_PARSE_ERR_INVALID_VIA_PARM, "", "", "", "", "", nullptr, "// "},
    {"SIP/2.0/UDP\thost", SIP_PARSE_ERR_INVALID_VIA_PARM, "", "", "", "", "", nullptr, "// "},
    {"SIP/2.0/UDP \t;", SIP_PARSE_ERR_INVALID_VIA_PARM, "", "", "", "", "", nullptr, "// "},
    {"SIP/2.0/UDP\t \t", SIP_PARSE_ERR_INVALID_VIA_PARM, "", "", "", "", "", nullptr, "// "},
    {"SIP/2.0", SIP_PARSE_ERR_INVALID_VIA_PARM, "", "", "", "", "", nullptr, "// "},
    {"SIP/2.0;x/UDP h", SIP_PARSE_ERR_INVALID_VIA_PARM, "", "", "", "", "", nullptr, "// "},
    {"/2.0", SIP_PARSE_ERR_INVALID_VIA_PARM, "", "", "", "", "", nullptr, "// "},
    {"/2.0/UDP h", SIP_PARSE_ERR_PROTOCOL_NAME_NOT_DEFINED, "", "", "", "", "", nullptr, "// "},
    {"SIP//UDP h", SIP_PARSE_ERR_PROTOCOL_VERSION_NOT_DEFINED, "", "", "", "", "", nullptr, "// "},
    // The port is stored before the host is found missing.
    {"SIP/2.0/UDP :5060", SIP_PARSE_ERR_HOST_NOT_DEFINED, "", "", "", "", "5060", nullptr, "// :5060"},
    // An empty parameter item at the end is skipped like one in the middle.
    {"SIP/2.0/UDP host;", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "host", "", nullptr, "SIP/2.0/UDP host"},
    {"SIP/2.0/UDP host;branch=b1;", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "host", "", "branch=b1",
     "SIP/2.0/UDP host;branch=b1"},
    // A blank-only parameter item makes an empty list, which writes no ";".
    {"SIP/2.0/UDP host; ", SIP_ERR_SUCCESS, "SIP", "2.0", "UDP", "host", "", "", "SIP/2.0/UDP host"},
};

// Each row runs with both allocation modes. In the pooled pass an object released by one row can
// serve the next, so a field that survives the release would break the following row.
TEST_F(ViaTest, ViaParmFieldsStateAfterFailureAndWrittenText) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SetPooling(type);
    for (const ViaParmCase& c : kViaParm) {
      SCOPED_TRACE(std::string("\"") + c.text + "\"" + (type == OBJECT_ALLOCATION_POOL ? " (pooled)" : ""));
      CSIPViaParmParser* parm = CSIPViaParmParser::GetAvailable();
      ASSERT_NE(parm, nullptr);
      EXPECT_EQ(parm->Parse(c.text), c.code);
      EXPECT_EQ(parm->GetProtocolName(), c.name);
      EXPECT_EQ(parm->GetProtocolVersion(), c.version);
      EXPECT_EQ(parm->GetTransport(), c.transport);
      EXPECT_EQ(parm->GetHost(), c.host);
      EXPECT_EQ(parm->GetPort(), c.port);
      CSIPParamListParser* params = parm->GetSIPViaParmParameters();
      // No list, an empty list and a filled list are three different results. A list that is
      // missing against expectation is reported without a dereference, and the loop goes on to
      // release the element.
      if (c.params == nullptr) {
        EXPECT_EQ(params, nullptr);
      } else if (params != nullptr) {
        EXPECT_EQ(params->ToString(), c.params);
      } else {
        ADD_FAILURE() << "no via-params list";
      }
      EXPECT_EQ(parm->ToString(), c.written);
      EXPECT_EQ(parm->GetHeaderName(), "");
      parm->Release();
    }
  }
}

TEST_F(ViaTest, BranchAndFlagsAreFoundInTheViaParams) {
  CSIPViaParmParser* parm = CSIPViaParmParser::GetAvailable();
  ASSERT_EQ(parm->Parse("SIP/2.0/UDP pc33:5060;rport;branch=z9hG4bK77;received=192.0.2.4"), SIP_ERR_SUCCESS);
  CSIPParamListParser* params = parm->GetSIPViaParmParameters();
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->GetParamListSize(), 3);
  EXPECT_EQ(params->GetParameterValue("branch"), "z9hG4bK77");
  EXPECT_EQ(params->GetParameterValue("received"), "192.0.2.4");
  EXPECT_EQ(params->GetParameterValue("rport"), "rport");  // a flag holds its own name
  EXPECT_EQ(params->GetParameterValue("maddr"), "");
  parm->Release();
}

// Parse works on top of what the object already holds, so reuse without a release mixes old and
// new values. The steps below depend on each other; each expected text includes what earlier
// parses left.
TEST_F(ViaTest, ReparseReplacesFieldsKeepsAbsentPortAndAddsParams) {
  CSIPViaParmParser* parm = CSIPViaParmParser::GetAvailable();
  ASSERT_EQ(parm->Parse("SIP/2.0/UDP a:1;branch=x"), SIP_ERR_SUCCESS);
  ASSERT_EQ(parm->Parse("SIP/3.0/TCP b;branch=y;rport"), SIP_ERR_SUCCESS);
  // Name, version, transport and host come from the second text. It has no port, so 1 stays;
  // branch is already in the list, so x stays and y is dropped; rport is new and is added.
  EXPECT_EQ(parm->ToString(), "SIP/3.0/TCP b:1;branch=x; rport");

  // Failing texts leave what is held, except the port of a host-less sent-by.
  EXPECT_EQ(parm->Parse("SIP/2.0/UDP"), SIP_PARSE_ERR_INVALID_VIA_PARM);
  EXPECT_EQ(parm->Parse("SIP//UDP c:3"), SIP_PARSE_ERR_PROTOCOL_VERSION_NOT_DEFINED);
  EXPECT_EQ(parm->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  EXPECT_EQ(parm->ToString(), "SIP/3.0/TCP b:1;branch=x; rport");
  // Port 9 is stored, then the missing host ends the parse before name, version and transport are
  // replaced. The result mixes 9 with the old SIP/3.0/TCP b.
  EXPECT_EQ(parm->Parse("SIP/2.0/UDP :9"), SIP_PARSE_ERR_HOST_NOT_DEFINED);
  EXPECT_EQ(parm->ToString(), "SIP/3.0/TCP b:9;branch=x; rport");
  // A colon with nothing after it sets an empty port, which replaces 9. A text without a colon, as
  // in the second parse above, would have kept it.
  EXPECT_EQ(parm->Parse("SIP/2.0/SCTP d:"), SIP_ERR_SUCCESS);
  EXPECT_EQ(parm->ToString(), "SIP/2.0/SCTP d:;branch=x; rport");
  parm->Release();
}

TEST_F(ViaTest, ViaParmBuiltThroughTheApiWritesItsParams) {
  CSIPViaParmParser* parm = CSIPViaParmParser::GetAvailable();
  parm->SetProtocolName("SIP");
  parm->SetProtocolVersion("2.0");
  parm->SetTransport("UDP");
  parm->SetHost("192.0.2.1");
  EXPECT_EQ(parm->ToString(), "SIP/2.0/UDP 192.0.2.1");
  parm->SetPortA("");
  EXPECT_EQ(parm->ToString(), "SIP/2.0/UDP 192.0.2.1:");
  parm->SetPortA("5070");

  // A marker that is no list's address: the call must overwrite it before params is used below.
  CSIPParamListParser* params = reinterpret_cast<CSIPParamListParser*>(1);
  // Creates the list on the first call, since neither Parse nor a setter has made one here. The
  // via-parm owns it, so the test does not release it.
  ASSERT_EQ(parm->QuerySIPViaParmParameters(&params), SIP_ERR_SUCCESS);
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(parm->ToString(), "SIP/2.0/UDP 192.0.2.1:5070");  // an empty list writes nothing
  ASSERT_EQ(params->AddParameter("branch", "z9hG4bKa"), SIP_ERR_SUCCESS);
  ASSERT_EQ(params->AddParameter("ttl", "16"), SIP_ERR_SUCCESS);
  EXPECT_EQ(parm->ToString(), "SIP/2.0/UDP 192.0.2.1:5070;branch=z9hG4bKa; ttl=16");

  CSIPParamListParser* again = nullptr;
  ASSERT_EQ(parm->QuerySIPViaParmParameters(&again), SIP_ERR_SUCCESS);
  EXPECT_EQ(again, params);
  EXPECT_EQ(parm->GetSIPViaParmParameters(), params);
  parm->Release();
}

// Each copy is read after its source was released, in two cases after the source was changed as
// well. A shared field, list or element would then show the new values or the state of a released
// object.
TEST_F(ViaTest, CopiesAreDeepAndIndependent) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SCOPED_TRACE(type);
    SetPooling(type);
    CSIPViaParmParser* parm = CSIPViaParmParser::GetAvailable();
    ASSERT_EQ(parm->Parse("SIP/2.0/UDP h:5060;branch=b1"), SIP_ERR_SUCCESS);
    auto* copy = dynamic_cast<CSIPViaParmParser*>(parm->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetSIPViaParmParameters(), parm->GetSIPViaParmParameters());
    parm->SetHost("other");
    parm->SetPortA("1");
    parm->GetSIPViaParmParameters()->AddParameter("ttl", "1");
    parm->Release();
    EXPECT_EQ(copy->ToString(), "SIP/2.0/UDP h:5060;branch=b1");

    // What the source lacks, the copy lacks too.
    CSIPViaParmParser* bare = CSIPViaParmParser::GetAvailable();
    // An absent port must not turn into an empty one in the copy, which would write "h:", and an
    // absent list must not turn into an empty one.
    ASSERT_EQ(bare->Parse("SIP/2.0/UDP h"), SIP_ERR_SUCCESS);
    auto* bareCopy = dynamic_cast<CSIPViaParmParser*>(bare->Copy());
    ASSERT_NE(bareCopy, nullptr);
    EXPECT_EQ(bareCopy->ToString(), "SIP/2.0/UDP h");
    EXPECT_EQ(bareCopy->GetSIPViaParmParameters(), nullptr);
    bare->Release();
    bareCopy->Release();

    CSIPViaParser* via = CSIPViaParser::GetAvailable();
    ASSERT_EQ(via->Parse("SIP/2.0/UDP a;branch=1,SIP/2.0/TCP b:7"), SIP_ERR_SUCCESS);
    // The output format is part of what is copied: viaCopy is not given the flag itself, yet
    // writes one header per element.
    via->SetCreateStringInMultipleHeaderFormat(true);
    ASIPParserListParser* viaCopy = via->Copy();
    ASSERT_NE(viaCopy, nullptr);
    EXPECT_NE(dynamic_cast<CSIPViaParser*>(viaCopy), nullptr);
    // The host changes inside the element, not in the list, so this catches a copy that has its
    // own list but shares the elements.
    Element(via, 0)->SetHost("changed");
    via->Release();
    EXPECT_EQ(viaCopy->ToString(), "Via: SIP/2.0/UDP a;branch=1\nVia: SIP/2.0/TCP b:7\n");
    viaCopy->Release();
    copy->Release();
  }
}

TEST_F(ViaTest, ViaListOneLineOrOneHeaderPerElement) {
  CSIPViaParser* via = CSIPViaParser::GetAvailable();
  EXPECT_EQ(via->GetHeaderName(), "Via");
  EXPECT_FALSE(via->GetCreateStringInMultipleHeaderFormat());
  EXPECT_EQ(via->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  ASSERT_EQ(via->Parse("SIP/2.0/UDP a, SIP/2.0/TCP b"), SIP_ERR_SUCCESS);
  ASSERT_EQ(via->GetSIPParserList().size(), 2u);
  ASSERT_NE(Element(via, 1), nullptr);
  EXPECT_EQ(Element(via, 1)->GetProtocolName(), "SIP");  // items lose the blanks around them
  EXPECT_EQ(via->ToString(), "SIP/2.0/UDP a, SIP/2.0/TCP b");
  via->SetCreateStringInMultipleHeaderFormat(true);
  EXPECT_EQ(via->ToString(), "Via: SIP/2.0/UDP a\nVia: SIP/2.0/TCP b\n");

  // A second parse appends; a quoted comma stays inside its via-param; a
  // failing element is not kept, those before it are.
  EXPECT_EQ(via->Parse("SIP/2.0/UDP c;x=\"1,2\", SIP/2.0/UDP, SIP/2.0/UDP d"), SIP_PARSE_ERR_INVALID_VIA_PARM);
  // Two from the first parse plus c. The element "SIP/2.0/UDP" has no sent-by and ends the parse,
  // so d is not reached.
  ASSERT_EQ(via->GetSIPParserList().size(), 3u);
  EXPECT_EQ(Element(via, 2)->GetSIPViaParmParameters()->GetParameterValue("x"), "\"1,2\"");
  EXPECT_EQ(via->ToString(), "Via: SIP/2.0/UDP a\nVia: SIP/2.0/TCP b\nVia: SIP/2.0/UDP c;x=\"1,2\"\n");

  // A later quoted string of a via-param keeps its comma too.
  CSIPViaParser* quoted = CSIPViaParser::GetAvailable();
  ASSERT_EQ(quoted->Parse("SIP/2.0/UDP h;a=\"x\";b=\"y,z\""), SIP_ERR_SUCCESS);
  // A splitter that lost track of quotes after "x" would cut at the comma in "y,z" and give two
  // elements.
  ASSERT_EQ(quoted->GetSIPParserList().size(), 1u);
  EXPECT_EQ(Element(quoted, 0)->GetSIPViaParmParameters()->GetParameterValue("b"), "\"y,z\"");
  quoted->Release();
  via->Release();
}

TEST_F(ViaTest, PooledObjectsComeBackEmpty) {
  SetPooling(OBJECT_ALLOCATION_POOL);
  CSIPViaParser* via = CSIPViaParser::GetAvailable();
  ASSERT_EQ(via->Parse("SIP/2.0/UDP a:1;branch=b, SIP/2.0/TCP b:2;rport"), SIP_ERR_SUCCESS);
  via->SetCreateStringInMultipleHeaderFormat(true);
  via->Release();
  // Releasing the via gives back its two elements, and each of those gives back its parameter
  // list.
  EXPECT_EQ(CoreFW::CPoolObject<CSIPViaParmParser>::GetObjectPoolSize(), 2);
  EXPECT_EQ(CoreFW::CPoolObject<CSIPParamListParser>::GetObjectPoolSize(), 2);

  CSIPViaParser* viaAgain = CSIPViaParser::GetAvailable();
  // The pool held this one via, so the same address returns, and the checks below really look at
  // the used object.
  EXPECT_EQ(viaAgain, via);
  EXPECT_EQ(viaAgain->ToString(), "");
  EXPECT_FALSE(viaAgain->GetCreateStringInMultipleHeaderFormat());
  EXPECT_TRUE(viaAgain->GetSIPParserList().empty());

  // Two turns, one for each element that was given back. viaAgain holds the first while the second
  // is taken; releasing it inside the loop could return the same object twice.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    CSIPViaParmParser* parm = CSIPViaParmParser::GetAvailable();
    EXPECT_TRUE(parm->IsPooled());
    EXPECT_EQ(parm->ToString(), "// ");
    EXPECT_EQ(parm->GetSIPViaParmParameters(), nullptr);
    ASSERT_EQ(parm->Parse("SIP/2.0/UDP fresh"), SIP_ERR_SUCCESS);
    EXPECT_EQ(parm->ToString(), "SIP/2.0/UDP fresh");  // no port or params left over
    // The via takes ownership, so parm has no Release here; viaAgain's Release covers both.
    viaAgain->AddSIPParser(parm);
  }
  viaAgain->Release();
}

// The first two objects are taken before the pools run dry, so that the requests made by their own
// methods are the ones that fail. Each PoolsRunDry works for its block, and its number is how many
// requests still succeed.
TEST_F(ViaTest, NoObjectFromThePoolGivesTheNotCreatedCodes) {
  CSIPViaParmParser* parm = CSIPViaParmParser::GetAvailable();
  CSIPViaParser* via = CSIPViaParser::GetAvailable();
  {
    PoolsRunDry dry(0);
    // Both markers are non-null, so the null checks show that a failing query clears its output
    // argument rather than leaving it alone.
    CSIPParamListParser* params = reinterpret_cast<CSIPParamListParser*>(1);
    EXPECT_EQ(parm->QuerySIPViaParmParameters(&params), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
    EXPECT_EQ(params, nullptr);
    ASIPParser* element = reinterpret_cast<ASIPParser*>(1);
    EXPECT_EQ(via->QueryAvailableParser(&element), SIP_PARSE_ERR_SIP_VIA_PARM_PARSER_OBJECT_NOT_CREATED);
    EXPECT_EQ(element, nullptr);
    EXPECT_EQ(via->Parse("SIP/2.0/UDP a"), SIP_PARSE_ERR_SIP_VIA_PARM_PARSER_OBJECT_NOT_CREATED);
    EXPECT_TRUE(via->GetSIPParserList().empty());
  }
  {
    // The port buffer, then no list: the fields before the list are kept.
    PoolsRunDry dry(1);
    EXPECT_EQ(parm->Parse("SIP/2.0/UDP h:5;branch=b"), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
  }
  EXPECT_EQ(parm->ToString(), "SIP/2.0/UDP h:5");
  EXPECT_EQ(parm->GetSIPViaParmParameters(), nullptr);
  parm->Release();

  CSIPViaParmParser* portless = CSIPViaParmParser::GetAvailable();
  {
    // No port buffer: the port stays absent rather than half set.
    PoolsRunDry dry(0);
    EXPECT_EQ(portless->Parse("SIP/2.0/UDP h:5"), SIP_ERR_SUCCESS);
  }
  EXPECT_EQ(portless->ToString(), "SIP/2.0/UDP h");
  portless->Release();
  via->Release();
}

}  // namespace
