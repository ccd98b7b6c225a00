#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string>

#include "OrbelinExport.h"
#include "platform/FWTime.h"

namespace CoreFW {

/// Result of the date-time operations that report one.
enum _EnumDateTimeErrorCode {
  DATE_TIME_SUCCESS = 0,
  DATE_TIME_ERR_CONVERSION = -1,  ///< a text or value that cannot be read or written
  DATE_TIME_ERR_SUBTRACT = -2,
  DATE_TIME_ERR_ADD = -3,
};

/// Static date-time helpers over four forms of a point in time: the time-stamp
/// text "YYYY-MM-DD hh:mm:ss.mmm" (local time), a ptime (taken as local time),
/// calendar seconds since 1970-01-01 UTC and FWTimeB64 (seconds with
/// milliseconds). Taking a ptime apart, shifting it or taking a difference
/// fails for special values and for times outside 1400-01-01 to 9999-12-31.
class ORBELIN_API CKvDateTime {
 public:
  enum EnumDateTimeComparisionType {
    COMPARISION_UNKNOWN = -1,
    COMPARISION_EQUAL_TO = 0,
    COMPARISION_NOT_EQUAL_TO = 1,
    COMPARISION_LESS_THAN = 2,
    COMPARISION_LESS_THAN_EQUAL_TO = 3,
    COMPARISION_GREATER_THAN = 4,
    COMPARISION_GREATER_THAN_EQUAL_TO = 5,
  };

  /// Size of the buffers the char* writers fill: 23 characters and a zero.
  static const int TIME_STAMP_BUFFER_SIZE = 24;

  CKvDateTime();
  CKvDateTime(const CKvDateTime& other);
  CKvDateTime& operator=(const CKvDateTime& other);
  virtual ~CKvDateTime();

  // Reading text. On failure the target is left unchanged.
  /// "YYYY-MM-DD hh:mm:ss[.fff]" (Boost's time_from_string).
  static _EnumDateTimeErrorCode StringToPosixTime(const std::string& text, boost::posix_time::ptime& out);
  /// The text read as local time, in seconds since 1970-01-01 UTC.
  static _EnumDateTimeErrorCode StringToTimeT(const std::string& text, std::int64_t& out);
  static _EnumDateTimeErrorCode StringToTimeT(const char* text, std::int64_t& out);
  /// `date` + "T" + `time` in the ISO 8601 basic form, e.g. "20240131" and "102030".
  static _EnumDateTimeErrorCode ISOStringToDate(const std::string& date, const std::string& time,
                                                boost::posix_time::ptime& out);

  // Writing text. The char* forms fill TIME_STAMP_BUFFER_SIZE bytes, all zero
  // on failure; the string forms leave the target empty on failure.
  /// The local time stamp of `t` with its milliseconds.
  static _EnumDateTimeErrorCode TimeBToString(const FWTimeB64& t, char* buffer);
  static _EnumDateTimeErrorCode TimeBToString(const FWTimeB64& t, std::string& out);
  /// The local time stamp of calendar seconds, milliseconds ".000".
  static _EnumDateTimeErrorCode TimeTToString(const std::int64_t& t, char* buffer);
  static _EnumDateTimeErrorCode TimeTToString(const std::int64_t& t, std::string& out);
  /// The time stamp of `t`, its fraction cut to milliseconds.
  static _EnumDateTimeErrorCode PosixTimeToString(const boost::posix_time::ptime& t, std::string& out);

  // The current local time; the string is empty when it cannot be written.
  static std::string CurrentDateTime();
  static void CurrentDateTime(boost::posix_time::ptime& out);
  static void CurrentDateTime(FWTimeB64& out);

  // Calendar arithmetic: years, months, days, then hours, minutes and seconds,
  // each applied to the running value. A date on the last day of its month
  // stays on the last day; a day the target month lacks becomes its last day.
  static _EnumDateTimeErrorCode AddDate(const boost::posix_time::ptime& in, long years, long months, long days,
                                        long hours, long minutes, long seconds, boost::posix_time::ptime& out);
  static _EnumDateTimeErrorCode SubtractDate(const boost::posix_time::ptime& in, long years, long months, long days,
                                             long hours, long minutes, long seconds, boost::posix_time::ptime& out);
  static _EnumDateTimeErrorCode AddDate(const std::string& in, long years, long months, long days, long hours,
                                        long minutes, long seconds, std::string& out);
  static _EnumDateTimeErrorCode SubtractDate(const std::string& in, long years, long months, long days, long hours,
                                             long minutes, long seconds, std::string& out);
  /// Calendar-free: a year is 360 days and a month 30 days. The milliseconds
  /// carry into or borrow from the seconds; DATE_TIME_ERR_ADD (and `out`
  /// cleared) when the result does not fit in 64-bit seconds.
  static _EnumDateTimeErrorCode AddDate(const FWTimeB64& in, long years, long months, long days, long hours,
                                        long minutes, std::int64_t seconds, std::int64_t milliseconds, FWTimeB64& out);

