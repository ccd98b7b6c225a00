// CKvUtility, CBaseException and the shared text-line reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CBaseException.h"
#include "CKvUtility.h"
#include "platform/FWTextFile.h"

namespace {

using namespace CoreFW;

// The upper bound is exclusive, so 0 to 1 can only give 0. Equal bounds give that bound, and an
// upper bound of zero or below gives 0 here even when min is larger.
TEST(CKvUtilityTest, EdgeBoundsFollowTheirRules) {
  EXPECT_EQ(CKvUtility::GetRandomNumber(5, 0), 0);
  EXPECT_EQ(CKvUtility::GetRandomNumber(-3, -1), 0);
  EXPECT_EQ(CKvUtility::GetRandomNumber(7, 7), 7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(CKvUtility::GetRandomNumber(0, 1), 0);
}

struct RangeCase {
  std::int64_t min;
  std::int64_t max;
  std::int64_t low;   // smallest allowed result
  std::int64_t high;  // largest allowed result
};

const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// With min above max the range runs upward from min by their difference: 30 and 20 allow ten
// values, 30 to 39. In the last row that sum would pass the largest value, so the range stops
// there.
const RangeCase kRanges[] = {
    {10, 20, 10, 19},
    {-10, 5, -10, 4},
    {30, 20, 30, 39},
    {kMin, kMax, kMin, kMax - 1},   // a span wider than any signed value
    {kMax - 3, 1, kMax - 3, kMax},  // min > max near the top: ends at the largest value
};

TEST(CKvUtilityTest, ResultsStayInTheirRangeWithoutOverflow) {
  for (const RangeCase& c : kRanges) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    for (int i = 0; i < 200; ++i) {
      std::int64_t value = CKvUtility::GetRandomNumber(c.min, c.max);
      EXPECT_GE(value, c.low);
      EXPECT_LE(value, c.high);
    }
  }
}

TEST(CKvUtilityTest, CallsInOneSecondDifferAndThreadsMayShare) {
  // Among a billion values 50 draws hardly ever collide, while a generator reseeded from the
  // clock's second would repeat itself. The limit of 40 leaves room for chance.
  std::set<std::int64_t> seen;
  for (int i = 0; i < 50; ++i) seen.insert(CKvUtility::GetRandomNumber(0, 1000000000));
  EXPECT_GT(seen.size(), 40u);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 1000; ++i) CKvUtility::GetRandomNumber(1, 100);
    });
  }
  // Destroying a thread that is still joinable terminates the program, so each is joined before
  // the vector goes.
  for (std::thread& t : threads) t.join();
}

TEST(CBaseExceptionTest, CarriesMessageAndID) {
  CBaseException empty;
  EXPECT_EQ(empty.GetExceptionMessage(), "");
  EXPECT_EQ(empty.GetExceptionID(), 0);
  CBaseException* thrown = nullptr;
  try {
    throw new CBaseException("file not found", 0);
  } catch (CBaseException* e) {
    thrown = e;
  }
  ASSERT_NE(thrown, nullptr);
  CBaseException copy(*thrown);
  // Deleted before the copy is read, so the copy must hold its own text.
  delete thrown;
  EXPECT_EQ(copy.GetExceptionMessage(), "file not found");
  CBaseException assigned;
  assigned = CBaseException("other", 4);
  EXPECT_EQ(assigned.GetExceptionID(), 4);
}

TEST(FWReadTextLineTest, DropsOneCarriageReturnBeforeTheLineEnd) {
  std::istringstream in("first\r\nsecond\n\r\nthird\r\r\nlast");
  std::vector<std::string> lines;
  std::string line;
  while (FWReadTextLine(in, line)) lines.push_back(line);
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "", "third\r", "last"}));
}

TEST(FWReadTextLineTest, ALineBeyondTheLimitEndsTheReadingAsAReadError) {
  const std::string longest(FW_TEXT_LINE_MAX_LENGTH, 'x');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    bool bad;
  };
  // The CR of a CR LF is not counted towards the limit, but one inside the line is. The NUL case
  // passes its length because a plain C string would end at the first NUL.
  const Case cases[] = {
      {"the longest line, with CR LF", longest + "\r\nnext\n", {longest, "next"}, false},
      {"the longest line at the end of the input", "a\n" + longest, {"a", longest}, false},
      {"one byte more", "a\n" + longest + "y\nnext\n", {"a"}, true},
      {"a CR not before the line end counts", longest + "\ry\n", {}, true},
      {"NUL bytes are text", std::string("a\0b\n\0", 5), {std::string("a\0b", 3), std::string(1, '\0')}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    std::vector<std::string> lines;
    std::string line;
    // No case expects more than two lines; the cap of ten ends the loop if the reader never
    // reports the end.
    for (int i = 0; i < 10 && FWReadTextLine(in, line); ++i) lines.push_back(line);
    // Compared whole, but never printed: the lines are a megabyte long.
    EXPECT_TRUE(lines == c.lines) << lines.size() << " lines";
    // The bad state tells an overlong line from an ordinary end of input.
    EXPECT_EQ(in.bad(), c.bad);
  }
}

}  // namespace
