#pragma once

#include <string>

#include "ALogger.h"
#include "AObjectRetentionClass.h"
#include "CMessageData.h"
#include "OrbelinExport.h"
#include "platform/FWTime.h"

namespace CoreFW {

/// One log entry: the formatted text in the byte buffer, with the log ID, the
/// level, the thread that logged it, when it was logged and when the entry
/// was made. Shared, not copied: Copy adds a reference, Release drops one and
/// the last one sends the entry back to its pool, which stays inside this
/// library.
class ORBELIN_API CLoggerMessageData : public CMessageData, public AObjectRetentionClass {
  friend class CoreFW::CPoolObject<CLoggerMessageData>;

 public:
  /// An entry holding one reference and a copy of `text` (up to its zero);
  /// its creation time is now. NULL when none can be had.
  static CLoggerMessageData* GetAvailable(unsigned long logId, _EnumLogLevelType level, const char* text,
                                          const FWTimeB64& receivedTime, unsigned long threadId);
  /// The same, but the entry takes over `text`, an array of `length` bytes
  /// that ends with the terminating zero. On NULL the buffer stays the caller's.
  static CLoggerMessageData* GetAvailable(unsigned long logId, _EnumLogLevelType level, char* text, unsigned int length,
                                          const FWTimeB64& receivedTime, unsigned long threadId);

  /// One more reference to this same entry.
  AMessageData* Copy() override;
  /// A new entry (one reference) with this one's fields and text; NULL when none.
  AMessageData* DeepCopy();
  /// Drops one reference; the last one resets the entry and gives it back.
  void Release() override;

  const FWTimeB64& GetLogMessageReceivedTime() const { return m_LogMessageReceivedTime; }
  void SetLogMessageReceivedTime(const FWTimeB64& time) { m_LogMessageReceivedTime = time; }
  const FWTimeB64& GetLogObjectCreationTime() const { return m_LogObjectCreationTime; }
  void SetLogObjectCreationTime(const FWTimeB64& time) { m_LogObjectCreationTime = time; }
  /// The text, or NULL when the entry holds none.
  const char* GetLogMessage() const { return static_cast<const char*>(GetData()); }
  /// The text's length without its terminating zero.
  unsigned int GetLogMessageLength() const { return GetDataLength(); }
  /// Copies up to the terminating zero; NULL empties.
  void SetLogMessage(const char* text);
  /// Takes over an array of `length` bytes ending with its zero; NULL empties.
  void SetLogMessageAddress(char* text, unsigned int length);
  _EnumLogLevelType GetLogLevelType() const { return m_eLogLevelType; }
  void SetLogLevelType(_EnumLogLevelType level) { m_eLogLevelType = level; }
  unsigned long GetLogID() const { return m_ulLogID; }
  void SetLogID(unsigned long logId) { m_ulLogID = logId; }
  unsigned long GetThreadID() const { return m_ulThreadID; }
  void SetThreadID(unsigned long threadId) { m_ulThreadID = threadId; }

  /// The level's text in a log line: "NONE", " ERR", " WRN", "ERR&WRN",
  /// "STEP" for 0 to 4, `infoText` for 5, "" for anything else.
  static std::string GetLogLevelTypeString(_EnumLogLevelType level, const std::string& infoText);

 protected:
  static CLoggerMessageData* GetAvailable();

  CLoggerMessageData();
  CLoggerMessageData(const CLoggerMessageData& other);
  CLoggerMessageData& operator=(const CLoggerMessageData& other);
  ~CLoggerMessageData() override;

 private:
  void ReleaseParameters() override;
  void DeallocateObject() override;
  void ReleaseCLoggerMessageData();
  void CopyCLoggerMessageData(const CLoggerMessageData& other);
  void Fill(unsigned long logId, _EnumLogLevelType level, const FWTimeB64& receivedTime, unsigned long threadId);

  unsigned long m_ulLogID;
  _EnumLogLevelType m_eLogLevelType;
  FWTimeB64 m_LogMessageReceivedTime;
  unsigned long m_ulThreadID;
  FWTimeB64 m_LogObjectCreationTime;
};

}  // namespace CoreFW
