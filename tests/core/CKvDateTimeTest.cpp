// CKvDateTime: time-stamp text, arithmetic, comparisons, parts and differences.
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "CKvDateTime.h"

namespace {

using namespace CoreFW;
using boost::posix_time::ptime;
using DT = CKvDateTime;

const char* kUtc = "UTC";
// Central Europe: one hour east, two in summer (last Sunday of March to last of October).
const char* kCet = "CET-1CEST,M3.5.0,M10.5.0/3";

const std::int64_t kInt64Max = INT64_MAX;
const std::int64_t kInt64Min = INT64_MIN;

// Every test runs in a zone it names; the process's own TZ comes back afterwards.
class CKvDateTimeTest : public ::testing::Test {
 protected:
  // The old zone is copied into a string before SetZone() runs, because setenv() may invalidate
  // the pointer that getenv() returned.
  void SetUp() override {
    const char* zone = std::getenv("TZ");
    m_hadZone = zone != NULL;
    if (m_hadZone) m_savedZone = zone;
    SetZone(kUtc);
  }
  // googletest also runs this after a failed assertion, so a zone set by one test does not leak
  // into the next.
  void TearDown() override {
    if (m_hadZone) {
      setenv("TZ", m_savedZone.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // tzset() makes the C library read TZ again; without it a conversion could go on using the
  // previous zone.
  static void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  // Tells a TZ that was not set from one that was set to an empty text, since the two are restored
  // differently.
  bool m_hadZone = false;
  std::string m_savedZone;
};

// Fills the struct as given and does not carry milliseconds past 999 into the seconds, so tests
// can build such values on purpose. The cast limits milliseconds to 65535.
FWTimeB64 TimeB(std::int64_t seconds, unsigned milliseconds, short zone = 0, short dst = 0) {
  FWTimeB64 t;
  t.time = seconds;
  t.millitm = static_cast<std::uint16_t>(milliseconds);
  t.timezone = zone;
  t.dstflag = dst;
  return t;
}

// Uses Boost's own parser, so expected values do not depend on the class under test. It throws on
// text it cannot read and is meant for good text only.
ptime Time(const std::string& text) { return boost::posix_time::time_from_string(text); }

// A failed conversion is recorded without ending the test; the caller then compares whatever text
// came back.
std::string Text(const ptime& t) {
  std::string out;
  EXPECT_EQ(DT::PosixTimeToString(t, out), DATE_TIME_SUCCESS);
  return out;
}

// --- writing time stamps -------------------------------------------------

struct StampCase {
  const char* zone;
  std::int64_t seconds;
  unsigned milliseconds;
  const char* text;
};

// Milliseconds count forward from the second even before 1970: second -1 with 500 ms is
// 23:59:59.500, half a second before the epoch. The same 1719835200 gives 12:00 in UTC and 14:00
// in the summer of kCet.
const StampCase kStamps[] = {
    {kUtc, 0, 0, "1970-01-01 00:00:00.000"},
    {kUtc, 1719835200, 7, "2024-07-01 12:00:00.007"},
    {kCet, 1719835200, 999, "2024-07-01 14:00:00.999"},  // summer time
    {kCet, 1704067200, 120, "2024-01-01 01:00:00.120"},  // winter time
    {kUtc, -1, 500, "1969-12-31 23:59:59.500"},
    {kUtc, 253402300799, 999, "9999-12-31 23:59:59.999"},
};

TEST_F(CKvDateTimeTest, StampsAreLocalTimeWithThreeDigitMilliseconds) {
  for (const StampCase& c : kStamps) {
    SCOPED_TRACE(c.text);
    SetZone(c.zone);
    char buffer[DT::TIME_STAMP_BUFFER_SIZE];
    // Filled with a visible character, so a stamp without its terminating zero would not compare
    // equal.
    std::memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(DT::TimeBToString(TimeB(c.seconds, c.milliseconds), buffer), DATE_TIME_SUCCESS);
    EXPECT_STREQ(buffer, c.text);
    std::string out = "old";
    ASSERT_EQ(DT::TimeBToString(TimeB(c.seconds, c.milliseconds), out), DATE_TIME_SUCCESS);
    EXPECT_EQ(out, c.text);

    // Calendar seconds always end in ".000".
    std::string whole = std::string(c.text, 20) + "000";
    // The expected text keeps the first 20 characters, up to and including the dot, and ends in
    // "000": a stamp ending in "00.007" becomes one ending in "00.000".
    ASSERT_EQ(DT::TimeTToString(c.seconds, buffer), DATE_TIME_SUCCESS);
    EXPECT_EQ(std::string(buffer), whole);
    ASSERT_EQ(DT::TimeTToString(c.seconds, out), DATE_TIME_SUCCESS);
    EXPECT_EQ(out, whole);
  }
}

struct OverlongStampCase {
  const char* name;
  std::int64_t seconds;
  unsigned milliseconds;
};

// The layout has room for exactly three digits of milliseconds and four of the year. 253402300800
// is one second after the last stamp that kStamps accepts, and -30610224001 is the last second of
// the year 999, which is refused and not padded with a zero.
const OverlongStampCase kOverlongStamps[] = {
    {"milliseconds of 1000", 1719835200, 1000},
    {"largest milliseconds", 1719835200, 65535},
    {"year 10000", 253402300800, 0},
    {"year 999", -30610224001, 0},
    {"year 0", -62167219200, 0},
    {"beyond local time", kInt64Max, 0},
};

TEST_F(CKvDateTimeTest, StampThatDoesNotFitFailsInsideItsBuffer) {
  for (const OverlongStampCase& c : kOverlongStamps) {
    SCOPED_TRACE(c.name);
    // Eight bytes more than the class may use. They act as a guard area that shows any write past
    // the end.
    char buffer[DT::TIME_STAMP_BUFFER_SIZE + 8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(DT::TimeBToString(TimeB(c.seconds, c.milliseconds), buffer), DATE_TIME_ERR_CONVERSION);
    // After a failure the whole buffer is zero, not just its first byte, and the guard bytes still
    // hold their fill.
    for (int i = 0; i < DT::TIME_STAMP_BUFFER_SIZE; ++i) EXPECT_EQ(buffer[i], '\0') << i;
    for (size_t i = DT::TIME_STAMP_BUFFER_SIZE; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 'x') << i;
    std::string out = "old";
    EXPECT_EQ(DT::TimeBToString(TimeB(c.seconds, c.milliseconds), out), DATE_TIME_ERR_CONVERSION);
    EXPECT_EQ(out, "");
  }
}

// The value 42 marks outputs that must stay as they were. Null text leaves the output alone,
// unlike unreadable text, which sets a difference to 0 as kDifferences shows.
TEST_F(CKvDateTimeTest, NullArgumentsFailWithoutWriting) {
  // The cast picks the buffer overload rather than the one that takes a string.
  EXPECT_EQ(DT::TimeBToString(TimeB(0, 0), static_cast<char*>(NULL)), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(DT::TimeTToString(0, static_cast<char*>(NULL)), DATE_TIME_ERR_CONVERSION);

  std::int64_t seconds = 42;
  EXPECT_EQ(DT::StringToTimeT(static_cast<const char*>(NULL), seconds), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(seconds, 42);

  long difference = 42;
  EXPECT_EQ(DT::GetDateTimeDifference(NULL, "2024-01-01 00:00:00", &difference), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(DT::GetDateTimeDifference("2024-01-01 00:00:00", NULL, &difference), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(difference, 42);

  const ptime t = Time("2024-01-01 00:00:00");
  EXPECT_EQ(DT::GetDateTimeDifference(t, t, static_cast<long*>(NULL)), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(DT::GetDateTimeDifference("2024-01-01 00:00:00", "2024-01-01 00:00:00", NULL), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(DT::GetDateTimeDifference(TimeB(1, 0), TimeB(0, 0), NULL), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(DT::GetDateTimeDifferenceInMSec(TimeB(1, 0), TimeB(0, 0), NULL), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(DT::GetYear(t, NULL), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(DT::GetTotalSecondsElapsed(std::string("2024-01-01 00:00:00"), NULL), DATE_TIME_ERR_CONVERSION);
}

struct PosixTextCase {
  const char* name;
  ptime time;
  const char* text;
};

// The first row's 3661 seconds are one hour, one minute and one second. Finer digits are cut:
// 999999 microseconds give .999, where rounding would turn the stamp into the next year.
const PosixTextCase kPosixTexts[] = {
    {"whole second", ptime(boost::gregorian::date(2024, 2, 29), boost::posix_time::seconds(3661)),
     "2024-02-29 01:01:01.000"},
    {"microseconds cut", Time("2024-02-29 01:01:01") + boost::posix_time::microseconds(123456),
     "2024-02-29 01:01:01.123"},
    {"never rounded up", Time("2024-12-31 23:59:59") + boost::posix_time::microseconds(999999),
     "2024-12-31 23:59:59.999"},
    {"below a millisecond", Time("2024-01-01 00:00:00") + boost::posix_time::microseconds(1),
     "2024-01-01 00:00:00.000"},
};

TEST_F(CKvDateTimeTest, PosixTimeIsWrittenToTheMillisecond) {
  for (const PosixTextCase& c : kPosixTexts) {
    SCOPED_TRACE(c.name);
    std::string out = "old";
    ASSERT_EQ(DT::PosixTimeToString(c.time, out), DATE_TIME_SUCCESS);
    EXPECT_EQ(out, c.text);
  }
  // Special values, and a time carried past the last date by plain ptime arithmetic.
  const ptime unwritable[] = {ptime(), ptime(boost::date_time::pos_infin), ptime(boost::date_time::neg_infin),
                              Time("9999-12-31 00:00:00") + boost::posix_time::hours(48)};
  // The last entry lands on 2 January 10000. It is an ordinary value to ptime but has no
  // four-digit year, so it must be refused like the special values.
  for (const ptime& special : unwritable) {
    std::string out = "old";
    EXPECT_EQ(DT::PosixTimeToString(special, out), DATE_TIME_ERR_CONVERSION);
    EXPECT_EQ(out, "");
  }
}

// --- reading text --------------------------------------------------------

struct ReadCase {
  const char* text;
  // The stamp expected when the time is written out again; it is the input itself only where that
  // already has three digits of milliseconds.
  const char* written;  // NULL: unreadable
};

// Fields may have a single digit and come back padded. A fraction is read as a decimal, so ".5" is
// 500 ms, and digits beyond the third are cut when writing. The accepted years run from 1400 to
// 9999, with both ends listed here along with their first neighbours outside.
const ReadCase kReads[] = {
    {"2024-02-29 23:59:59.999", "2024-02-29 23:59:59.999"},
    {"1400-01-01 00:00:00.000", "1400-01-01 00:00:00.000"},
    {"9999-12-31 23:59:59.999", "9999-12-31 23:59:59.999"},
    {"2024-01-31 10:20:30", "2024-01-31 10:20:30.000"},
    {"2024-01-31 10:20:30.5", "2024-01-31 10:20:30.500"},
    {"2024-01-31 10:20:30.1234567", "2024-01-31 10:20:30.123"},
    {"2024-1-5 1:2:3", "2024-01-05 01:02:03.000"},
    {"", NULL},
    {"junk", NULL},
    {"2024-01-31", NULL},
    {"2024-01-31T10:20:30", NULL},
    {"2024-02-30 00:00:00", NULL},
    {"1399-12-31 23:59:59", NULL},
    {"10000-01-01 00:00:00", NULL},
    {"2024-01-31 10:20:30 trailing", NULL},
    {"9999-12-31 48:00:00", NULL},  // the time of day carries the date past the range
};

TEST_F(CKvDateTimeTest, TextReadsAndWritesBackToTheSameStamp) {
  // Put into the output before each read, so a failed read can be shown to leave the caller's
  // value alone.
  const ptime sentinel = Time("2000-01-01 00:00:00");
  for (const ReadCase& c : kReads) {
    SCOPED_TRACE(c.text);
    ptime t = sentinel;
    if (c.written == NULL) {
      EXPECT_EQ(DT::StringToPosixTime(c.text, t), DATE_TIME_ERR_CONVERSION);
      EXPECT_EQ(t, sentinel);
    } else {
      ASSERT_EQ(DT::StringToPosixTime(c.text, t), DATE_TIME_SUCCESS);
      EXPECT_EQ(Text(t), c.written);
    }
  }
}

struct TimeTCase {
  const char* zone;
  const char* text;
  std::int64_t seconds;
};

// The text is taken as wall-clock time in the named zone: 14:00 on a July day in kCet and 12:00 on
// the same day in UTC are the same second.
const TimeTCase kTimeTs[] = {
    {kUtc, "1970-01-01 00:00:00", 0},
    {kUtc, "2024-07-01 12:00:00.750", 1719835200},  // the fraction is dropped
    {kCet, "2024-07-01 14:00:00", 1719835200},
    {kCet, "2024-01-01 01:00:00", 1704067200},
    {kUtc, "1969-12-31 23:59:59", -1},  // a real time, not a failure
};

TEST_F(CKvDateTimeTest, TextIsReadAsLocalCalendarTime) {
  for (const TimeTCase& c : kTimeTs) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.text);
    SetZone(c.zone);
    std::int64_t seconds = 42;
    // The overloads for string and for plain text are both run, each starting from 42 so that a
    // stale result is noticed.
    ASSERT_EQ(DT::StringToTimeT(std::string(c.text), seconds), DATE_TIME_SUCCESS);
    EXPECT_EQ(seconds, c.seconds);
    seconds = 42;
    ASSERT_EQ(DT::StringToTimeT(c.text, seconds), DATE_TIME_SUCCESS);
    EXPECT_EQ(seconds, c.seconds);
    std::string back;
    ASSERT_EQ(DT::TimeTToString(seconds, back), DATE_TIME_SUCCESS);
    // Compares the 19 characters up to the seconds, because the fraction was lost on the way to
    // calendar seconds.
    EXPECT_EQ(back.substr(0, 19), std::string(c.text).substr(0, 19));
  }
  std::int64_t seconds = 42;
  // A date that does not exist is refused and not rolled over into March, and the output keeps its
  // 42.
  EXPECT_EQ(DT::StringToTimeT("2024-02-30 00:00:00", seconds), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(seconds, 42);
}

struct IsoCase {
  const char* date;
  const char* time;
  const char* written;  // NULL: unreadable
};

// Only the basic form without separators is read, for example "20240131" and "102030" joined by a
// T. The extended form with dashes and colons fails, and so does an empty time.
const IsoCase kIsos[] = {
    {"20240131", "102030", "2024-01-31 10:20:30.000"},
    {"20240229", "235959.123456", "2024-02-29 23:59:59.123"},
    {"2024-01-31", "10:20:30", NULL},
    {"20240131", "", NULL},
    {"20240230", "000000", NULL},
    {"99991231", "999999", NULL},  // 99 hours carry the date past the range
};

// As with the other readers, a failure must leave the target at the sentinel.
TEST_F(CKvDateTimeTest, IsoBasicDateAndTimeAreJoinedAndRead) {
  const ptime sentinel = Time("2000-01-01 00:00:00");
  for (const IsoCase& c : kIsos) {
    SCOPED_TRACE(std::string(c.date) + "T" + c.time);
    ptime t = sentinel;
    if (c.written == NULL) {
      EXPECT_EQ(DT::ISOStringToDate(c.date, c.time, t), DATE_TIME_ERR_CONVERSION);
      EXPECT_EQ(t, sentinel);
    } else {
      ASSERT_EQ(DT::ISOStringToDate(c.date, c.time, t), DATE_TIME_SUCCESS);
      EXPECT_EQ(Text(t), c.written);
    }
  }
}

// --- calendar arithmetic -------------------------------------------------

struct ShiftCase {
  const char* name;
  const char* in;
  // Selects SubtractDate(). The amounts keep their positive sign in that case, since the function
  // itself reverses the direction.
  bool subtract;
  long years, months, days, hours, minutes, seconds;
  _EnumDateTimeErrorCode code;
  // Empty for the failing rows, because the text form clears its output on error.
  const char* out;
};

// Units apply from the largest down: 2024-01-01 goes to 2025-01-01, then 2025-03-01, then
// 2025-03-04, and last the time of day is added. A last day of the month stays one, so 30 April
// plus a month is 31 May. The 4294967296 days are 2 to the power 32, which would become 0 if cut
// to 32 bits and pass for no change. LONG_MIN is there because its negation does not fit in a
// long.
const ShiftCase kShifts[] = {
    {"31 January plus a month, leap year", "2024-01-31 10:00:00.000", false, 0, 1, 0, 0, 0, 0, DATE_TIME_SUCCESS,
     "2024-02-29 10:00:00.000"},
    {"31 January plus a month", "2023-01-31 10:00:00.000", false, 0, 1, 0, 0, 0, 0, DATE_TIME_SUCCESS,
     "2023-02-28 10:00:00.000"},
    {"29 February plus a year", "2024-02-29 00:00:00.000", false, 1, 0, 0, 0, 0, 0, DATE_TIME_SUCCESS,
     "2025-02-28 00:00:00.000"},
    {"month end stays month end", "2024-04-30 08:00:00.000", false, 0, 1, 0, 0, 0, 0, DATE_TIME_SUCCESS,
     "2024-05-31 08:00:00.000"},
    {"second carries into the year", "2024-12-31 23:59:59.500", false, 0, 0, 0, 0, 0, 1, DATE_TIME_SUCCESS,
     "2025-01-01 00:00:00.500"},
    {"every unit in order", "2024-01-01 00:00:00.000", false, 1, 2, 3, 4, 5, 6, DATE_TIME_SUCCESS,
     "2025-03-04 04:05:06.000"},
    {"negative day", "2024-03-01 00:00:00.000", false, 0, 0, -1, 0, 0, 0, DATE_TIME_SUCCESS, "2024-02-29 00:00:00.000"},
    {"hours past a day", "2024-02-28 23:00:00.000", false, 0, 0, 0, 25, 0, 0, DATE_TIME_SUCCESS,
     "2024-03-01 00:00:00.000"},
    {"31 March minus a month", "2024-03-31 12:00:00.000", true, 0, 1, 0, 0, 0, 0, DATE_TIME_SUCCESS,
     "2024-02-29 12:00:00.000"},
    {"second borrows from the year", "2025-01-01 00:00:00.000", true, 0, 0, 0, 0, 0, 1, DATE_TIME_SUCCESS,
     "2024-12-31 23:59:59.000"},
    {"leap day minus four years", "2024-02-29 00:00:00.000", true, 4, 0, 0, 0, 0, 0, DATE_TIME_SUCCESS,
     "2020-02-29 00:00:00.000"},
    {"every unit subtracted", "2025-03-04 04:05:06.000", true, 1, 2, 3, 4, 5, 6, DATE_TIME_SUCCESS,
     "2024-01-01 00:00:00.000"},
    {"past the last second", "9999-12-31 23:59:59.000", false, 0, 0, 0, 0, 0, 1, DATE_TIME_ERR_ADD, ""},
    {"before the first second", "1400-01-01 00:00:00.000", true, 0, 0, 0, 0, 0, 1, DATE_TIME_ERR_SUBTRACT, ""},
    {"past the last year", "2024-01-01 00:00:00.000", false, 8000, 0, 0, 0, 0, 0, DATE_TIME_ERR_ADD, ""},
    {"largest years", "2024-01-01 00:00:00.000", false, LONG_MAX, 0, 0, 0, 0, 0, DATE_TIME_ERR_ADD, ""},
    {"smallest months", "2024-01-01 00:00:00.000", true, 0, LONG_MIN, 0, 0, 0, 0, DATE_TIME_ERR_SUBTRACT, ""},
    {"days that would wrap around", "2024-01-01 00:00:00.000", false, 0, 0, 4294967296L, 0, 0, 0, DATE_TIME_ERR_ADD,
     ""},
    {"largest hours", "2024-01-01 00:00:00.000", false, 0, 0, 0, LONG_MAX, 0, 0, DATE_TIME_ERR_ADD, ""},
    {"smallest minutes", "2024-01-01 00:00:00.000", false, 0, 0, 0, 0, LONG_MIN, 0, DATE_TIME_ERR_ADD, ""},
    {"largest seconds", "2024-01-01 00:00:00.000", true, 0, 0, 0, 0, 0, LONG_MAX, DATE_TIME_ERR_SUBTRACT, ""},
    {"unreadable start", "2024-13-01 00:00:00", false, 0, 0, 1, 0, 0, 0, DATE_TIME_ERR_CONVERSION, ""},
};

// Runs each row through the text form and then through the ptime form. They must give the same
// code but differ in what a failure leaves behind: empty text in one, an untouched target in the
// other.
TEST_F(CKvDateTimeTest, CalendarArithmeticCarriesBorrowsAndStaysInRange) {
  for (const ShiftCase& c : kShifts) {
    SCOPED_TRACE(c.name);
    std::string out = "old";
    _EnumDateTimeErrorCode code =
        c.subtract ? DT::SubtractDate(std::string(c.in), c.years, c.months, c.days, c.hours, c.minutes, c.seconds, out)
                   : DT::AddDate(std::string(c.in), c.years, c.months, c.days, c.hours, c.minutes, c.seconds, out);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(out, c.out);

    // The ptime forms agree and leave their target alone on failure.
    ptime in;
    // A start that cannot be read has no ptime to go on with, so only the text form covers that
    // row.
    if (DT::StringToPosixTime(c.in, in) != DATE_TIME_SUCCESS) continue;
    const ptime sentinel = Time("2000-01-01 00:00:00");
    ptime result = sentinel;
    code = c.subtract ? DT::SubtractDate(in, c.years, c.months, c.days, c.hours, c.minutes, c.seconds, result)
                      : DT::AddDate(in, c.years, c.months, c.days, c.hours, c.minutes, c.seconds, result);
    EXPECT_EQ(code, c.code);
    if (c.code == DATE_TIME_SUCCESS) {
      EXPECT_EQ(Text(result), c.out);
    } else {
      EXPECT_EQ(result, sentinel);
    }
  }
}

TEST_F(CKvDateTimeTest, CalendarArithmeticRefusesSpecialValuesAndMayWorkInPlace) {
  ptime out = Time("2000-01-01 00:00:00");
  // Not-a-date-time and infinity give the code of the operation, add or subtract, and not the
  // conversion code that unreadable text gives.
  EXPECT_EQ(DT::AddDate(ptime(), 0, 0, 1, 0, 0, 0, out), DATE_TIME_ERR_ADD);
  EXPECT_EQ(DT::SubtractDate(ptime(boost::date_time::pos_infin), 0, 0, 0, 0, 0, 1, out), DATE_TIME_ERR_SUBTRACT);
  EXPECT_EQ(out, Time("2000-01-01 00:00:00"));

  std::string text = "2024-01-31 10:00:00.000";
  // Input and output are the same string here, so the function has to read the input before it
  // clears or writes the output.
  ASSERT_EQ(DT::AddDate(text, 0, 1, 0, 0, 0, 0, text), DATE_TIME_SUCCESS);
  EXPECT_EQ(text, "2024-02-29 10:00:00.000");
  ASSERT_EQ(DT::SubtractDate(text, 0, 0, 0, 0, 0, 1, text), DATE_TIME_SUCCESS);
  EXPECT_EQ(text, "2024-02-29 09:59:59.000");
}

struct TimeBShiftCase {
  const char* name;
  std::int64_t seconds;
  unsigned milliseconds;
  long years, months, days, hours, minutes;
  // Seconds and milliseconds are 64 bits wide, while the larger units are long.
  std::int64_t addSeconds, addMilliseconds;
  _EnumDateTimeErrorCode code;
  // Zero in the failing rows: this form clears its output, unlike the ptime form, which leaves it
  // alone.
  std::int64_t outSeconds;
  unsigned outMilliseconds;
};

const std::int64_t kFeb2024 = 1706745600;  // 2024-02-01 00:00:00 UTC
const std::int64_t kJul2024 = 1719792000;  // 2024-07-01 00:00:00 UTC

// Milliseconds always end up between 0 and 999, so a negative sum borrows: 100 - 200 is -100,
// which gives one second less and 900 ms, and -1500 takes two seconds and leaves 500. A month is
// 30 days or 2592000 seconds and a year is twelve of those, 31104000. In "every unit" 250 + 750 ms
// carry one second, which with the added one makes the 2 at the end. The last rows step just over
// either end of the 64-bit range.
const TimeBShiftCase kTimeBShifts[] = {
    {"one millisecond carries a second", 1000, 999, 0, 0, 0, 0, 0, 0, 1, DATE_TIME_SUCCESS, 1001, 0},
    {"many milliseconds", 1000, 0, 0, 0, 0, 0, 0, 0, 123456, DATE_TIME_SUCCESS, 1123, 456},
    {"negative milliseconds borrow", 1000, 100, 0, 0, 0, 0, 0, 0, -200, DATE_TIME_SUCCESS, 999, 900},
    {"borrow of two seconds", 1000, 0, 0, 0, 0, 0, 0, 0, -1500, DATE_TIME_SUCCESS, 998, 500},
    {"held milliseconds past 999", 1000, 1500, 0, 0, 0, 0, 0, 0, 0, DATE_TIME_SUCCESS, 1001, 500},
    {"a month is 30 days in February", kFeb2024, 0, 0, 1, 0, 0, 0, 0, 0, DATE_TIME_SUCCESS, kFeb2024 + 2592000, 0},
    {"a month is 30 days in July", kJul2024, 0, 0, 1, 0, 0, 0, 0, 0, DATE_TIME_SUCCESS, kJul2024 + 2592000, 0},
    {"a year is 360 days", kFeb2024, 0, 1, 0, 0, 0, 0, 0, 0, DATE_TIME_SUCCESS, kFeb2024 + 31104000, 0},
    {"every unit", 0, 250, 1, 1, 1, 1, 1, 1, 750, DATE_TIME_SUCCESS, 31104000 + 2592000 + 86400 + 3600 + 60 + 2, 0},
    {"negative units", 100000, 0, 0, 0, -1, 0, 0, 0, 0, DATE_TIME_SUCCESS, 13600, 0},
    {"beyond 32 bits", 0, 0, 100, 0, 0, 0, 0, 0, 0, DATE_TIME_SUCCESS, 3110400000LL, 0},
    {"largest years", 0, 0, LONG_MAX, 0, 0, 0, 0, 0, 0, DATE_TIME_ERR_ADD, 0, 0},
    {"seconds past the top", 1, 0, 0, 0, 0, 0, 0, kInt64Max, 0, DATE_TIME_ERR_ADD, 0, 0},
    {"carry past the top", kInt64Max, 999, 0, 0, 0, 0, 0, 0, 1, DATE_TIME_ERR_ADD, 0, 0},
    {"milliseconds past the top", 0, 1, 0, 0, 0, 0, 0, 0, kInt64Max, DATE_TIME_ERR_ADD, 0, 0},
    {"borrow past the bottom", kInt64Min, 0, 0, 0, 0, 0, 0, 0, -1, DATE_TIME_ERR_ADD, 0, 0},
};

TEST_F(CKvDateTimeTest, MillisecondArithmeticUsesThirtyDayMonthsAndKeepsMillisecondsInRange) {
  for (const TimeBShiftCase& c : kTimeBShifts) {
    SCOPED_TRACE(c.name);
    // Every field starts at 77, so a field the function forgets to write would be seen on success
    // and on failure alike.
    FWTimeB64 out = TimeB(77, 77, 77, 77);
    // The zone -60 and summer flag 1 of the input must be carried into the result unchanged; after
    // an error both are 0.
    EXPECT_EQ(DT::AddDate(TimeB(c.seconds, c.milliseconds, -60, 1), c.years, c.months, c.days, c.hours, c.minutes,
                          c.addSeconds, c.addMilliseconds, out),
              c.code);
    EXPECT_EQ(out.time, c.outSeconds);
    EXPECT_EQ(out.millitm, c.outMilliseconds);
    EXPECT_EQ(out.timezone, c.code == DATE_TIME_SUCCESS ? -60 : 0);
    EXPECT_EQ(out.dstflag, c.code == DATE_TIME_SUCCESS ? 1 : 0);
  }
  FWTimeB64 t = TimeB(1000, 999);
  // Input and output are the same object: 1000.999 plus a second and a millisecond is 1002.000.
  // The carry comes on top of the added second.
  ASSERT_EQ(DT::AddDate(t, 0, 0, 0, 0, 0, 1, 1, t), DATE_TIME_SUCCESS);
  EXPECT_EQ(t.time, 1002);
  EXPECT_EQ(t.millitm, 0);
}

// --- comparisons ---------------------------------------------------------

struct CompareCase {
  CKvDateTime::EnumDateTimeComparisionType type;
  // The expected answers when the first argument is earlier than, the same as, or later than the
  // second.
  bool whenLess, whenEqual, whenGreater;
};

// The unknown type and a number outside the enumeration answer false for all three orders.
const CompareCase kCompares[] = {
    {CKvDateTime::COMPARISION_EQUAL_TO, false, true, false},
    {CKvDateTime::COMPARISION_NOT_EQUAL_TO, true, false, true},
    {CKvDateTime::COMPARISION_LESS_THAN, true, false, false},
    {CKvDateTime::COMPARISION_LESS_THAN_EQUAL_TO, true, true, false},
    {CKvDateTime::COMPARISION_GREATER_THAN, false, false, true},
    {CKvDateTime::COMPARISION_GREATER_THAN_EQUAL_TO, false, true, true},
    {CKvDateTime::COMPARISION_UNKNOWN, false, false, false},
    {static_cast<CKvDateTime::EnumDateTimeComparisionType>(6), false, false, false},
};

TEST_F(CKvDateTimeTest, EveryComparisonTypeInEveryForm) {
  // The pairs share the same second and differ only in milliseconds, so a comparison that stopped
  // at the seconds would call them equal.
  const std::string early = "2024-02-29 10:00:00.100";
  const std::string late = "2024-02-29 10:00:00.900";
  const FWTimeB64 earlyB = TimeB(1000, 100), lateB = TimeB(1000, 900);
  // Milliseconds held past 999 count as the seconds they make up.
  const FWTimeB64 oddLateB = TimeB(5, 1500), oddEarlyB = TimeB(6, 0);
  const FWTimeB64 topB = TimeB(kInt64Max, 0), bottomB = TimeB(kInt64Min, 0);
  for (const CompareCase& c : kCompares) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(DT::Compare(Time(early), Time(late), c.type), c.whenLess);
    EXPECT_EQ(DT::Compare(Time(late), Time(late), c.type), c.whenEqual);
    EXPECT_EQ(DT::Compare(Time(late), Time(early), c.type), c.whenGreater);
    EXPECT_EQ(DT::Compare(early, late, c.type), c.whenLess);
    EXPECT_EQ(DT::Compare(late, late, c.type), c.whenEqual);
    EXPECT_EQ(DT::Compare(late, early, c.type), c.whenGreater);
    EXPECT_EQ(DT::Compare(earlyB, lateB, c.type), c.whenLess);
    EXPECT_EQ(DT::Compare(lateB, lateB, c.type), c.whenEqual);
    EXPECT_EQ(DT::Compare(lateB, earlyB, c.type), c.whenGreater);
    // 5 s with 1500 ms is 6.5 s and so later than 6 s, although its seconds field is the smaller
    // one.
    EXPECT_EQ(DT::Compare(oddLateB, oddEarlyB, c.type), c.whenGreater);
    // The distance between these two does not fit in 64 bits, so a comparison made by subtracting
    // them would overflow and could give the wrong order.
    EXPECT_EQ(DT::Compare(bottomB, topB, c.type), c.whenLess);
    EXPECT_EQ(DT::Compare(topB, bottomB, c.type), c.whenGreater);

    // Not-a-date-time and unreadable text compare false, whatever the relation.
    EXPECT_FALSE(DT::Compare(ptime(), Time(late), c.type));
    // This holds for "not equal" and "equal" alike, so a false answer does not prove the opposite
    // relation when an input may be invalid.
    EXPECT_FALSE(DT::Compare(ptime(), ptime(), c.type));
    EXPECT_FALSE(DT::Compare(std::string("junk"), late, c.type));
    EXPECT_FALSE(DT::Compare(late, std::string("2024-02-30 00:00:00"), c.type));
  }
}

TEST_F(CKvDateTimeTest, ComparisonTypesHaveTheirNames) {
  const struct {
    // A plain int, so that numbers outside the enumeration can be listed. These give an empty
    // text, while -1 has a name of its own.
    int type;
    const char* text;
  } names[] = {
      {-1, "Unknown"},
      {0, "Equal To"},
      {1, "Not Equal To"},
      {2, "Less Than"},
      {3, "Less Than Equal To"},
      {4, "Greater Than"},
      {5, "Greater Than Equal To"},
      {6, ""},
      {-2, ""},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.type);
    EXPECT_EQ(DT::GetDateTimeComparisionTypeString(static_cast<CKvDateTime::EnumDateTimeComparisionType>(n.type)),
              n.text);
  }
}

// --- parts of a point in time --------------------------------------------

using PartOfTime = _EnumDateTimeErrorCode (*)(const ptime&, long*);
using PartOfText = _EnumDateTimeErrorCode (*)(const std::string&, long*);

// Pairs the two overloads of one getter so that a single loop can run both and compare them with
// the same expected number.
struct Getter {
  const char* name;
  PartOfTime fromTime;
  PartOfText fromText;
};

// Each function is written twice because the type of the field selects the overload. The order
// must stay in step with the numbers in kParts.
const Getter kGetters[] = {
    {"year", &DT::GetYear, &DT::GetYear},
    {"month", &DT::GetMonth, &DT::GetMonth},
    {"day", &DT::GetDay, &DT::GetDay},
    {"hour", &DT::GetHour, &DT::GetHour},
    {"minute", &DT::GetMinute, &DT::GetMinute},
    {"second", &DT::GetSecond, &DT::GetSecond},
    {"day of week", &DT::GetDayOfWeek, &DT::GetDayOfWeek},
    {"day of year", &DT::GetDayOfYear, &DT::GetDayOfYear},
    {"total days", &DT::GetTotalDaysElapsed, &DT::GetTotalDaysElapsed},
    {"total hours", &DT::GetTotalHoursElapsed, &DT::GetTotalHoursElapsed},
    {"total minutes", &DT::GetTotalMinutesElapsed, &DT::GetTotalMinutesElapsed},
    {"total seconds", &DT::GetTotalSecondsElapsed, &DT::GetTotalSecondsElapsed},
};
// Also sets the length of the parts array. A getter added without new numbers in kParts would be
// compared with 0, the value left for entries not written out.
const size_t kGetterCount = sizeof kGetters / sizeof kGetters[0];

struct PartsCase {
  const char* text;
  long parts[kGetterCount];  // in the order of kGetters
  const char* monthName;
  const char* dayName;
};

// The totals count from the start of the month and include the current day whole: on day 29 at
// 12:34:56 the hours are 29 * 24 + 12 = 708, the minutes 708 * 60 + 34 = 42514 and the seconds
// 42514 * 60 + 56 = 2550896. So midnight on the first already gives 1 day and 24 hours. Days of
// the week start with Sunday as 0, and 29 February is day 31 + 29 = 60 of the year.
const PartsCase kParts[] = {
    {"2023-01-01 00:00:00", {2023, 1, 1, 0, 0, 0, 0, 1, 1, 24, 1440, 86400}, "January", "Sunday"},
    {"2024-02-29 12:34:56.789", {2024, 2, 29, 12, 34, 56, 4, 60, 29, 708, 42514, 2550896}, "February", "Thursday"},
    {"2024-03-03 00:00:00", {2024, 3, 3, 0, 0, 0, 0, 63, 3, 72, 4320, 259200}, "March", "Sunday"},
    {"2024-12-31 23:59:59.999", {2024, 12, 31, 23, 59, 59, 2, 366, 31, 767, 46079, 2764799}, "December", "Tuesday"},
    {"2023-12-31 00:00:00", {2023, 12, 31, 0, 0, 0, 0, 365, 31, 744, 44640, 2678400}, "December", "Sunday"},
};

TEST_F(CKvDateTimeTest, PartsOfTextAndTime) {
  for (const PartsCase& c : kParts) {
    SCOPED_TRACE(c.text);
    for (size_t i = 0; i < kGetterCount; ++i) {
      SCOPED_TRACE(kGetters[i].name);
      long fromText = 0, fromTime = 0;
      EXPECT_EQ(kGetters[i].fromText(c.text, &fromText), DATE_TIME_SUCCESS);
      EXPECT_EQ(kGetters[i].fromTime(Time(c.text), &fromTime), DATE_TIME_SUCCESS);
      EXPECT_EQ(fromText, c.parts[i]);
      EXPECT_EQ(fromTime, c.parts[i]);
    }
    // Passing a string as output selects the overloads that give the English name in place of the
    // number.
    std::string name;
    EXPECT_EQ(DT::GetMonth(std::string(c.text), name), DATE_TIME_SUCCESS);
    EXPECT_EQ(name, c.monthName);
    EXPECT_EQ(DT::GetMonth(Time(c.text), name), DATE_TIME_SUCCESS);
    EXPECT_EQ(name, c.monthName);
    EXPECT_EQ(DT::GetDayOfWeek(std::string(c.text), name), DATE_TIME_SUCCESS);
    EXPECT_EQ(name, c.dayName);
    EXPECT_EQ(DT::GetDayOfWeek(Time(c.text), name), DATE_TIME_SUCCESS);
    EXPECT_EQ(name, c.dayName);
  }
}

// A failed getter writes -1, because 0 is a proper answer for an hour, a minute, a second or a
// Sunday. The overloads that give names clear their text.
TEST_F(CKvDateTimeTest, PartsOfUnreadableTextOrSpecialTimeAreCleared) {
  const ptime specials[] = {ptime(), ptime(boost::date_time::pos_infin)};
  for (const Getter& g : kGetters) {
    SCOPED_TRACE(g.name);
    long out = 42;
    EXPECT_EQ(g.fromText("2024-02-30 00:00:00", &out), DATE_TIME_ERR_CONVERSION);
    EXPECT_EQ(out, -1);
    for (const ptime& special : specials) {
      out = 42;
      EXPECT_EQ(g.fromTime(special, &out), DATE_TIME_ERR_CONVERSION);
      EXPECT_EQ(out, -1);
    }
  }
  std::string name = "old";
  EXPECT_EQ(DT::GetMonth(std::string("junk"), name), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(name, "");
  name = "old";
  EXPECT_EQ(DT::GetDayOfWeek(ptime(), name), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(name, "");

  // The text may also receive the name.
  name = "2024-03-03 10:00:00";
  // The input has to be read in full before the output is cleared, as both are the same string.
  ASSERT_EQ(DT::GetDayOfWeek(name, name), DATE_TIME_SUCCESS);
  EXPECT_EQ(name, "Sunday");
}

// --- differences ---------------------------------------------------------

struct TimeBDifferenceCase {
  std::int64_t aSeconds;
  unsigned aMilliseconds;
  std::int64_t bSeconds;
  unsigned bMilliseconds;
  // The two results have codes of their own, because a difference can fit as seconds and still
  // overflow once it is multiplied by 1000.
  _EnumDateTimeErrorCode secondsCode;
  std::int64_t seconds;
  _EnumDateTimeErrorCode millisecondsCode;
  std::int64_t milliseconds;
};

// The seconds result carries held milliseconds first and then subtracts the whole seconds,
// ignoring the rest: 10.100 - 9.900 gives 1 although only 200 ms lie between. 10 s with 2500 ms
// counts as 12.500 and gives 2. The largest time in milliseconds splits into kInt64Max / 1000
// seconds and 807 ms, so 808 is the first value that overflows.
const TimeBDifferenceCase kTimeBDifferences[] = {
    {10, 100, 9, 900, DATE_TIME_SUCCESS, 1, DATE_TIME_SUCCESS, 200},
    {9, 900, 10, 100, DATE_TIME_SUCCESS, -1, DATE_TIME_SUCCESS, -200},
    {10, 0, 9, 999, DATE_TIME_SUCCESS, 1, DATE_TIME_SUCCESS, 1},
    {10, 999, 10, 0, DATE_TIME_SUCCESS, 0, DATE_TIME_SUCCESS, 999},
    {10, 2500, 10, 0, DATE_TIME_SUCCESS, 2, DATE_TIME_SUCCESS, 2500},  // held milliseconds past 999
    {1719835200, 0, 1719835200, 0, DATE_TIME_SUCCESS, 0, DATE_TIME_SUCCESS, 0},
    {kInt64Max / 1000, 807, 0, 0, DATE_TIME_SUCCESS, kInt64Max / 1000, DATE_TIME_SUCCESS, kInt64Max},
    {kInt64Max / 1000, 808, 0, 0, DATE_TIME_SUCCESS, kInt64Max / 1000, DATE_TIME_ERR_CONVERSION, 0},
    {kInt64Max, 0, -1, 0, DATE_TIME_ERR_CONVERSION, 0, DATE_TIME_ERR_CONVERSION, 0},
};

TEST_F(CKvDateTimeTest, MillisecondTimeDifferencesBothWays) {
  for (const TimeBDifferenceCase& c : kTimeBDifferences) {
    SCOPED_TRACE(std::to_string(c.aSeconds) + "." + std::to_string(c.aMilliseconds) + " - " +
                 std::to_string(c.bSeconds) + "." + std::to_string(c.bMilliseconds));
    const FWTimeB64 a = TimeB(c.aSeconds, c.aMilliseconds), b = TimeB(c.bSeconds, c.bMilliseconds);
    // Set to 42 before each call, so the expected 0 in the failing rows shows that the output was
    // written.
    std::int64_t out = 42;
    EXPECT_EQ(DT::GetDateTimeDifference(a, b, &out), c.secondsCode);
    EXPECT_EQ(out, c.seconds);
    out = 42;
    EXPECT_EQ(DT::GetDateTimeDifferenceInMSec(a, b, &out), c.millisecondsCode);
    EXPECT_EQ(out, c.milliseconds);
  }
}

struct DifferenceCase {
  const char* a;
  const char* b;
  _EnumDateTimeErrorCode code;
  long seconds;
};

// Here the exact difference is formed first and then cut toward zero, so 10.100 - 9.900 gives 0,
// where the FWTimeB64 form gives 1. The first row is two days because 29 February lies between the
// dates. The widest row spans the whole range of dates and needs a long of 64 bits.
const DifferenceCase kDifferences[] = {
    {"2024-03-01 00:00:00", "2024-02-28 00:00:00", DATE_TIME_SUCCESS, 172800},
    {"2024-02-28 00:00:00", "2024-03-01 00:00:00", DATE_TIME_SUCCESS, -172800},
    {"2024-01-01 00:00:10.900", "2024-01-01 00:00:09.100", DATE_TIME_SUCCESS, 1},   // 1.8 s cut
    {"2024-01-01 00:00:09.100", "2024-01-01 00:00:10.900", DATE_TIME_SUCCESS, -1},  // toward zero
    {"2024-01-01 00:00:10.100", "2024-01-01 00:00:09.900", DATE_TIME_SUCCESS, 0},
    {"9999-12-31 23:59:59", "1400-01-01 00:00:00", DATE_TIME_SUCCESS, 271389743999L},
    {"junk", "2024-01-01 00:00:00", DATE_TIME_ERR_CONVERSION, 0},
    {"2024-01-01 00:00:00", "2024-02-30 00:00:00", DATE_TIME_ERR_CONVERSION, 0},
};

TEST_F(CKvDateTimeTest, WholeSecondDifferencesOfTextAndTime) {
  for (const DifferenceCase& c : kDifferences) {
    SCOPED_TRACE(std::string(c.a) + " - " + c.b);
    long out = 42;
    EXPECT_EQ(DT::GetDateTimeDifference(c.a, c.b, &out), c.code);
    EXPECT_EQ(out, c.seconds);
    out = 42;
    EXPECT_EQ(DT::GetDateTimeDifference(std::string(c.a), std::string(c.b), &out), c.code);
    EXPECT_EQ(out, c.seconds);
    ptime a, b;
    // Only rows with two readable texts have a ptime form to compare.
    if (DT::StringToPosixTime(c.a, a) == DATE_TIME_SUCCESS && DT::StringToPosixTime(c.b, b) == DATE_TIME_SUCCESS) {
      out = 42;
      EXPECT_EQ(DT::GetDateTimeDifference(a, b, &out), DATE_TIME_SUCCESS);
      EXPECT_EQ(out, c.seconds);
    }
  }
  long out = 42;
  // An invalid ptime clears the output to 0, just as unreadable text does.
  EXPECT_EQ(DT::GetDateTimeDifference(ptime(), Time("2024-01-01 00:00:00"), &out), DATE_TIME_ERR_CONVERSION);
  EXPECT_EQ(out, 0);
}

// --- the clock -----------------------------------------------------------

TEST_F(CKvDateTimeTest, CurrentTimeInEveryFormIsLocalNow) {
  // A zone away from UTC is needed here: if a function returned UTC, reading its text back as
  // local time would land at least an hour off.
  SetZone(kCet);
  // Read from the same clock as the class: time() may lag a tick behind it.
  FWTimeB64 start;
  FWGetTimeB64(start);
  const std::int64_t before = start.time;

  std::int64_t fromText = 0;
  const std::string text = DT::CurrentDateTime();
  // The length of a full stamp with three digits of milliseconds, such as "2024-07-01
  // 12:00:00.007".
  ASSERT_EQ(text.size(), 23u);
  ASSERT_EQ(DT::StringToTimeT(text, fromText), DATE_TIME_SUCCESS);

  ptime now;
  DT::CurrentDateTime(now);
  std::int64_t fromTime = 0;
  // The ptime holds local wall-clock time, so it goes through text and StringToTimeT() to become
  // seconds that can be compared with the clock.
  ASSERT_EQ(DT::StringToTimeT(Text(now), fromTime), DATE_TIME_SUCCESS);

  // Starts with values that are wrong on purpose, so a field left unwritten fails one of the
  // checks below.
  FWTimeB64 clock = TimeB(1, 2, 3, 4);
  DT::CurrentDateTime(clock);
  FWTimeB64 end;
  FWGetTimeB64(end);
  const std::int64_t after = end.time;

  // All three readings were taken between start and end, so each must lie within those bounds.
  // Whole seconds are compared, and both ends are allowed because the calls may fall within one
  // second.
  for (std::int64_t seconds : {fromText, fromTime, clock.time}) {
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
  }
  EXPECT_LT(clock.millitm, 1000);
  // Minutes west of UTC, so one hour east is negative. The value is expected whatever the season,
  // which means that summer time is not counted in it.
  EXPECT_EQ(clock.timezone, -60);
}

}  // namespace
