// Comma lists of addresses: Contact (with its "*"), Route and Record-Route.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "CMessageData.h"
#include "CPoolObject.h"
#include "CSIPContactParser.h"
#include "CSIPFromParser.h"
#include "CSIPParamListParser.h"
#include "CSIPRecordRouteParser.h"
#include "CSIPRouteParser.h"
#include "CSIPURIParser.h"
#include "SIPParserErrorCodes.h"
#include "support/PoolSet.h"
#include "support/PoolsRunDry.h"

namespace {

using namespace SIPParserFW;
using CoreFW::OBJECT_ALLOCATION_NEW;
using CoreFW::OBJECT_ALLOCATION_POOL;
using testsupport::PoolsRunDry;

using Pools = PoolSet<CSIPContactParser, CSIPRouteParser, CSIPRecordRouteParser, CSIPFromParser, CSIPURIParser,
                      CSIPParamListParser, CSIPParam, CoreFW::CMessageData>;

// Allocation mode and pool contents are shared by the whole process, so a test that switches to
// pooled objects would change what later tests see. TearDown undoes both, and gtest runs it even
// when an ASSERT ends the test body early.
class NameAddrListFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    Pools::ReleaseAllocatedObjects();
    Pools::SetObjectAllocationType(OBJECT_ALLOCATION_NEW);
  }

  // Steps an iterator from the front with no bounds check, so callers must have confirmed that
  // index is below the list's size. Gives nullptr when the element is of another type than
  // CSIPFromParser, which is the type expected of elements in all three lists.
  static CSIPFromParser* Element(const ASIPParserListParser* list, std::size_t index) {
    auto it = list->GetSIPParserList().begin();
    for (std::size_t i = 0; i < index; ++i) ++it;
    return dynamic_cast<CSIPFromParser*>(*it);
  }
};

// What the three lists share.
template <class List>
class NameAddrListTest : public NameAddrListFixture {};

using NameAddrLists = ::testing::Types<CSIPContactParser, CSIPRouteParser, CSIPRecordRouteParser>;
// Each TYPED_TEST below runs once per list type, so an expectation written there must hold for
// Contact, Route and Record-Route alike. Behaviour of one type, such as the star, belongs in a
// TEST_F further down.
TYPED_TEST_SUITE(NameAddrListTest, NameAddrLists);

// `rewritten` is what the written text gives when parsed and written once
// more; nullptr when that is the written text again.
struct ListCase {
  const char* text;
  // The result of parsing text, successful or not.
  long code;
  // Elements left in the list after the parse, which can be above zero for a failing row:
  // "<sip:a@h>, <sip:b@h" fails on its second address and still keeps the first.
  std::size_t elements;
  const char* written;
  const char* rewritten;
};

