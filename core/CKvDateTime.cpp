/*
 * Converts moments between text, Boost's ptime and a structure of seconds and milliseconds, and
 * shifts, compares and takes them apart. Work on date-time text goes through StringToPosixTime
 * into the ptime code and, for shifted dates, back out through PosixTimeToString. The structure
 * form is handled with plain integer arithmetic instead, checked for overflow or done in 128 bits.
 * Results go to output parameters with a return code, and the exceptions Boost raises while
 * parsing or shifting are turned into such codes, so callers have to look at the code before using
 * a result.
 */
#include "CKvDateTime.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

namespace CoreFW {

using boost::posix_time::ptime;

namespace {

const int kStampSize = CKvDateTime::TIME_STAMP_BUFFER_SIZE;

// Amounts beyond these leave Boost's date range from any starting point; they
// are refused before Boost sees them, since its duration arithmetic would
// overflow or wrap around on them.
const long kMaxYears = 10000;
// The finer limits restate the same 10000-year span, with 366 days to a year so that they err on
// the wide side: 3,660,000 days or 87,840,000 hours. The minute and second limits, 5,270,400,000
// and 316,224,000,000, need a 64-bit long.
const long kMaxMonths = kMaxYears * 12;
const long kMaxDays = kMaxYears * 366;
const long kMaxHours = kMaxDays * 24;
const long kMaxMinutes = kMaxHours * 60;
const long kMaxSeconds = kMaxMinutes * 60;

// Tests both ends instead of taking an absolute value, since negating the smallest long would
// overflow.
bool WithinLimit(long amount, long limit) { return amount >= -limit && amount <= limit; }

// Boost's dates run from 1400-01-01 to the end of 9999-12-31. The two bounds are built on the
// first call and kept for later ones.
bool IsInRange(const ptime& t) {
  static const ptime first(boost::date_time::min_date_time);
  static const ptime last(boost::date_time::max_date_time);
  return t >= first && t <= last;
}

// A real date-time within Boost's range: the only kind whose parts and text
// can be taken without Boost throwing.
bool IsUsable(const ptime& t) { return !t.is_special() && IsInRange(t); }

// Fills a time-stamp buffer from local time; the buffer is all zero unless
// the whole text fits.
_EnumDateTimeErrorCode FormatStamp(std::int64_t seconds, unsigned milliseconds, char* buffer) {
  if (buffer == NULL) return DATE_TIME_ERR_CONVERSION;
  // The caller's buffer must have room for TIME_STAMP_BUFFER_SIZE bytes however short the text is,
  // because the whole size is cleared here and copied at the end.
  std::memset(buffer, 0, kStampSize);
  std::tm local;
  if (!FWLocalTime(seconds, local)) return DATE_TIME_ERR_CONVERSION;
  // The text has a four-digit year.
  if (local.tm_year < 1000 - 1900 || local.tm_year > 9999 - 1900) return DATE_TIME_ERR_CONVERSION;
  char dateTime[kStampSize];
  if (std::strftime(dateTime, sizeof dateTime, "%Y-%m-%d %H:%M:%S", &local) == 0) return DATE_TIME_ERR_CONVERSION;
  char stamp[kStampSize];
  // The date-time part has 19 characters, so three digits of milliseconds make 23, as in
  // "2024-03-05 07:08:09.045". The format pads to three digits but does not cut a larger number.
  int length = std::snprintf(stamp, sizeof stamp, "%s.%03u", dateTime, milliseconds);
  // snprintf returns the length it wanted to write. A length equal to the buffer size is already
  // too long, since the closing zero needs a place.
  if (length < 0 || length >= kStampSize) return DATE_TIME_ERR_CONVERSION;
  std::memcpy(buffer, stamp, kStampSize);
  return DATE_TIME_SUCCESS;
}

// Goes through a local buffer, so the string is either the whole stamp or empty.
_EnumDateTimeErrorCode FormatStamp(std::int64_t seconds, unsigned milliseconds, std::string& out) {
  out.clear();
  char buffer[kStampSize];
  _EnumDateTimeErrorCode result = FormatStamp(seconds, milliseconds, buffer);
  if (result == DATE_TIME_SUCCESS) out = buffer;
  return result;
}

// Applies the calendar amounts in their fixed order, adding or subtracting;
// false when an amount or the result falls outside Boost's range.
bool ShiftDate(const ptime& in, bool subtract, long years, long months, long days, long hours, long minutes,
               long seconds, ptime& out) {
  // These checks also make the casts to int below lossless: years stay within 10,000 and months
  // within 120,000 either way. Negative amounts pass, so an addition can move backwards and a
  // subtraction forwards.
  if (!IsUsable(in) || !WithinLimit(years, kMaxYears) || !WithinLimit(months, kMaxMonths) ||
      !WithinLimit(days, kMaxDays) || !WithinLimit(hours, kMaxHours) || !WithinLimit(minutes, kMaxMinutes) ||
      !WithinLimit(seconds, kMaxSeconds)) {
    return false;
  }
  try {
    // All steps work on a copy. A failure halfway leaves `out` as it was, and `in` and `out` may
    // be the same object.
    ptime working = in;
    boost::gregorian::years y(static_cast<int>(years));
    boost::gregorian::months m(static_cast<int>(months));
    boost::gregorian::days d(days);
    boost::posix_time::hours h(hours);
    boost::posix_time::minutes mi(minutes);
    boost::posix_time::seconds s(seconds);
    if (subtract) {
      // Subtracting a month does not always undo adding one: 2023-03-30 minus one month is
      // 2023-02-28, and because that is a month's end, adding the month back gives 2023-03-31.
      working = working - y;
      working = working - m;
      working = working - d;
      working = working - h;
      working = working - mi;
      working = working - s;
    } else {
      // The order changes the result, since Boost shortens a day the target month lacks.
      // 2023-01-30 plus one month is 2023-02-28, and one day more gives 2023-03-01; with the day
      // added first it would end at 2023-02-28. A year or month step that leaves the range throws
      // at once, even if a later step would lead back into it.
      working = working + y;
      working = working + m;
      working = working + d;
      working = working + h;
      working = working + mi;
      working = working + s;
    }
    // Day and time steps do not check the range themselves.
    if (!IsUsable(working)) return false;
    out = working;
    return true;
  } catch (...) {
    return false;
  }
}

// Parses, shifts and formats again, so the result carries milliseconds even if the input had none:
// "2024-01-31 10:00:00" plus one month becomes "2024-02-29 10:00:00.000". Unreadable text gives
// the conversion code, a refused shift the add or subtract code, and both leave `out` empty.
_EnumDateTimeErrorCode ShiftText(const std::string& in, bool subtract, long years, long months, long days, long hours,
                                 long minutes, long seconds, std::string& out) {
  // Read before clearing: `in` and `out` may be one string.
  ptime start;
  _EnumDateTimeErrorCode read = CKvDateTime::StringToPosixTime(in, start);
  out.clear();
  if (read != DATE_TIME_SUCCESS) return read;
  ptime result;
  if (!ShiftDate(start, subtract, years, months, days, hours, minutes, seconds, result)) {
    return subtract ? DATE_TIME_ERR_SUBTRACT : DATE_TIME_ERR_ADD;
  }
  return CKvDateTime::PosixTimeToString(result, out);
}

// The exact difference in milliseconds; 128 bits hold it for any operands.
__int128 DifferenceInMSec(const FWTimeB64& a, const FWTimeB64& b) {
  // The first time is widened before the subtraction, so times at opposite ends of 64 bits do not
  // overflow. 10 s 200 ms less 9 s 900 ms is 1000 - 700 = 300.
  return (static_cast<__int128>(a.time) - b.time) * 1000 + (static_cast<int>(a.millitm) - b.millitm);
}

_EnumDateTimeErrorCode StoreDifference(__int128 difference, std::int64_t* out) {
  // Compared at full width, because the narrowing cast below would drop the high bits of a larger
  // difference.
  if (difference < std::numeric_limits<std::int64_t>::min() || difference > std::numeric_limits<std::int64_t>::max()) {
    *out = 0;
    return DATE_TIME_ERR_CONVERSION;
  }
  *out = static_cast<std::int64_t>(difference);
  return DATE_TIME_SUCCESS;
}

// Serves ptime operands and 128-bit differences alike. COMPARISION_UNKNOWN and values outside the
// enumeration give false.
template <class T>
bool Relation(const T& a, const T& b, CKvDateTime::EnumDateTimeComparisionType type) {
  switch (type) {
    case CKvDateTime::COMPARISION_EQUAL_TO:
      return a == b;
    case CKvDateTime::COMPARISION_NOT_EQUAL_TO:
      return a != b;
    case CKvDateTime::COMPARISION_LESS_THAN:
      return a < b;
    case CKvDateTime::COMPARISION_LESS_THAN_EQUAL_TO:
      return a <= b;
    case CKvDateTime::COMPARISION_GREATER_THAN:
      return a > b;
    case CKvDateTime::COMPARISION_GREATER_THAN_EQUAL_TO:
      return a >= b;
    default:
      return false;
  }
}

// The getters: one function per part, applied to a usable ptime or to text.
template <class Part>
_EnumDateTimeErrorCode GetPart(const ptime& t, long* out, Part part) {
  // Once `out` is known to be there, it holds -1 until a part is found. That keeps 0 free as a
  // real answer, such as midnight for the hour.
  if (out == NULL) return DATE_TIME_ERR_CONVERSION;
  *out = -1;
  if (!IsUsable(t)) return DATE_TIME_ERR_CONVERSION;
  *out = part(t);
  return DATE_TIME_SUCCESS;
}

template <class Part>
_EnumDateTimeErrorCode GetPart(const std::string& text, long* out, Part part) {
  if (out == NULL) return DATE_TIME_ERR_CONVERSION;
  *out = -1;
  ptime t;
  if (CKvDateTime::StringToPosixTime(text, t) != DATE_TIME_SUCCESS) return DATE_TIME_ERR_CONVERSION;
  return GetPart(t, out, part);
}

// The counterpart of GetPart for names: a failure shows as an empty string instead of -1.
template <class Part>
_EnumDateTimeErrorCode GetName(const ptime& t, std::string& out, Part part) {
  out.clear();
  if (!IsUsable(t)) return DATE_TIME_ERR_CONVERSION;
  out = part(t);
  return DATE_TIME_SUCCESS;
}

template <class Part>
_EnumDateTimeErrorCode GetName(const std::string& text, std::string& out, Part part) {
  // Read before clearing: `text` and `out` may be one string.
  ptime t;
  _EnumDateTimeErrorCode read = CKvDateTime::StringToPosixTime(text, t);
  out.clear();
  if (read != DATE_TIME_SUCCESS) return read;
  return GetName(t, out, part);
}

long YearOf(const ptime& t) { return t.date().year(); }
long MonthOf(const ptime& t) { return t.date().month(); }
long DayOf(const ptime& t) { return t.date().day(); }
long HourOf(const ptime& t) { return t.time_of_day().hours(); }
long MinuteOf(const ptime& t) { return t.time_of_day().minutes(); }
long SecondOf(const ptime& t) { return t.time_of_day().seconds(); }
// Boost numbers the weekdays from Sunday as 0 to Saturday as 6.
long DayOfWeekOf(const ptime& t) { return t.date().day_of_week(); }
// January 1 is day 1.
long DayOfYearOf(const ptime& t) { return t.date().day_of_year(); }
// Counts within the month, with the day number multiplied as it stands: the 3rd at 05:00 gives 3 *
// 24 + 5 = 77. The minute and second totals build on this value, so 05:30:15 on that day gives 77
// * 60 + 30 = 4650 minutes and 4650 * 60 + 15 = 279015 seconds.
long TotalHoursOf(const ptime& t) { return DayOf(t) * 24 + HourOf(t); }
long TotalMinutesOf(const ptime& t) { return TotalHoursOf(t) * 60 + MinuteOf(t); }
long TotalSecondsOf(const ptime& t) { return TotalMinutesOf(t) * 60 + SecondOf(t); }
// Boost's long names are the full English ones, such as "January", whatever the locale of the
// process.
std::string MonthNameOf(const ptime& t) { return t.date().month().as_long_string(); }
std::string DayNameOf(const ptime& t) { return t.date().day_of_week().as_long_string(); }

}  // namespace

CKvDateTime::CKvDateTime() {}

// Takes nothing from its argument, and the assignment below likewise changes nothing. A data
// member added to the class would have to be copied in both.
CKvDateTime::CKvDateTime(const CKvDateTime&) {}

CKvDateTime& CKvDateTime::operator=(const CKvDateTime&) { return *this; }

CKvDateTime::~CKvDateTime() {}

// The reader behind the text overloads of the getters, shifts and comparisons. It expects a date
// and a time parted by a blank, such as "2024-03-05 07:08:09.045", and writes `out` only on
// success, so callers may keep a default ptime there until the code is checked.
_EnumDateTimeErrorCode CKvDateTime::StringToPosixTime(const std::string& text, ptime& out) {
  try {
    ptime t = boost::posix_time::time_from_string(text);
    // A time of day of many hours can carry the date past the range unchecked.
    if (!IsUsable(t)) return DATE_TIME_ERR_CONVERSION;
    out = t;
    return DATE_TIME_SUCCESS;
  } catch (...) {
    return DATE_TIME_ERR_CONVERSION;
  }
}

// Takes the text as local time and drops its fraction of a second, which std::tm cannot hold.
// `out` is written only on success.
_EnumDateTimeErrorCode CKvDateTime::StringToTimeT(const std::string& text, std::int64_t& out) {
  ptime t;
  if (StringToPosixTime(text, t) != DATE_TIME_SUCCESS) return DATE_TIME_ERR_CONVERSION;
  std::tm fields = boost::posix_time::to_tm(t);  // tm_isdst -1: the zone rules decide
  // No real weekday is -1, and a successful mktime fills in the right one, so this mark tells a
  // failure from a genuine result of -1.
  fields.tm_wday = -1;
  std::time_t seconds = std::mktime(&fields);
  // -1 is also one second before 1970 UTC; a failed call leaves the weekday unset.
  if (seconds == static_cast<std::time_t>(-1) && fields.tm_wday == -1) return DATE_TIME_ERR_CONVERSION;
  out = static_cast<std::int64_t>(seconds);
  return DATE_TIME_SUCCESS;
}

_EnumDateTimeErrorCode CKvDateTime::StringToTimeT(const char* text, std::int64_t& out) {
  // Checked first because building a std::string from NULL is undefined.
  if (text == NULL) return DATE_TIME_ERR_CONVERSION;
  return StringToTimeT(std::string(text), out);
}

// Joins the two parts into Boost's form without separators: "20240305" and "070809" are read as
// "20240305T070809".
_EnumDateTimeErrorCode CKvDateTime::ISOStringToDate(const std::string& date, const std::string& time, ptime& out) {
  try {
    ptime t = boost::posix_time::from_iso_string(date + "T" + time);
    // Special values are Boost's to give; a date carried past the range is not.
    if (!t.is_special() && !IsInRange(t)) return DATE_TIME_ERR_CONVERSION;
    // A special value counts as success here, although the getters and the date shifts refuse one.
    out = t;
    return DATE_TIME_SUCCESS;
  } catch (...) {
    return DATE_TIME_ERR_CONVERSION;
  }
}

// Only the seconds and milliseconds are passed on; the timezone and dstflag fields of the
// structure do not affect the text.
_EnumDateTimeErrorCode CKvDateTime::TimeBToString(const FWTimeB64& t, char* buffer) {
  return FormatStamp(t.time, t.millitm, buffer);
}

_EnumDateTimeErrorCode CKvDateTime::TimeBToString(const FWTimeB64& t, std::string& out) {
  return FormatStamp(t.time, t.millitm, out);
}

// There is no fraction to show, so the stamp ends in ".000".
_EnumDateTimeErrorCode CKvDateTime::TimeTToString(const std::int64_t& t, char* buffer) {
  return FormatStamp(t, 0, buffer);
}

_EnumDateTimeErrorCode CKvDateTime::TimeTToString(const std::int64_t& t, std::string& out) {
  return FormatStamp(t, 0, out);
}

_EnumDateTimeErrorCode CKvDateTime::PosixTimeToString(const ptime& t, std::string& out) {
  out.clear();
  try {
    // Boost writes "2024-03-05T07:08:09.045678", which becomes "2024-03-05 07:08:09.045". It
    // leaves out a fraction of zero, so that case gets its ".000" below and the text has the same
    // length either way.
    std::string text = boost::posix_time::to_iso_extended_string(t);
    // The capital T matters: the text of a special value, such as "not-a-date-time", contains only
    // small ones.
    std::string::size_type separator = text.find('T');
    if (separator == std::string::npos) return DATE_TIME_ERR_CONVERSION;  // a special value
    text[separator] = ' ';
    if (text.find('.') == std::string::npos) {
      text += ".000";
    } else {
      text.erase(text.size() - 3);  // microseconds to milliseconds, cut
    }
    out = text;
    return DATE_TIME_SUCCESS;
  } catch (...) {
    return DATE_TIME_ERR_CONVERSION;
  }
}

std::string CKvDateTime::CurrentDateTime() {
  std::string text;
  // The clock's microseconds are cut, not rounded, so .999999 shows as .999 and the second never
  // runs ahead.
  PosixTimeToString(boost::posix_time::microsec_clock::local_time(), text);
  return text;
}

void CKvDateTime::CurrentDateTime(ptime& out) { out = boost::posix_time::microsec_clock::local_time(); }

void CKvDateTime::CurrentDateTime(FWTimeB64& out) {
  // Any field that the call below might leave unset then reads as zero.
  std::memset(&out, 0, sizeof out);
  FWGetTimeB64(out);
}

_EnumDateTimeErrorCode CKvDateTime::AddDate(const ptime& in, long years, long months, long days, long hours,
                                            long minutes, long seconds, ptime& out) {
  return ShiftDate(in, false, years, months, days, hours, minutes, seconds, out) ? DATE_TIME_SUCCESS
                                                                                 : DATE_TIME_ERR_ADD;
}

_EnumDateTimeErrorCode CKvDateTime::SubtractDate(const ptime& in, long years, long months, long days, long hours,
                                                 long minutes, long seconds, ptime& out) {
  return ShiftDate(in, true, years, months, days, hours, minutes, seconds, out) ? DATE_TIME_SUCCESS
                                                                                : DATE_TIME_ERR_SUBTRACT;
}

_EnumDateTimeErrorCode CKvDateTime::AddDate(const std::string& in, long years, long months, long days, long hours,
                                            long minutes, long seconds, std::string& out) {
  return ShiftText(in, false, years, months, days, hours, minutes, seconds, out);
}

_EnumDateTimeErrorCode CKvDateTime::SubtractDate(const std::string& in, long years, long months, long days, long hours,
                                                 long minutes, long seconds, std::string& out) {
  return ShiftText(in, true, years, months, days, hours, minutes, seconds, out);
}

// Unlike the overloads above, this one ignores the calendar: a month is a flat 30 days and a year
// 12 of those, so one year adds 360 days or 31,104,000 seconds. Negative amounts move the time
// back.
_EnumDateTimeErrorCode CKvDateTime::AddDate(const FWTimeB64& in, long years, long months, long days, long hours,
                                            long minutes, std::int64_t seconds, std::int64_t milliseconds,
                                            FWTimeB64& out) {
  const FWTimeB64 start = in;  // `in` and `out` may be one structure
  std::memset(&out, 0, sizeof out);
  // offset = ((((years*12 + months)*30 + days)*24 + hours)*60 + minutes)*60 + seconds
  std::int64_t offset = 0;
  // Works from the largest unit down, so one month, two days and three hours become (30 + 2) * 24
  // + 3 = 771 hours, or 2,775,600 seconds. The chain stops at the first overflow and no later step
  // uses a wrapped value. An overflow on the way is an error even if later amounts of the opposite
  // sign would bring the sum back.
  bool overflow =
      __builtin_mul_overflow(years, std::int64_t{12}, &offset) || __builtin_add_overflow(offset, months, &offset) ||
      __builtin_mul_overflow(offset, std::int64_t{30}, &offset) || __builtin_add_overflow(offset, days, &offset) ||
      __builtin_mul_overflow(offset, std::int64_t{24}, &offset) || __builtin_add_overflow(offset, hours, &offset) ||
      __builtin_mul_overflow(offset, std::int64_t{60}, &offset) || __builtin_add_overflow(offset, minutes, &offset) ||
      __builtin_mul_overflow(offset, std::int64_t{60}, &offset) || __builtin_add_overflow(offset, seconds, &offset);
  // Floor division keeps the milliseconds in 0..999, borrowing a second when negative.
  std::int64_t total = 0;
  overflow = overflow || __builtin_add_overflow(milliseconds, static_cast<std::int64_t>(start.millitm), &total);
  std::int64_t carry = total / 1000;
  std::int64_t remainder = total % 1000;
  // C++ division cuts toward zero, so a negative total needs this step. 200 ms plus -500 ms is
  // -300, which divides into 0 and -300 and is turned into a carry of -1 and 700 ms.
  if (remainder < 0) {
    remainder += 1000;
    --carry;
  }
  std::int64_t time = 0;
  overflow =
      overflow || __builtin_add_overflow(start.time, offset, &time) || __builtin_add_overflow(time, carry, &time);
  // `out` stays all zero here, even when it was the same structure as `in`.
  if (overflow) return DATE_TIME_ERR_ADD;
  out.time = time;
  out.millitm = static_cast<std::uint16_t>(remainder);
  // Both fields are carried over as they were and not worked out again for the new date.
  out.timezone = start.timezone;
  out.dstflag = start.dstflag;
  return DATE_TIME_SUCCESS;
}

bool CKvDateTime::Compare(const ptime& a, const ptime& b, EnumDateTimeComparisionType type) {
  // Not-a-date-time makes every relation false, "not equal" included. Infinities go on and are
  // ordered by Boost.
  if (a.is_not_a_date_time() || b.is_not_a_date_time()) return false;
  return Relation(a, b, type);
}

// Text that cannot be read gives false for every relation, so a false answer to "equal" does not
// prove that the two differ.
bool CKvDateTime::Compare(const std::string& a, const std::string& b, EnumDateTimeComparisionType type) {
  ptime first;
  ptime second;
  if (StringToPosixTime(a, first) != DATE_TIME_SUCCESS || StringToPosixTime(b, second) != DATE_TIME_SUCCESS) {
    return false;
  }
  return Compare(first, second, type);
}

// Tests the sign of the exact difference, not field by field, so 5 s with 1000 ms equals 6 s with
// 0 ms. The timezone fields are not considered.
bool CKvDateTime::Compare(const FWTimeB64& a, const FWTimeB64& b, EnumDateTimeComparisionType type) {
  return Relation(DifferenceInMSec(a, b), static_cast<__int128>(0), type);
}

std::string CKvDateTime::GetDateTimeComparisionTypeString(EnumDateTimeComparisionType type) {
  // A value outside the enumeration matches no case and falls through to the return at the end.
  switch (type) {
    case COMPARISION_UNKNOWN:
      return "Unknown";
    case COMPARISION_EQUAL_TO:
      return "Equal To";
    case COMPARISION_NOT_EQUAL_TO:
      return "Not Equal To";
    case COMPARISION_LESS_THAN:
      return "Less Than";
    case COMPARISION_LESS_THAN_EQUAL_TO:
      return "Less Than Equal To";
    case COMPARISION_GREATER_THAN:
      return "Greater Than";
    case COMPARISION_GREATER_THAN_EQUAL_TO:
      return "Greater Than Equal To";
  }
  return "";
}

// From here to GetTotalSecondsElapsed the getters only pair a part function with GetPart for
// numbers or GetName for names. Those two do the checks, so a new getter needs just its part
// function, which may rely on a usable ptime.
_EnumDateTimeErrorCode CKvDateTime::GetYear(const ptime& t, long* out) { return GetPart(t, out, YearOf); }
_EnumDateTimeErrorCode CKvDateTime::GetYear(const std::string& t, long* out) { return GetPart(t, out, YearOf); }
_EnumDateTimeErrorCode CKvDateTime::GetMonth(const ptime& t, long* out) { return GetPart(t, out, MonthOf); }
_EnumDateTimeErrorCode CKvDateTime::GetMonth(const std::string& t, long* out) { return GetPart(t, out, MonthOf); }
_EnumDateTimeErrorCode CKvDateTime::GetMonth(const ptime& t, std::string& out) { return GetName(t, out, MonthNameOf); }
_EnumDateTimeErrorCode CKvDateTime::GetMonth(const std::string& t, std::string& out) {
  return GetName(t, out, MonthNameOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetDay(const ptime& t, long* out) { return GetPart(t, out, DayOf); }
_EnumDateTimeErrorCode CKvDateTime::GetDay(const std::string& t, long* out) { return GetPart(t, out, DayOf); }
_EnumDateTimeErrorCode CKvDateTime::GetHour(const ptime& t, long* out) { return GetPart(t, out, HourOf); }
_EnumDateTimeErrorCode CKvDateTime::GetHour(const std::string& t, long* out) { return GetPart(t, out, HourOf); }
_EnumDateTimeErrorCode CKvDateTime::GetMinute(const ptime& t, long* out) { return GetPart(t, out, MinuteOf); }
_EnumDateTimeErrorCode CKvDateTime::GetMinute(const std::string& t, long* out) { return GetPart(t, out, MinuteOf); }
_EnumDateTimeErrorCode CKvDateTime::GetSecond(const ptime& t, long* out) { return GetPart(t, out, SecondOf); }
_EnumDateTimeErrorCode CKvDateTime::GetSecond(const std::string& t, long* out) { return GetPart(t, out, SecondOf); }
_EnumDateTimeErrorCode CKvDateTime::GetDayOfWeek(const ptime& t, long* out) { return GetPart(t, out, DayOfWeekOf); }
_EnumDateTimeErrorCode CKvDateTime::GetDayOfWeek(const std::string& t, long* out) {
  return GetPart(t, out, DayOfWeekOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetDayOfWeek(const ptime& t, std::string& out) {
  return GetName(t, out, DayNameOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetDayOfWeek(const std::string& t, std::string& out) {
  return GetName(t, out, DayNameOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetDayOfYear(const ptime& t, long* out) { return GetPart(t, out, DayOfYearOf); }
_EnumDateTimeErrorCode CKvDateTime::GetDayOfYear(const std::string& t, long* out) {
  return GetPart(t, out, DayOfYearOf);
}
// Uses the same part function as GetDay: the count is the day of the month, so the 3rd gives 3.
// The hour, minute and second totals below also start anew each month.
_EnumDateTimeErrorCode CKvDateTime::GetTotalDaysElapsed(const ptime& t, long* out) { return GetPart(t, out, DayOf); }
_EnumDateTimeErrorCode CKvDateTime::GetTotalDaysElapsed(const std::string& t, long* out) {
  return GetPart(t, out, DayOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetTotalHoursElapsed(const ptime& t, long* out) {
  return GetPart(t, out, TotalHoursOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetTotalHoursElapsed(const std::string& t, long* out) {
  return GetPart(t, out, TotalHoursOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetTotalMinutesElapsed(const ptime& t, long* out) {
  return GetPart(t, out, TotalMinutesOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetTotalMinutesElapsed(const std::string& t, long* out) {
  return GetPart(t, out, TotalMinutesOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetTotalSecondsElapsed(const ptime& t, long* out) {
  return GetPart(t, out, TotalSecondsOf);
}
_EnumDateTimeErrorCode CKvDateTime::GetTotalSecondsElapsed(const std::string& t, long* out) {
  return GetPart(t, out, TotalSecondsOf);
}

_EnumDateTimeErrorCode CKvDateTime::GetDateTimeDifference(const ptime& a, const ptime& b, long* out) {
  if (out == NULL) return DATE_TIME_ERR_CONVERSION;
  *out = 0;
  if (!IsUsable(a) || !IsUsable(b)) return DATE_TIME_ERR_CONVERSION;
  *out = static_cast<long>((a - b).total_seconds());
  return DATE_TIME_SUCCESS;
}

_EnumDateTimeErrorCode CKvDateTime::GetDateTimeDifference(const std::string& a, const std::string& b, long* out) {
  if (out == NULL) return DATE_TIME_ERR_CONVERSION;
  *out = 0;
  ptime first;
  ptime second;
  // After a failure `out` holds 0, which is also the answer for equal times; only the return code
  // tells the two apart.
  if (StringToPosixTime(a, first) != DATE_TIME_SUCCESS || StringToPosixTime(b, second) != DATE_TIME_SUCCESS) {
    return DATE_TIME_ERR_CONVERSION;
  }
  return GetDateTimeDifference(first, second, out);
}

_EnumDateTimeErrorCode CKvDateTime::GetDateTimeDifference(const char* a, const char* b, long* out) {
  // A NULL text returns before `out` is touched, whereas unreadable text sets it to 0.
  if (a == NULL || b == NULL || out == NULL) return DATE_TIME_ERR_CONVERSION;
  return GetDateTimeDifference(std::string(a), std::string(b), out);
}

// Subtracts the seconds and the milliseconds separately: 10 s 100 ms against 9 s 900 ms gives 1 +
// (-800 / 1000) = 1, though the two lie only 200 ms apart. Use the millisecond version below where
// that matters.
_EnumDateTimeErrorCode CKvDateTime::GetDateTimeDifference(const FWTimeB64& a, const FWTimeB64& b, std::int64_t* out) {
  if (out == NULL) return DATE_TIME_ERR_CONVERSION;
  // The milliseconds count only as whole seconds, cut toward zero.
  __int128 seconds = static_cast<__int128>(a.time) - b.time + (static_cast<int>(a.millitm) - b.millitm) / 1000;
  return StoreDifference(seconds, out);
}

_EnumDateTimeErrorCode CKvDateTime::GetDateTimeDifferenceInMSec(const FWTimeB64& a, const FWTimeB64& b,
                                                                std::int64_t* out) {
  if (out == NULL) return DATE_TIME_ERR_CONVERSION;
  // Here the milliseconds count in full, so the same pair gives 1000 - 800 = 200. A difference
  // beyond 64 bits stores 0 and returns the conversion code.
  return StoreDifference(DifferenceInMSec(a, b), out);
}

}  // namespace CoreFW
