#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

#include "AMessageHandler.h"
#include "AObjectPoolClass.h"
#include "AObserverSubject.h"
#include "OrbelinExport.h"

namespace CoreFW {

class ASyncronizationClass;
class CLogConfiguration;
class CLoggerMessageData;

/// Log levels: the argument of LogMessage and a logger's filter. The fixed
/// type makes every int a valid value: a level above 5 lets everything pass.
enum _EnumLogLevelType : int {
  LOG_LEVEL_NONE = 0,
  LOG_LEVEL_ERR = 1,
  LOG_LEVEL_WRN = 2,
  LOG_LEVEL_ERR_WRN = 3,
  LOG_LEVEL_STEP = 4,
  LOG_LEVEL_INFO = 5
};

/// The logger interface: what the pools and the other framework classes call
/// to log a line, with what every logger shares: the level filter (and, at
/// the information level, the log configuration's sub levels), the level
/// echoed on standard output, the switches of the optional columns and of the
/// notifications, and the list of entries waiting to be written. A logger is
/// a message handler (its work may run on its message processor) and an
/// observer subject (it notifies logged entries, its start and its stop).
class ORBELIN_API ALogger : public AObjectPoolClass, public AMessageHandler, public AObserverSubject {
 public:
  ~ALogger() override;

  void Release() override = 0;
  virtual long Start() = 0;
  virtual long Stop() = 0;
  /// Logs one printf-style line under a log ID and level; 0 or a logger code.
  virtual long LogMessage(unsigned long logID, _EnumLogLevelType level, const char* format, ...)
      __attribute__((format(printf, 4, 5))) = 0;

  _EnumLogLevelType GetLogLevelType() const { return m_eLogLevelType; }
  void SetLogLevelType(_EnumLogLevelType level) { m_eLogLevelType = level; }
  int GetLogSubLevelType() const { return m_iLogSubLevelType; }
  void SetLogSubLevelType(int subLevel) { m_iLogSubLevelType = subLevel; }
  _EnumLogLevelType GetLogLevelShownOnScreen() const { return m_eLogLevelShownOnScreen; }
  void SetLogLevelShownOnScreen(_EnumLogLevelType level) { m_eLogLevelShownOnScreen = level; }
  CLogConfiguration* GetLogConfiguration() const { return m_pLogConfiguration; }
  void SetLogConfiguration(CLogConfiguration* configuration) { m_pLogConfiguration = configuration; }

  // The optional columns of a line and the levels whose entries are notified.
  void SetDateTimeLogging(bool on) { SetOption(OPTION_DATE_TIME, on); }
  bool GetDateTimeLogging() const { return HasOption(OPTION_DATE_TIME); }
  void SetThreadIDLogging(bool on) { SetOption(OPTION_THREAD_ID, on); }
  bool GetThreadIDLogging() const { return HasOption(OPTION_THREAD_ID); }
  void SetLogLevelTypeLogging(bool on) { SetOption(OPTION_LEVEL, on); }
  bool GetLogLevelTypeLogging() const { return HasOption(OPTION_LEVEL); }
  void SetApplicationNameLogging(bool on) { SetOption(OPTION_APPLICATION_NAME, on); }
  bool GetApplicationNameLogging() const { return HasOption(OPTION_APPLICATION_NAME); }
  void SetLogIDLogging(bool on) { SetOption(OPTION_LOG_ID, on); }
  bool GetLogIDLogging() const { return HasOption(OPTION_LOG_ID); }
  void SetNotifyErrorLog(bool on) { SetOption(OPTION_NOTIFY_ERROR, on); }
  bool GetNotifyErrorLog() const { return HasOption(OPTION_NOTIFY_ERROR); }
  void SetNotifyWarningLog(bool on) { SetOption(OPTION_NOTIFY_WARNING, on); }
  bool GetNotifyWarningLog() const { return HasOption(OPTION_NOTIFY_WARNING); }
  void SetNotifyStepLog(bool on) { SetOption(OPTION_NOTIFY_STEP, on); }
  bool GetNotifyStepLog() const { return HasOption(OPTION_NOTIFY_STEP); }
  void SetNotifyInfoLog(bool on) { SetOption(OPTION_NOTIFY_INFO, on); }
  bool GetNotifyInfoLog() const { return HasOption(OPTION_NOTIFY_INFO); }