// Written text is normalised, not echoed. Elements are joined by ", " whatever stood between them,
// and parameters may change places: ";q=0.5;expires=60" is read and comes out as ";expires=60;
// q=0.5". A lone trailing semicolon is dropped, and so is an empty element between two commas.
const ListCase kList[] = {
    {"<sip:a@h>", SIP_ERR_SUCCESS, 1, "<sip:a@h>", nullptr},
    // The blanks after a comma are no display name of the next element, so
    // writing and parsing again gives the same text.
    {"<sip:a@h>;q=0.7, <sip:b@h>", SIP_ERR_SUCCESS, 2, "<sip:a@h>;q=0.7, <sip:b@h>", nullptr},
    {"<sip:a@h>,<sip:b@h;lr>", SIP_ERR_SUCCESS, 2, "<sip:a@h>, <sip:b@h;lr>", nullptr},
    {"\"Alice\" <sip:alice@pc33.example.com>;methods=\"INVITE,BYE\", <sip:b@h>", SIP_ERR_SUCCESS, 2,
     "\"Alice\" <sip:alice@pc33.example.com>;methods=\"INVITE,BYE\", <sip:b@h>", nullptr},
    // A comma inside the brackets is the URI's.
    {"<sip:a@h;x=1,2>;q=1,<sip:b@h>", SIP_ERR_SUCCESS, 2, "<sip:a@h;x=1,2>;q=1, <sip:b@h>", nullptr},
    {"<sip:a@h>;q=0.5;expires=60", SIP_ERR_SUCCESS, 1, "<sip:a@h>;expires=60; q=0.5", nullptr},
    // Bare URI elements are trimmed, so the blank after a comma goes.
    {"sips:a@h, sips:b@h", SIP_ERR_SUCCESS, 2, "sips:a@h, sips:b@h", nullptr},
    {"sip:a@h;expires=5 ,\tsip:b@h", SIP_ERR_SUCCESS, 2, "sip:a@h;expires=5, sip:b@h", nullptr},
    // A comma or bracket inside quotes stays in its element.
    {"\"Lee, Ann\" <sip:a@h>", SIP_ERR_SUCCESS, 1, "\"Lee, Ann\" <sip:a@h>", nullptr},
    {"<sip:a@h>;+sip.instance=\"<urn:uuid:x,y>\"", SIP_ERR_SUCCESS, 1, "<sip:a@h>;+sip.instance=\"<urn:uuid:x,y>\"",
     nullptr},
    {"<sip:a@h>,,<sip:b@h>", SIP_ERR_SUCCESS, 2, "<sip:a@h>, <sip:b@h>", nullptr},
    // Quoted and bracketed elements keep every byte of the text they span.
    {"\"a,,b\" <sip:x@y>, <sip:u,,v@h;p=\"c,,d\">", SIP_ERR_SUCCESS, 2, "\"a,,b\" <sip:x@y>, <sip:u,,v@h;p=\"c,,d\">",
     nullptr},
    // The first failing element ends the parse; those before it stay.
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, 0, "", nullptr},
    {"<sip:a@h>, <sip:b@h", SIP_PARSE_ERR_INVALID_SIP_URI, 1, "<sip:a@h>", nullptr},
    {"<sip:a@h>, \"x\" <>, <sip:c@h>", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, 1, "<sip:a@h>", nullptr},
    {"<sip:a@h>;", SIP_ERR_SUCCESS, 1, "<sip:a@h>", nullptr},
    // Commas and blanks alone hold no element.
    {",", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, 0, "", nullptr},
    {" , ,, ", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, 0, "", nullptr},
};

// Runs each row with plain and with pooled objects. A row is parsed and written, and where it
// succeeds the written text goes through a second list, to show that writing has settled and does
// not keep changing.
TYPED_TEST(NameAddrListTest, ElementsWrittenTextAndRoundTrip) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    Pools::SetObjectAllocationType(type);
    for (const ListCase& c : kList) {
      SCOPED_TRACE(std::string("'") + c.text + "'" + (type == OBJECT_ALLOCATION_POOL ? " (pooled)" : ""));
      // A fresh list per row is needed because Parse adds to what a list already holds.
      TypeParam* list = TypeParam::GetAvailable();
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->Parse(c.text), c.code);
      // This has to be an ASSERT: the loop below walks c.elements steps through the list and would
      // run past its end if the list were shorter.
      ASSERT_EQ(list->GetSIPParserList().size(), c.elements);
      for (std::size_t i = 0; i < c.elements; ++i) EXPECT_NE(this->Element(list, i), nullptr);
      EXPECT_EQ(list->ToString(), c.written);

      // Rows that fail are left out, since their written text may be empty, and an empty text
      // gives an error code when parsed.
      if (c.code == SIP_ERR_SUCCESS && c.elements > 0) {
        TypeParam* again = TypeParam::GetAvailable();
        EXPECT_EQ(again->Parse(c.written), SIP_ERR_SUCCESS);
        EXPECT_EQ(again->ToString(), c.rewritten == nullptr ? c.written : c.rewritten);
        again->Release();
      }
      list->Release();
    }
  }
}