  // Comparison: whether `a` stands in relation `type` to `b`; false as well
  // when an argument is not-a-date-time, unreadable, or the type unknown.
  static bool Compare(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b,
                      EnumDateTimeComparisionType type);
  static bool Compare(const std::string& a, const std::string& b, EnumDateTimeComparisionType type);
  static bool Compare(const FWTimeB64& a, const FWTimeB64& b, EnumDateTimeComparisionType type);
  /// "Equal To", "Less Than", ...; "" for a value outside the enumeration.
  static std::string GetDateTimeComparisionTypeString(EnumDateTimeComparisionType type);

  // Parts of a point in time. Each first sets `*out` to -1 (or empties `out`)
  // and leaves it so on failure.
  static _EnumDateTimeErrorCode GetYear(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetYear(const std::string& t, long* out);
  /// 1 to 12.
  static _EnumDateTimeErrorCode GetMonth(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetMonth(const std::string& t, long* out);
  /// "January" to "December".
  static _EnumDateTimeErrorCode GetMonth(const boost::posix_time::ptime& t, std::string& out);
  static _EnumDateTimeErrorCode GetMonth(const std::string& t, std::string& out);
  static _EnumDateTimeErrorCode GetDay(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetDay(const std::string& t, long* out);
  static _EnumDateTimeErrorCode GetHour(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetHour(const std::string& t, long* out);
  static _EnumDateTimeErrorCode GetMinute(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetMinute(const std::string& t, long* out);
  static _EnumDateTimeErrorCode GetSecond(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetSecond(const std::string& t, long* out);
  /// 0 for Sunday to 6 for Saturday.
  static _EnumDateTimeErrorCode GetDayOfWeek(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetDayOfWeek(const std::string& t, long* out);
  /// "Sunday" to "Saturday".
  static _EnumDateTimeErrorCode GetDayOfWeek(const boost::posix_time::ptime& t, std::string& out);
  static _EnumDateTimeErrorCode GetDayOfWeek(const std::string& t, std::string& out);
  /// 1 to 366.
  static _EnumDateTimeErrorCode GetDayOfYear(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetDayOfYear(const std::string& t, long* out);
  // Counts from the start of the month with the current day counted whole:
  // 00:00:00 on the 1st gives 1 day, 24 hours, 1440 minutes, 86400 seconds.
  static _EnumDateTimeErrorCode GetTotalDaysElapsed(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetTotalDaysElapsed(const std::string& t, long* out);
  static _EnumDateTimeErrorCode GetTotalHoursElapsed(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetTotalHoursElapsed(const std::string& t, long* out);
  static _EnumDateTimeErrorCode GetTotalMinutesElapsed(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetTotalMinutesElapsed(const std::string& t, long* out);
  static _EnumDateTimeErrorCode GetTotalSecondsElapsed(const boost::posix_time::ptime& t, long* out);
  static _EnumDateTimeErrorCode GetTotalSecondsElapsed(const std::string& t, long* out);

  // Differences a - b.
  /// Whole seconds, the fraction cut toward zero; `*out` is 0 on failure.
  static _EnumDateTimeErrorCode GetDateTimeDifference(const boost::posix_time::ptime& a,
                                                      const boost::posix_time::ptime& b, long* out);
  static _EnumDateTimeErrorCode GetDateTimeDifference(const std::string& a, const std::string& b, long* out);
  static _EnumDateTimeErrorCode GetDateTimeDifference(const char* a, const char* b, long* out);
  /// a.time - b.time + (a.millitm - b.millitm) / 1000, cut toward zero.
  static _EnumDateTimeErrorCode GetDateTimeDifference(const FWTimeB64& a, const FWTimeB64& b, std::int64_t* out);
  /// (a.time - b.time) * 1000 + (a.millitm - b.millitm): positive when `a` is later.
  static _EnumDateTimeErrorCode GetDateTimeDifferenceInMSec(const FWTimeB64& a, const FWTimeB64& b, std::int64_t* out);
};

}  // namespace CoreFW
