#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "ALogger.h"
#include "AMessage.h"
#include "CPoolObject.h"
#include "OrbelinExport.h"
#include "platform/FWTime.h"

namespace CoreFW {

class ASyncronizationClass;
class CLogConfiguration;
class CLoggerMessageData;

/// The file logger: writes log entries as lines into time-stamped files
///   <folder><name>_D<YYYY>_<MM>_<DD>T<hh>_<mm>_<ss>_<mmm>.log
/// Loggers are found by name (Instance, static Release) or taken from the
/// pool (GetAvailable). Entries wait in the pending list and are written in
/// a burst (open, append every pending line, close) when the flush rule says
/// so: at once by default, else once the pending size reaches the flush
/// size, and always for an error entry. A file that reaches the maximum size
/// is followed by a new one at the next burst.
///
/// A line: each column followed by the field delimiter and a tab:
///   [received time] creation time [thread ID] [[level]] text [application] [log ID]
/// the bracketed ones only while their switches are on.
///
/// A logger without a message processor does its work on the caller's
/// thread. One with a processor posts its start, its stop and every entry to
/// that processor and does the work in HandleMessage on the processor's
/// thread; while the processor does not run, entries are written on the
/// caller's thread instead, so none is lost.
class ORBELIN_API CLogger : public ALogger {
  friend class CoreFW::CPoolObject<CLogger>;

 public:
  /// The logger registered under the name, made (not started) when none is;
  /// `application` is used only when it is made. NULL when it cannot be made.
  static CLogger* Instance(const std::string& resourceName, AApplication* application);
  /// Removes the named logger from the registry and deletes it, writing what
  /// is pending; 0 or FW_ERR_LOGGER_RESOURCE_NOT_FOUND.
  static long Release(const std::string& resourceName);
  /// A logger from the pool, set up and opened; not registered by name.
  static CLogger* GetAvailable(const std::string& resourceName, AApplication* application, CMessageProcessor* processor,
                               CLogConfiguration* logConfiguration, _EnumLogLevelType level, int subLevel,
                               _EnumLogLevelType levelShownOnScreen, const std::string& folderPath,
                               long maxLogFileSizeInBytes, long maxLogBufferSizeToFlushInBytes);
  static void ReleaseStaticSyncronizationObject();

  /// Makes the log folder and creates the first, empty log file.
  long Start() override;
  /// Writes what is pending and closes the file.
  long Stop() override;
  long LogMessage(unsigned long logId, _EnumLogLevelType level, const char* format, ...) override
      __attribute__((format(printf, 4, 5)));
  /// Closes the logger, takes it out of the registry, resets it and gives it
  /// back to its pool (or deletes it).
  void Release() override;
  /// The logger's commands (start, stop, entry) and events.
  long HandleMessage(CMessage* message) override;

  /// Put in front of every file name as it stands: it ends with a separator.
  /// "\" separators are taken as "/".
  void SetLogFolderPath(const std::string& path) { m_strLogFolderPath = path; }
  const std::string& GetLogFolderPath() const { return m_strLogFolderPath; }
  /// The current file; empty before the first one is named and after a rotation.
  const std::string& GetLogFilePath() const { return m_strLogFilePath; }
  long GetCurrentLogFileSizeInBytes() const { return m_lCurrentLogFileSizeInBytes; }
  /// -1: no limit.
  void SetMaxLogFileSizeInBytes(long size) { m_lMaxLogFileSizeInBytes = size; }
  long GetMaxLogFileSizeInBytes() const { return m_lMaxLogFileSizeInBytes; }
  /// -1: every entry is written at once; above 0 also the file's stream buffer size.
  void SetMaxLogBufferSizeToFlushInBytes(long size) { m_lMaxLogBufferSizeToFlushInBytes = size; }
  long GetMaxLogBufferSizeToFlushInBytes() const { return m_lMaxLogBufferSizeToFlushInBytes; }
  FILE* GetFileHandle() { return m_pFileHandle; }

 protected:
  CLogger();
  explicit CLogger(AApplication* application);
  ~CLogger() override;

 private:
  CLogger(const CLogger&) = delete;
  CLogger& operator=(const CLogger&) = delete;

  void ReleaseParameters() override;
  long Open();
  long OpenLogFile();
  long Close();
  long CloseLogFile();
  long ProcessLogMessage(CLoggerMessageData* entry);
  long WriteLog();
  long WriteInLogFile();
  void ReleaseCLoggerData();
  /// Names a new file from the clock and creates it, never over an existing one.
  FILE* CreateLogFile();
  /// Appends the line of `entry` to m_strLine; `separator` ends each column.
  void BuildLine(const CLoggerMessageData& entry, const std::string& separator);
  /// Writes m_strLine to the open file, if any, and empties it.
  void WritePendingText();
  /// Writes the stamp of `time` at `out`; its length, 0 when the time cannot be written.
  std::size_t PutTimeStamp(const FWTimeB64& time, char* out);
  /// Posts a message of the logger's own to itself; the post's result, the
  /// message released when it is not queued.
  long PostToSelf(long messageID, _EnumMessageType type, AMessageData* data);
  /// Whether work goes to the message processor: one is set and it runs.
  bool UsesProcessor() const;

  std::string m_strLogFolderPath;
  FILE* m_pFileHandle;
  std::string m_strLogFilePath;
  long m_lCurrentLogFileSizeInBytes;
  long m_lMaxLogFileSizeInBytes;
  long m_lMaxLogBufferSizeToFlushInBytes;
  // The stream buffer given to the open file; outlives it.
  std::unique_ptr<char[]> m_pStreamBuffer;
  long m_lStreamBufferSize;
  // The line being written, kept to reuse its storage.
  std::string m_strLine;
  // The last second written as a time stamp, and its text up to the point.
  std::int64_t m_llStampSecond;
  std::int16_t m_sStampZone;
  std::int16_t m_sStampDst;
  char m_szStampSecond[24];

  static std::map<std::string, CLogger*> m_LoggerResourceNameMap;
  static ASyncronizationClass* m_pSingletonLoggerSyncObject;
};

}  // namespace CoreFW

ORBELIN_DECLARE_POOL(ORBELIN_API, CoreFW::CLogger);