// Broken quotes, brackets and stars. The first half only asks that nothing throws and that a copy
// writes the same text as its source, even after a parse that stopped midway; the second half pins
// some codes.
TYPED_TEST(NameAddrListTest, OddTextsGiveACodeAndNeverThrow) {
  const char* const texts[] = {
      "\"<\"", "\">\" <sip:a@h>", "\"a<b\" <sip:x@h>", "<", ">", "<>", "\"", "<,>", "\"a,<\" <sip:a@h>, >", "*,*"};
  for (const char* text : texts) {
    SCOPED_TRACE(std::string("'") + text + "'");
    TypeParam* list = TypeParam::GetAvailable();
    // The code is ignored on purpose, as some of these texts parse and others do not.
    EXPECT_NO_THROW(list->Parse(text));
    std::string written;
    EXPECT_NO_THROW(written = list->ToString());
    ASIPParserListParser* copy = list->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ToString(), written);
    copy->Release();
    list->Release();
  }
  // The ones that hold an address parse it; the others give a code.
  TypeParam* list = TypeParam::GetAvailable();
  // From here one list takes three parses in a row. Brackets inside quotes do not count as
  // brackets, so this text splits at its one comma into two elements.
  EXPECT_EQ(list->Parse("\">\" <sip:a@h>, \"a<b\" <sip:x@h>"), SIP_ERR_SUCCESS);
  EXPECT_EQ(list->ToString(), "\">\" <sip:a@h>, \"a<b\" <sip:x@h>");
  // The comma inside the brackets is the URI's, which has no scheme.
  EXPECT_EQ(list->Parse("<,>"), SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND);
  // The quoted "<" opens no bracket, so the comma after <sip:b@h> still separates. The first
  // element is stored, then the lone ">" fails.
  EXPECT_EQ(list->Parse("\"a,<\" <sip:b@h>, >"), SIP_PARSE_ERR_INVALID_SIP_URI);
  // The sum over the three parses: 2 from the first, 0 from "<,>", 1 from the last. Failing parses
  // neither clear the list nor undo the elements they added.
  EXPECT_EQ(list->GetSIPParserList().size(), 3u);
  list->Release();
}

// In this format each element gets its own line, with the header name in front and a bare "\n"
// behind, and no comma is written.
TYPED_TEST(NameAddrListTest, OneHeaderLinePerElementOnRequest) {
  TypeParam* list = TypeParam::GetAvailable();
  ASSERT_EQ(list->Parse("<sip:a@h>;lr, sip:b@h"), SIP_ERR_SUCCESS);
  list->SetCreateStringInMultipleHeaderFormat(true);
  const std::string name = list->GetHeaderName();
  EXPECT_EQ(list->ToString(), name + ": <sip:a@h>;lr\n" + name + ": sip:b@h\n");
  list->Release();
}

TYPED_TEST(NameAddrListTest, CopiesAreDeepAndPooledListsComeBackEmpty) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SCOPED_TRACE(type);
    Pools::SetObjectAllocationType(type);
    TypeParam* list = TypeParam::GetAvailable();
    ASSERT_EQ(list->Parse("\"A\" <sip:a@h>;tag=1, sip:b@h"), SIP_ERR_SUCCESS);
    // Copy returns the list base type; the cast also shows that the copy is of the same concrete
    // class as its source.
    TypeParam* copy = dynamic_cast<TypeParam*>(list->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(this->Element(copy, 0), this->Element(list, 0));
    this->Element(list, 0)->SetDisplayName("changed ");
    // The source is changed and then released before the copy is read, so a copy that shared
    // elements with it would show up here.
    list->Release();
    EXPECT_EQ(copy->ToString(), "\"A\" <sip:a@h>;tag=1, sip:b@h");
    // In the pooled pass the source gave back two elements and this release gives back two more,
    // which makes the 4 expected below. Elements of the first pass are not pooled and add nothing.
    copy->Release();
  }
  // Both lists' elements are back in their pool.
  EXPECT_EQ(CoreFW::CPoolObject<CSIPFromParser>::GetObjectPoolSize(), 4);
  // The loop ended in pooled mode, so this object comes from the pool and must carry nothing over
  // from its earlier use.
  TypeParam* again = TypeParam::GetAvailable();
  EXPECT_TRUE(again->IsPooled());
  EXPECT_TRUE(again->GetSIPParserList().empty());
  EXPECT_EQ(again->ToString(), "");
  again->Release();
}

TYPED_TEST(NameAddrListTest, NoElementFromThePoolGivesTheFromCode) {
  TypeParam* list = TypeParam::GetAvailable();
  // The list has to be taken before this line, because from here to the end of the scope no pool
  // allocation succeeds.
  PoolsRunDry dry(0);
  // A non-null marker that is not dereferenced. It lets the check below tell a call that sets the
  // pointer to null on failure from one that leaves it alone.
  ASIPParser* element = reinterpret_cast<ASIPParser*>(1);
  EXPECT_EQ(list->QueryAvailableParser(&element), SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED);
  EXPECT_EQ(element, nullptr);
  EXPECT_EQ(list->Parse("<sip:a@h>"), SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED);
  EXPECT_TRUE(list->GetSIPParserList().empty());
  list->Release();
}

