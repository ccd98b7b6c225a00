/*
 * Fills, shares and recycles the entries a logger writes. The public GetAvailable forms take an
 * object from the pool with one reference on it, store the text in the inherited byte buffer by
 * copy or by takeover, and let Fill set the other fields. Copy and Release then only move the
 * reference count. DeepCopy gives an entry that can be changed without affecting the other holders
 * of this one.
 */
#include "CLoggerMessageData.h"

#include <cstring>

namespace CoreFW {

namespace {

const FWTimeB64 kNoTime = {0, 0, 0, 0};

}  // namespace

CLoggerMessageData::CLoggerMessageData() : CMessageData(), AObjectRetentionClass() { ReleaseCLoggerMessageData(); }

// The reference count is never copied: a copy starts with none.
CLoggerMessageData::CLoggerMessageData(const CLoggerMessageData& other) : CMessageData(other), AObjectRetentionClass() {
  ReleaseCLoggerMessageData();
  CopyCLoggerMessageData(other);
}

CLoggerMessageData& CLoggerMessageData::operator=(const CLoggerMessageData& other) {
  // Self-assignment must stop here: the reset below would wipe the log fields before they could be
  // read back.
  if (this != &other) {
    ReleaseCLoggerMessageData();
    CMessageData::operator=(other);
    CopyCLoggerMessageData(other);
  }
  return *this;
}

CLoggerMessageData::~CLoggerMessageData() { ReleaseCLoggerMessageData(); }

void CLoggerMessageData::ReleaseCLoggerMessageData() {
  m_ulLogID = 0;
  m_eLogLevelType = LOG_LEVEL_NONE;
  m_LogMessageReceivedTime = kNoTime;
  m_ulThreadID = 0;
  m_LogObjectCreationTime = kNoTime;
}

void CLoggerMessageData::CopyCLoggerMessageData(const CLoggerMessageData& other) {
  m_ulLogID = other.m_ulLogID;
  m_eLogLevelType = other.m_eLogLevelType;
  m_LogMessageReceivedTime = other.m_LogMessageReceivedTime;
  m_ulThreadID = other.m_ulThreadID;
  m_LogObjectCreationTime = other.m_LogObjectCreationTime;
}

void CLoggerMessageData::ReleaseParameters() {
  ReleaseCLoggerMessageData();
  CMessageData::ReleaseParameters();
  AObjectRetentionClass::ReleaseParameters();
}

CLoggerMessageData* CLoggerMessageData::GetAvailable() {
  CLoggerMessageData* entry = CPoolObject<CLoggerMessageData>::GetAvailable();
  // This is the caller's reference, given up by a later Release; DeepCopy's result gets its
  // reference here too.
  if (entry != NULL) entry->RetainObject();
  return entry;
}

CLoggerMessageData* CLoggerMessageData::GetAvailable(unsigned long logId, _EnumLogLevelType level, const char* text,
                                                     const FWTimeB64& receivedTime, unsigned long threadId) {
  CLoggerMessageData* entry = GetAvailable();
  if (entry == NULL) return NULL;
  entry->SetLogMessage(text);
  entry->Fill(logId, level, receivedTime, threadId);
  return entry;
}

CLoggerMessageData* CLoggerMessageData::GetAvailable(unsigned long logId, _EnumLogLevelType level, char* text,
                                                     unsigned int length, const FWTimeB64& receivedTime,
                                                     unsigned long threadId) {
  CLoggerMessageData* entry = GetAvailable();
  // Returning before the text is touched leaves the array with the caller, who still has to free
  // it.
  if (entry == NULL) return NULL;
  entry->SetLogMessageAddress(text, length);
  entry->Fill(logId, level, receivedTime, threadId);
  return entry;
}

void CLoggerMessageData::Fill(unsigned long logId, _EnumLogLevelType level, const FWTimeB64& receivedTime,
                              unsigned long threadId) {
  m_ulLogID = logId;
  m_eLogLevelType = level;
  m_LogMessageReceivedTime = receivedTime;
  m_ulThreadID = threadId;
  // Made after the text is in: the creation time follows the formatting.
  FWGetTimeB64Often(m_LogObjectCreationTime);
  SetMessageDataStatus(0);
}

AMessageData* CLoggerMessageData::Copy() {
  RetainObject();
  return this;
}

AMessageData* CLoggerMessageData::DeepCopy() {
  CLoggerMessageData* copy = GetAvailable();
  if (copy == NULL) return NULL;
  *copy = *this;
  return copy;
}

void CLoggerMessageData::Release() { ReleaseObject(); }

void CLoggerMessageData::DeallocateObject() {
  // The reset has to come first: once the pool has the object, another caller may be given it.
  ReleaseParameters();
  CPoolObject<CLoggerMessageData>::Release(this);
}

void CLoggerMessageData::SetLogMessage(const char* text) {
  if (text == NULL) {
    SetData(NULL, 0);
    return;
  }
  SetData(text, static_cast<unsigned int>(std::strlen(text)));
}

void CLoggerMessageData::SetLogMessageAddress(char* text, unsigned int length) {
  // The held length leaves out the terminating zero, as SetData's does.
  // An empty text (the zero alone) is held as no text; its buffer goes.
  if (text == NULL || length <= 1) {
    // Worked out before SetDataAddress, which clears the stored pointer. If the text is the
    // entry's own buffer, that call already deals with it and a second delete[] would free it
    // twice; any other array is freed here.
    bool own = text != NULL && text == GetData();
    SetDataAddress(NULL, 0);
    if (!own) delete[] text;
    return;
  }
  // The last byte is forced to zero, whatever it held: a 6-byte array for "hello" gets its zero at
  // index 5 and is held with length 5.
  text[length - 1] = '\0';
  SetDataAddress(text, length - 1);
}

std::string CLoggerMessageData::GetLogLevelTypeString(_EnumLogLevelType level, const std::string& infoText) {
  switch (level) {
    case LOG_LEVEL_NONE:
      return "NONE";
    case LOG_LEVEL_ERR:
      // The leading space makes this four characters, as wide as NONE and STEP.
      return " ERR";
    case LOG_LEVEL_WRN:
      return " WRN";
    case LOG_LEVEL_ERR_WRN:
      return "ERR&WRN";
    case LOG_LEVEL_STEP:
      return "STEP";
    case LOG_LEVEL_INFO:
      return infoText;
  }
  return "";
}

}  // namespace CoreFW
