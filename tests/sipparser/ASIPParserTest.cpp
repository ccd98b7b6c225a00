// The header table and the quoted-item helper of the parser base.
#include "ASIPParser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <type_traits>
#include <vector>

#include "CSIPCSeqParser.h"

namespace {

using namespace SIPParserFW;

// Expected names of one header row. An empty `compact` means the header has no short form.
struct HeaderRow {
  _EnumSIPHeaderType row;
  const char* lower;
  const char* canonical;
  const char* compact;
};

// A selection that includes names whose capitals follow no simple rule, such as Call-ID, CSeq and
// WWW-Authenticate. It also holds ten rows with a compact form, and the closing row,
// SIP_HEADER_NONE, whose names are all empty.
const HeaderRow kRows[] = {
    {SIP_HEADER_ACCEPT, "accept", "Accept", ""},
    {SIP_HEADER_CALL_ID, "call-id", "Call-ID", "i"},
    {SIP_HEADER_CONTACT, "contact", "Contact", "m"},
    {SIP_HEADER_CONTENT_ENCODING, "content-encoding", "Content-Encoding", "e"},
    {SIP_HEADER_CONTENT_LENGTH, "content-length", "Content-Length", "l"},
    {SIP_HEADER_CONTENT_TYPE, "content-type", "Content-Type", "c"},
    {SIP_HEADER_CSEQ, "cseq", "CSeq", ""},
    {SIP_HEADER_FROM, "from", "From", "f"},
    {SIP_HEADER_MIN_EXPIRES, "min-expires", "Min-Expires", ""},
    {SIP_HEADER_MIME_VERSION, "mime-version", "Mime-Version", ""},
    {SIP_HEADER_SUBJECT, "subject", "Subject", "s"},
    {SIP_HEADER_SUPPORTED, "supported", "Supported", "k"},
    {SIP_HEADER_TO, "to", "To", "t"},
    {SIP_HEADER_UNSUPPORTED, "unsupported", "Unsupported", ""},
    {SIP_HEADER_VIA, "via", "Via", "v"},
    {SIP_HEADER_WWW_AUTHENTICATE, "www-authenticate", "WWW-Authenticate", ""},
    {SIP_HEADER_NONE, "", "", ""},
};

// The getters return C strings, so the contents are compared and not the pointers.
TEST(HeaderTableTest, RowsGiveTheirNamesInEveryStyle) {
  for (const HeaderRow& r : kRows) {
    SCOPED_TRACE(r.canonical);
    EXPECT_STREQ(ASIPParser::GetHeaderLowerName(r.row), r.lower);
    EXPECT_STREQ(ASIPParser::GetHeaderUpperName(r.row), r.canonical);
    EXPECT_STREQ(ASIPParser::GetHeaderShortName(r.row), r.compact);
  }
}

// Walks the rows by number, which relies on the header values running without gaps from 0 up to
// SIP_HEADER_NONE.
TEST(HeaderTableTest, WholeTableIsConsistent) {
  int compactForms = 0;
  for (int row = 0; row < SIP_HEADER_NONE; ++row) {
    std::string lower = ASIPParser::GetHeaderLowerName(static_cast<_EnumSIPHeaderType>(row));
    std::string canonical = ASIPParser::GetHeaderUpperName(static_cast<_EnumSIPHeaderType>(row));
    std::string folded;
    // The inner cast matters because tolower is undefined for a negative char value.
    for (char c : canonical) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(lower, folded) << row;
    // A missing short form is an empty string and not a null pointer, so the first character can
    // be read directly.
    if (*ASIPParser::GetHeaderShortName(static_cast<_EnumSIPHeaderType>(row)) != '\0') ++compactForms;
  }
  // The same number as the compact forms listed in kRows. Together the two tests leave no room for
  // a compact form on a row that kRows does not list; a new one has to be added in both places.
  EXPECT_EQ(compactForms, 10);
}

// A fixed underlying type makes every int a valid row value, so the lookups
// below may be handed rows outside the table.
static_assert(std::is_same_v<std::underlying_type_t<_EnumSIPHeaderType>, int>);

// Takes one value below the table and two beyond it, so each getter has to check both bounds
// before it looks up a row.
TEST(HeaderTableTest, RowsOutsideTheTableGiveEmptyNames) {
  for (int row : {-1, 45, 1000}) {
    SCOPED_TRACE(row);
    EXPECT_STREQ(ASIPParser::GetHeaderLowerName(static_cast<_EnumSIPHeaderType>(row)), "");
    EXPECT_STREQ(ASIPParser::GetHeaderUpperName(static_cast<_EnumSIPHeaderType>(row)), "");
    EXPECT_STREQ(ASIPParser::GetHeaderShortName(static_cast<_EnumSIPHeaderType>(row)), "");
  }
}

// GetRuntimeHeaderName answers for whichever row it is given, so a CSeq object can name Call-ID,
// while GetHeaderName gives the object's own header.
TEST(HeaderTableTest, ObjectsNameHeadersCanonically) {
  CSIPCSeqParser* cseq = CSIPCSeqParser::GetAvailable();
  EXPECT_STREQ(cseq->GetRuntimeHeaderName(SIP_HEADER_CALL_ID), "Call-ID");
  EXPECT_STREQ(cseq->GetRuntimeHeaderName(SIP_HEADER_NONE), "");
  EXPECT_EQ(cseq->GetHeaderName(), "CSeq");
  cseq->Release();
}

// Cuts `text` at `delimiter` the way the list parsers do, keeping quoted
// items whole.
std::vector<std::string> QuotedItems(const std::string& text, const std::string& delimiter) {
  // The loop and GetQuotedString share this tokenizer. When a piece ends inside an open quote, the
  // helper draws the following pieces from it, and the loop carries on behind them: in a,"b,c",d
  // the piece "b is completed to "b,c" and the next turn yields d.
  CoreFW::FWTokenizer tokenizer(text, delimiter);
  std::vector<std::string> out;
  std::string piece;
  while (tokenizer.Next(piece, delimiter)) out.push_back(ASIPParser::GetQuotedString(piece, delimiter, &tokenizer));
  return out;
}

// The expected items keep their quotes and backslashes; nothing is unescaped.
struct QuotedCase {
  const char* name;
  const char* text;
  std::vector<std::string> items;
};

// Runs of separators vanish between items but survive inside quotes: a,"b,,c",,d gives three
// items, and the middle one still has both commas.
const QuotedCase kQuoted[] = {
    {"no quotes", "a,b", {"a", "b"}},
    {"quote closed in its piece", "a=\"x\",b", {"a=\"x\"", "b"}},
    {"one comma inside quotes", "a,\"b,c\",d", {"a", "\"b,c\"", "d"}},
    {"two commas inside quotes", "a,\"b,c,d\",e", {"a", "\"b,c,d\"", "e"}},
    {"run of commas inside quotes", "a,\"b,,c\",,d", {"a", "\"b,,c\"", "d"}},
    {"escaped quote does not close", "\"a\\\",b\",c", {"\"a\\\",b\"", "c"}},
    {"unclosed quote takes the rest", "a,\"b,c", {"a", "\"b,c"}},
    {"qop list in a challenge",
     "realm=\"r\",qop=\"auth,auth-int\",nonce=\"n\"",
     {"realm=\"r\"", "qop=\"auth,auth-int\"", "nonce=\"n\""}},
};

TEST(GetQuotedStringTest, KeepsQuotedItemsWhole) {
  for (const QuotedCase& c : kQuoted) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuotedItems(c.text, ","), c.items);
  }
}

// With no tokenizer there is no further text to draw from, so a token with an open quote comes
// back as it was passed.
TEST(GetQuotedStringTest, WithoutTokenisingGivesTheToken) {
  EXPECT_EQ(ASIPParser::GetQuotedString("\"open", ",", nullptr), "\"open");
}

}  // namespace