// The multiple header test builds its expectation from GetHeaderName itself and would accept a
// wrong name, so the literal names are pinned here.
TEST_F(NameAddrListFixture, HeaderNames) {
  CSIPContactParser* contact = CSIPContactParser::GetAvailable();
  CSIPRouteParser* route = CSIPRouteParser::GetAvailable();
  CSIPRecordRouteParser* recordRoute = CSIPRecordRouteParser::GetAvailable();
  EXPECT_EQ(contact->GetHeaderName(), "Contact");
  EXPECT_EQ(route->GetHeaderName(), "Route");
  EXPECT_EQ(recordRoute->GetHeaderName(), "Record-Route");
  contact->Release();
  route->Release();
  recordRoute->Release();
}

using ContactTest = NameAddrListFixture;

// Only the exact one-character text counts as the star. A blank on either side, brackets or a
// following address make it an ordinary address, which then fails for want of a scheme.
TEST_F(ContactTest, StarAloneIsTheOnlyStarForm) {
  struct StarCase {
    const char* text;
    long code;
    bool star;
  };
  const StarCase cases[] = {
      {"*", SIP_ERR_SUCCESS, true},
      {" *", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, false},
      {"* ", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, false},
      {"*, <sip:a@h>", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, false},
      {"<*>", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, false},
  };
  for (const StarCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    CSIPContactParser* contact = CSIPContactParser::GetAvailable();
    EXPECT_EQ(contact->Parse(c.text), c.code);
    EXPECT_EQ(contact->GetContactStar(), c.star);
    // True for the accepted star as well: it is a flag on the Contact, not an element of the list.
    EXPECT_TRUE(contact->GetSIPParserList().empty());
    EXPECT_EQ(contact->ToString(), c.star ? "*" : "");
    contact->Release();
  }
}

// The star stands alone: a Contact that holds addresses reads "*" as one
// more address, and one that holds the star takes no address, each refused
// as "*, <sip:a@h>" is, with nothing changed.
TEST_F(ContactTest, StarStandsAloneWhateverTheOrderOfParses) {
  struct OrderCase {
    const char* first;
    const char* second;
    long code;
    // What the Contact writes after both parses, so a refused second text must leave the result of
    // the first.
    const char* written;
  };
  const OrderCase cases[] = {
      {"<sip:a@h>", "*", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, "<sip:a@h>"},
      {"*", "<sip:b@h>", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, "*"},
      {"*", "<sip:b@h>, <sip:c@h>", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, "*"},
      {"*", "*", SIP_ERR_SUCCESS, "*"},
      {"<sip:a@h>", "<sip:b@h>", SIP_ERR_SUCCESS, "<sip:a@h>, <sip:b@h>"},
  };
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    Pools::SetObjectAllocationType(type);
    for (const OrderCase& c : cases) {
      SCOPED_TRACE(std::string("'") + c.first + "' then '" + c.second + "'" +
                   (type == OBJECT_ALLOCATION_POOL ? " (pooled)" : ""));
      CSIPContactParser* contact = CSIPContactParser::GetAvailable();
      ASSERT_EQ(contact->Parse(c.first), SIP_ERR_SUCCESS);
      // Parsing again adds to the list, as the last row shows: one address and then another give
      // two.
      EXPECT_EQ(contact->Parse(c.second), c.code);
      EXPECT_EQ(contact->ToString(), c.written);
      CSIPContactParser* again = CSIPContactParser::GetAvailable();
      EXPECT_EQ(again->Parse(contact->ToString()), SIP_ERR_SUCCESS);
      EXPECT_EQ(again->ToString(), c.written);
      again->Release();
      contact->Release();
    }
  }
}

