// Parse handed the text of one of its own object's fields (Parse(GetX())):
// it must read that text as it was, exactly as it reads a copy of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CSIPAuthorizationParser.h"
#include "CSIPCSeqParser.h"
#include "CSIPCallIDParser.h"
#include "CSIPContentDispositionParser.h"
#include "CSIPContentTypeParser.h"
#include "CSIPEncodingParser.h"
#include "CSIPInfoParser.h"
#include "CSIPLanguageParser.h"
#include "CSIPParamListParser.h"
#include "CSIPProxyAuthenticateParser.h"
#include "CSIPProxyAuthorizationParser.h"
#include "CSIPURIParser.h"
#include "CSIPViaParmParser.h"
#include "CSIPWWWAuthenticateParser.h"

namespace {

using namespace SIPParserFW;

// One field of one parser class. The functions hide the concrete class behind ASIPParser, so a
// single loop can run classes whose setters and getters have different names.
struct OwnTextCase {
  const char* name;
  // Called twice per case, for two separate objects of the same class.
  std::function<ASIPParser*()> make;
  // Stores `text` in one field and parses that field's own text.
  std::function<long(ASIPParser*, const std::string& text, bool own)> setAndParse;
  // A complete value for the whole parser, not just for the field, since Parse reads all of it and
  // must succeed.
  const char* text;
};

// `Setter` stores the text, `Getter` hands back the field by reference.
#define OWN(Class, Setter, Getter, text)                                                 \
  OwnTextCase {                                                                          \
#Class "::" #Getter, [] { return static_cast<ASIPParser*>(Class::GetAvailable()); },   \
        [](ASIPParser* p, const std::string& t, bool own) {                                \
          Class* object = static_cast<Class*>(p);                                          \
          object->Setter(t);                                                               \
          return own ? object->Parse(object->Getter()) : object->Parse(std::string(t));    \
        },                                                                                 \
        text \
  }

// Each text ends up in a field that Parse itself fills in. With "1 BYE" stored as the CSeq method,
// Parse reads the text out of the method field and has to put "BYE" into that same field; were it
// to write there before it had finished reading, the rest of the text would be lost. Classes with
// several fields have a row for each of several of them, because the fields are filled at
// different points of the parse.
const OwnTextCase kCases[] = {
    OWN(CSIPCallIDParser, SetCallID, GetCallID, "abc@host.example"),
    OWN(CSIPCSeqParser, SetNumber, GetNumber, "4711 INVITE"),
    OWN(CSIPCSeqParser, SetMethod, GetMethod, "1 BYE"),
    OWN(CSIPAuthorizationParser, SetAuthorizationType, GetAuthorizationType, "Digest username=\"a\", realm=\"r\""),
    OWN(CSIPProxyAuthorizationParser, SetAuthorizationType, GetAuthorizationType, "Digest nonce=\"n\", x=1"),
    OWN(CSIPWWWAuthenticateParser, SetWWWAuthenticateType, GetWWWAuthenticateType, "Digest realm=\"r\", stale=x"),
    OWN(CSIPProxyAuthenticateParser, SetWWWAuthenticateType, GetWWWAuthenticateType, "Digest realm=\"r\", a=b"),
    OWN(CSIPContentTypeParser, SetMediaType, GetMediaType, "application/sdp;charset=utf-8"),
    OWN(CSIPContentTypeParser, SetMediaSubType, GetMediaSubType, "text/plain;a=b"),
    OWN(CSIPEncodingParser, SetCoding, GetCoding, "gzip;q=0.5"),
    OWN(CSIPLanguageParser, SetLanguageRange, GetLanguageRange, "en-gb;q=0.8"),
    OWN(CSIPContentDispositionParser, SetDispositionType, GetDispositionType, "session;handling=optional"),
    OWN(CSIPInfoParser, SetAbsoluteURI, GetAbsoluteURI, "<http://www.example.com/a.png>;purpose=icon"),
    OWN(CSIPViaParmParser, SetProtocolName, GetProtocolName, "SIP/2.0/UDP h.example:5060;branch=z9hG4bK1"),
    OWN(CSIPViaParmParser, SetProtocolVersion, GetProtocolVersion, "SIP/2.0/TCP h.example;rport"),
    OWN(CSIPViaParmParser, SetTransport, GetTransport, "SIP/2.0/TLS h.example;received=192.0.2.1"),
    OWN(CSIPViaParmParser, SetHost, GetHost, "SIP/2.0/UDP h.example;branch=z9hG4bK2"),
    OWN(CSIPURIParser, SetHostName, GetHostName, "sip:alice@atlanta.example.com;transport=tcp"),
    OWN(CSIPURIParser, SetScheme, GetScheme, "sips:bob@biloxi.example.com:5061"),
};

#undef OWN

// Both objects first get the same text through the same setter, so they differ only in whether
// Parse receives the field itself or a separate string. Any difference in code or written text
// therefore comes from reading a field while it is being overwritten.
TEST(ParseOwnTextTest, ParseOfAFieldsOwnTextReadsItAsACopy) {
  for (const OwnTextCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ASIPParser* own = c.make();
    ASIPParser* copy = c.make();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(copy, nullptr);
    const long ownCode = c.setAndParse(own, c.text, true);
    EXPECT_EQ(ownCode, c.setAndParse(copy, c.text, false));
    // Without this, two parses failing in the same way would pass as equal.
    EXPECT_EQ(ownCode, 0);
    EXPECT_EQ(own->ToString(), copy->ToString());
    own->Release();
    copy->Release();
  }
}

// Stands apart from the table because this Parse also takes the delimiters. The stored delimiter
// "a=1;b" is itself the text to parse: split at ";" and then at "=", it gives a with value 1 and b
// without a value, and these are written joined by "; ".
TEST(ParseOwnTextTest, ParameterListParsesItsOwnDelimiterText) {
  CSIPParamListParser* own = CSIPParamListParser::GetAvailable();
  own->SetParametersDelimiter("a=1;b");
  EXPECT_EQ(own->Parse(own->GetParametersDelimiter(), ";", "="), 0);
  EXPECT_EQ(own->ToString(), "a=1; b");
  own->Release();
}

}  // namespace