  /// The text written after every column of a line, shared by all loggers.
  static void SetLogFieldDelimiter(const std::string& delimiter);
  static const std::string& GetLogFieldDelimiter();
  /// Whether a log ID missing from the log configuration is complained about.
  static void SetLogUnDefinedLogConfigurationItem(bool on);
  static bool GetLogUnDefinedLogConfigurationItem();

 protected:
  enum {
    OPTION_DATE_TIME = 0x1,
    OPTION_THREAD_ID = 0x2,
    OPTION_LEVEL = 0x4,
    OPTION_APPLICATION_NAME = 0x8,
    OPTION_LOG_ID = 0x10,
    OPTION_NOTIFY_ERROR = 0x20,
    OPTION_NOTIFY_WARNING = 0x40,
    OPTION_NOTIFY_STEP = 0x80,
    OPTION_NOTIFY_INFO = 0x100,
    OPTION_ALL = 0x1FF
  };

  ALogger();
  explicit ALogger(AApplication* application);

  void ReleaseParameters() override;

  /// The level filter, then, at the information level, the log configuration.
  bool IsAllowLogging(unsigned long logID, _EnumLogLevelType level);
  /// The level filter with the on-screen level.
  bool IsAllowPrintingOnConsole(unsigned long logID, _EnumLogLevelType level);
  /// Whether entries of this level are notified to the observers.
  bool IsNotifyLog(_EnumLogLevelType level);
  /// Appends one more reference to `entry` to the pending entries and adds
  /// `length` and the per-line overhead to the pending size.
  long InsertLoggerMessageDataInList(CLoggerMessageData* entry, int length);
  /// The characters the optional columns add to a line; stored as the
  /// per-line overhead.
  int FindOtherLogParametersFieldSize();

  /// Moves every pending entry, in order, to the end of `out` (their
  /// references pass to the caller).
  void TakePendingEntries(std::list<CLoggerMessageData*>& out);
  ASyncronizationClass* GetPendingLock() const { return m_pPendingSyncronization; }
  /// Changed under the pending lock; read without it to decide on a flush.
  int GetPendingSize() const { return m_iPendingSize.load(std::memory_order_relaxed); }
  void SetPendingSize(int size) { m_iPendingSize.store(size, std::memory_order_relaxed); }
  bool HasPendingEntries() const { return !m_PendingEntries.empty(); }
  std::uint32_t GetOptions() const { return m_uiOptions; }
  /// The application's resource name; empty when the logger has none.
  const std::string& GetApplicationResourceName() const;

 private:
  ALogger(const ALogger&) = delete;
  ALogger& operator=(const ALogger&) = delete;

  void SetOption(std::uint32_t bit, bool on) { m_uiOptions = on ? (m_uiOptions | bit) : (m_uiOptions & ~bit); }
  bool HasOption(std::uint32_t bit) const { return (m_uiOptions & bit) != 0; }
  void ReleaseALoggerData();
  void ReleaseLoggerMessageDataList();

  _EnumLogLevelType m_eLogLevelType;
  int m_iLogSubLevelType;
  _EnumLogLevelType m_eLogLevelShownOnScreen;
  CLogConfiguration* m_pLogConfiguration;
  std::uint32_t m_uiOptions;
  std::atomic<int> m_iPendingSize;
  std::list<CLoggerMessageData*> m_PendingEntries;
  ASyncronizationClass* m_pPendingSyncronization;
  int m_iOtherLogParametersFieldSize;

  static std::string m_strLogFieldDelimiter;
  static long m_lALoggerClassVariableSet_1;
};

}  // namespace CoreFW