// Built through the functions, a Contact may hold both; it writes the star.
TEST_F(ContactTest, StarIsWrittenWhateverTheListHolds) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SCOPED_TRACE(type);
    Pools::SetObjectAllocationType(type);
    CSIPContactParser* contact = CSIPContactParser::GetAvailable();
    ASSERT_EQ(contact->Parse("<sip:a@h>, <sip:b@h>"), SIP_ERR_SUCCESS);
    // Setting the flag leaves the addresses in place and only hides them from ToString; clearing
    // it on the copy further down brings them back.
    contact->SetContactStar(true);
    EXPECT_EQ(contact->GetSIPParserList().size(), 2u);
    EXPECT_EQ(contact->ToString(), "*");

    CSIPContactParser* copy = dynamic_cast<CSIPContactParser*>(contact->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetContactStar());
    EXPECT_EQ(copy->GetSIPParserList().size(), 2u);
    copy->SetContactStar(false);
    EXPECT_EQ(copy->ToString(), "<sip:a@h>, <sip:b@h>");
    EXPECT_TRUE(contact->GetContactStar());
    copy->Release();
    contact->Release();

    // The star goes with the reset, whether the object is pooled or new.
    CSIPContactParser* again = CSIPContactParser::GetAvailable();
    EXPECT_FALSE(again->GetContactStar());
    EXPECT_EQ(again->ToString(), "");
    again->Release();
  }
}

using RecordRouteTest = NameAddrListFixture;

TEST_F(RecordRouteTest, ReverseCopyHoldsCopiesInReverseOrder) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SCOPED_TRACE(type);
    Pools::SetObjectAllocationType(type);
    CSIPRecordRouteParser* recordRoute = CSIPRecordRouteParser::GetAvailable();
    ASSERT_EQ(recordRoute->Parse("<sip:a@h;lr>,<sip:b@h;lr>,<sip:c@h;lr>"), SIP_ERR_SUCCESS);
    // Set before ReverseCopy so that the test can see the setting being carried over.
    recordRoute->SetCreateStringInMultipleHeaderFormat(true);

    ASIPParserListParser* reversed = recordRoute->ReverseCopy();
    ASSERT_NE(reversed, nullptr);
    // The class matters beyond the pointer type: the "Record-Route" in the lines written below
    // comes from it.
    ASSERT_NE(dynamic_cast<CSIPRecordRouteParser*>(reversed), nullptr);
    EXPECT_TRUE(reversed->GetCreateStringInMultipleHeaderFormat());
    EXPECT_EQ(reversed->ToString(),
              "Record-Route: <sip:c@h;lr>\nRecord-Route: <sip:b@h;lr>\nRecord-Route: <sip:a@h;lr>\n");
    // Element i of the reversed list matches element 2 - i of the source, so 0 pairs with 2. Equal
    // text but different pointers means the elements were copied, not moved or shared.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(Element(reversed, i), Element(recordRoute, 2 - i));

    // Source and reversed copy are independent of each other.
    Element(recordRoute, 0)->GetSIPURIParser()->SetHostName("changed");
    recordRoute->SetCreateStringInMultipleHeaderFormat(false);
    EXPECT_EQ(recordRoute->ToString(), "<sip:a@changed;lr>, <sip:b@h;lr>, <sip:c@h;lr>");
    // Releasing the source first shows that the reversed list owns its elements.
    recordRoute->Release();
    reversed->SetCreateStringInMultipleHeaderFormat(false);
    EXPECT_EQ(reversed->ToString(), "<sip:c@h;lr>, <sip:b@h;lr>, <sip:a@h;lr>");
    reversed->Release();
  }
}

// An empty list still gives an object, with the source's settings; nullptr is kept for the case
// where no object can be had.
TEST_F(RecordRouteTest, ReverseCopyOfAnEmptyListAndWithoutAPoolObject) {
  CSIPRecordRouteParser* recordRoute = CSIPRecordRouteParser::GetAvailable();
  // Differs from the comma that separates elements by default, so a reversed copy with default
  // settings would be noticed.
  recordRoute->SetParserStringDelimiter(";");
  ASIPParserListParser* reversed = recordRoute->ReverseCopy();
  ASSERT_NE(reversed, nullptr);
  EXPECT_TRUE(reversed->GetSIPParserList().empty());
  EXPECT_EQ(reversed->GetParserStringDelimiter(), ";");
  reversed->Release();
  {
    // The inner block ends the shortage before the source is released.
    PoolsRunDry dry(0);
    EXPECT_EQ(recordRoute->ReverseCopy(), nullptr);
  }
  recordRoute->Release();
}

}  // namespace
