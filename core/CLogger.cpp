#include "CLogger.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <list>
#include <new>
#include <thread>

#include "CKvDateTime.h"
#include "CLoggerMessageData.h"
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "FWDiagnostic.h"
#include "FWErrorCodes.h"
#include "FWMessageIDs.h"
#include "platform/FWPath.h"
#include "platform/FWThread.h"
#include "platform/FWTime.h"

namespace CoreFW {

namespace {

// How often a file name that is already taken is named again from the clock
// before the logger appends to the existing file instead.
const int kCreateAttempts = 3;

// Most texts fit here and are formatted once; longer ones are measured first.
const int kShortText = 512;

// A burst's lines are handed to the file in pieces of about this many bytes.
const std::size_t kWritePiece = 16 * 1024;

// Runs during static initialisation, to fill m_pSingletonLoggerSyncObject; the result is NULL when
// there is no factory.
ASyncronizationClass* CreateRegistryLock() {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  return factory == NULL ? NULL : factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
}

// "0x" and eight hexadecimal digits of the value's low 32 bits.
const std::size_t kHexLength = 10;
std::size_t PutHex32(char* out, unsigned long value) {
  static const char kDigits[] = "0123456789abcdef";
  out[0] = '0';
  out[1] = 'x';
  std::uint32_t v = static_cast<std::uint32_t>(value);
  for (int i = 9; i >= 2; --i) {
    out[i] = kDigits[v & 0xF];
    v >>= 4;
  }
  return kHexLength;
}

// A time stamp: "%Y-%m-%d %H:%M:%S.mmm".
const std::size_t kStampLength = 23;

}  // namespace

std::map<std::string, CLogger*> CLogger::m_LoggerResourceNameMap;
ASyncronizationClass* CLogger::m_pSingletonLoggerSyncObject = CreateRegistryLock();

// The handle has to be NULL before ReleaseCLoggerData runs, because that method closes any handle
// that is not.
CLogger::CLogger() : ALogger(), m_pFileHandle(NULL) { ReleaseCLoggerData(); }

CLogger::CLogger(AApplication* application) : ALogger(application), m_pFileHandle(NULL) { ReleaseCLoggerData(); }

CLogger::~CLogger() {
  // Comes before ReleaseCLoggerData, which forgets the file path and the limits this last write
  // depends on.
  WriteInLogFile();
  CloseLogFile();
  ReleaseCLoggerData();
}

void CLogger::ReleaseCLoggerData() {
  // The stream may use m_pStreamBuffer until it is closed, so this has to come before the buffer
  // is freed below.
  if (m_pFileHandle != NULL) std::fclose(m_pFileHandle);
  m_pFileHandle = NULL;
  m_strLogFolderPath.clear();
  m_strLogFilePath.clear();
  m_lCurrentLogFileSizeInBytes = 0;
  // -1 means no size limit: WriteInLogFile then stays with one file.
  m_lMaxLogFileSizeInBytes = -1;
  // -1 means no buffering: ProcessLogMessage then writes after each entry.
  m_lMaxLogBufferSizeToFlushInBytes = -1;
  m_pStreamBuffer.reset();
  m_lStreamBufferSize = 0;
  // Matches no time from 1970 onward, so the first such stamp is built anew instead of being taken
  // from the cache.
  m_llStampSecond = -1;
  m_szStampSecond[0] = '\0';
}

void CLogger::ReleaseParameters() {
  ReleaseCLoggerData();
  ALogger::ReleaseParameters();
}

CLogger* CLogger::Instance(const std::string& resourceName, AApplication* application) {
  CScopeLockSyncronization guard(m_pSingletonLoggerSyncObject);
  std::map<std::string, CLogger*>::iterator found = m_LoggerResourceNameMap.find(resourceName);
  if (found != m_LoggerResourceNameMap.end()) return found->second;

  CLogger* logger = new (std::nothrow) CLogger(application);
  if (logger == NULL) {
    FWPrintDiagnostic("CLogger::Instance():ERR\tNot Enough memory to create CLogger %s\r\n", resourceName.c_str());
    return NULL;
  }
  bool inserted = false;
  try {
    inserted = m_LoggerResourceNameMap.insert(std::make_pair(resourceName, logger)).second;
  } catch (const std::bad_alloc&) {
    inserted = false;
  }
  if (!inserted) {
    FWPrintDiagnostic("CLogger::Instance():ERR\tCLogger %s Not Inserted \r\n", resourceName.c_str());
    delete logger;
    return NULL;
  }
  logger->SetResourceName(resourceName);
  return logger;
}

long CLogger::Release(const std::string& resourceName) {
  CScopeLockSyncronization guard(m_pSingletonLoggerSyncObject);
  std::map<std::string, CLogger*>::iterator found = m_LoggerResourceNameMap.find(resourceName);
  if (found == m_LoggerResourceNameMap.end()) {
    FWPrintDiagnostic("CLogger::Release():ERR\t CLogger of Resource %s Not Found \r\n", resourceName.c_str());
    return FW_ERR_LOGGER_RESOURCE_NOT_FOUND;
  }
  CLogger* logger = found->second;
  m_LoggerResourceNameMap.erase(found);
  delete logger;
  return 0;
}

// The logger comes from the pool and is not entered in the registry, so Instance does not find it
// by its name. The settings have to precede Open, which uses the folder, the resource name and the
// buffer size.
CLogger* CLogger::GetAvailable(const std::string& resourceName, AApplication* application, CMessageProcessor* processor,
                               CLogConfiguration* logConfiguration, _EnumLogLevelType level, int subLevel,
                               _EnumLogLevelType levelShownOnScreen, const std::string& folderPath,
                               long maxLogFileSizeInBytes, long maxLogBufferSizeToFlushInBytes) {
  CLogger* logger = CPoolObject<CLogger>::GetAvailable();
  if (logger == NULL) return NULL;
  logger->SetResourceName(resourceName);
  logger->SetApplication(application);
  logger->SetMessageProcessor(processor);
  logger->SetLogConfiguration(logConfiguration);
  logger->SetLogLevelType(level);
  logger->SetLogSubLevelType(subLevel);
  logger->SetLogLevelShownOnScreen(levelShownOnScreen);
  logger->SetLogFolderPath(folderPath);
  logger->SetMaxLogFileSizeInBytes(maxLogFileSizeInBytes);
  logger->SetMaxLogBufferSizeToFlushInBytes(maxLogBufferSizeToFlushInBytes);
  logger->Open();
  return logger;
}

// The lock is created once, at static initialisation, and not again. Instance and both forms of
// Release use it, so this belongs after the last of those calls.
void CLogger::ReleaseStaticSyncronizationObject() {
  delete m_pSingletonLoggerSyncObject;
  m_pSingletonLoggerSyncObject = NULL;
}

// With a processor set, a result of 0 only says that the start was posted; Open runs later, in
// HandleMessage. Here the processor merely has to exist, whereas Stop wants it running.
long CLogger::Start() {
  FindOtherLogParametersFieldSize();
  if (GetMessageProcessor() == NULL) return Open();
  return PostToSelf(CMD_LOGGER_START, MESSAGE_TYPE_COMMAND, NULL);
}

long CLogger::Stop() {
  // A stop posted to a processor that does not run would wait unseen.
  if (!UsesProcessor()) return Close();
  return PostToSelf(CMD_LOGGER_STOP, MESSAGE_TYPE_COMMAND, NULL);
}

// Uses up one reference to `data` whatever the outcome: the message carries it, and when no
// message can be had it is released here. A caller that needs the data afterwards must hold a
// reference of its own.
long CLogger::PostToSelf(long messageID, _EnumMessageType type, AMessageData* data) {
  CMessage* message = CMessage::GetAvailable(messageID, type, this, data, NULL);
  if (message == NULL) {
    if (data != NULL) data->Release();
    return FW_ERR_LOGGER_NULL_LOGGER_MESSAGE_DATA_OBJECT;
  }
  long result = PostMsg(message);
  if (result != 0) message->Release();
  return result;
}

bool CLogger::UsesProcessor() const {
  CMessageProcessor* processor = GetMessageProcessor();
  return processor != NULL && processor->IsRunning();
}

void CLogger::Release() {
  Close();
  ReleaseNotificationMap();
  {
    // A registered logger leaves the registry, so its name can be used
    // again. It is found as itself: it may have been renamed since.
    CScopeLockSyncronization guard(m_pSingletonLoggerSyncObject);
    for (std::map<std::string, CLogger*>::iterator it = m_LoggerResourceNameMap.begin();
         it != m_LoggerResourceNameMap.end(); ++it) {
      if (it->second == this) {
        m_LoggerResourceNameMap.erase(it);
        break;
      }
    }
  }
  ReleaseParameters();
  CPoolObject<CLogger>::Release(this);
}

long CLogger::LogMessage(unsigned long logId, _EnumLogLevelType level, const char* format, ...) {
  FWTimeB64 received;
  FWGetTimeB64Often(received);
  if (!IsAllowLogging(logId, level)) return 0;
  if (format == NULL) format = "";

  // Formatted once into a short buffer; a longer text is formatted again
  // into a buffer of its measured size.
  char shortText[kShortText];
  va_list args;
  va_start(args, format);
  int length = std::vsnprintf(shortText, sizeof(shortText), format, args);
  va_end(args);
  if (length < 0) length = 0;
  char* text = new (std::nothrow) char[static_cast<std::size_t>(length) + 1];
  if (text == NULL) return FW_ERR_LOGGER_LOG_BUFFER_NOT_CREATED;
  if (length < kShortText) {
    std::memcpy(text, shortText, static_cast<std::size_t>(length) + 1);
  } else {
    va_start(args, format);
    std::vsnprintf(text, static_cast<std::size_t>(length) + 1, format, args);
    va_end(args);
  }

  CLoggerMessageData* entry = CLoggerMessageData::GetAvailable(
      logId, level, text, static_cast<unsigned int>(length) + 1, received, FWCurrentThreadID());
  if (entry == NULL) {
    delete[] text;
    return FW_ERR_LOGGER_NULL_LOGGER_MESSAGE_DATA_OBJECT;
  }
  CMessageProcessor* processor = GetMessageProcessor();
  if (processor != NULL && processor->IsRunning()) {
    // The message takes the entry's reference. The processor refuses it
    // once its worker would not reach it (a stop is queued): the entry is
    // then written here, as when the post fails.
    entry->Copy();
    CMessage* message = CMessage::GetAvailable(CMD_LOGGER_LOG_ENTRY, MESSAGE_TYPE_COMMAND, this, entry, NULL);
    if (message == NULL) {
      entry->Release();
    } else if (processor->PostWhileRunning(message) == 0) {
      entry->Release();
      return 0;
    } else {
      message->Release();
    }
  }
  long result = ProcessLogMessage(entry);
  entry->Release();
  return result;
}

long CLogger::ProcessLogMessage(CLoggerMessageData* entry) {
  if (entry == NULL) return FW_ERR_LOGGER_NULL_LOGGER_MESSAGE_DATA_OBJECT;
  unsigned long logId = entry->GetLogID();
  _EnumLogLevelType level = entry->GetLogLevelType();
  const char* text = entry->GetLogMessage();
  if (text == NULL) text = "";
  if (IsAllowPrintingOnConsole(logId, level)) std::printf("%s\r\n", text);

  // The queue needs a reference of its own: WriteLog releases every entry it has written, yet this
  // entry is still passed to the observers afterwards and released by the caller.
  long inserted = InsertLoggerMessageDataInList(entry, static_cast<int>(entry->GetLogMessageLength()));
  if (inserted != 0) return inserted;
  // Errors are written at once, together with all that was queued before them. Otherwise the size
  // decides: with a limit of 4096, a pending size of 4000 waits and 4100 is written.
  bool flush = m_lMaxLogBufferSizeToFlushInBytes == -1 || level == LOG_LEVEL_ERR ||
               GetPendingSize() >= m_lMaxLogBufferSizeToFlushInBytes;
  long result = flush ? WriteInLogFile() : 0;
  if (IsNotifyLog(level)) NotifyObservers(NOTIFY_LOGGER_LOGGED_ENTRY, entry);
  return result;
}

long CLogger::HandleMessage(CMessage* message) {
  if (message == NULL) return 0;
  long id = message->GetMessageID();
  switch (id) {
    case CMD_LOGGER_START: {
      long result = Open();
      if (result != 0) FWPrintDiagnostic("CLogger::OpenLogFile():ERR\t Failed \r\n");
      return result;
    }
    case CMD_LOGGER_STOP: {
      FWPrintDiagnostic("Closing Log File %s \r\n", GetResourceName().c_str());
      long result = Close();
      NotifyObservers(NOTIFY_LOGGER_STOPPED, NULL);
      return result;
    }
    case CMD_LOGGER_LOG_ENTRY: {
      // Log entries are exactly this class: the type check costs less than
      // the cast through the hierarchy, which any other data still takes.
      AMessageData* data = message->GetMessageData();
      CLoggerMessageData* entry = data != NULL && typeid(*data) == typeid(CLoggerMessageData)
                                      ? static_cast<CLoggerMessageData*>(data)
                                      : dynamic_cast<CLoggerMessageData*>(data);
      return ProcessLogMessage(entry);
    }
    case EVENT_LOGGER_STARTED:
      NotifyObservers(NOTIFY_LOGGER_STARTED, NULL);
      return 0;
    case EVENT_FAILURE:
      NotifyObservers(NOTIFY_FAILURE, NULL);
      return 0;
    case EVENT_EXCEPTION:
      NotifyObservers(NOTIFY_EXCEPTION, message->GetMessageData());
      return 0;
    default:
      FWPrintDiagnostic("CLogger::HandleMessage():ERR\t Unknown Message of ID: %ld In Resource %s \r\n", id,
                        GetResourceName().c_str());
      return 0;
  }
}

long CLogger::WriteInLogFile() {
  CScopeLockSyncronization guard(GetPendingLock());
  // Nothing to write opens no file, so closing an idle logger leaves none behind.
  if (!HasPendingEntries()) return 0;
  if (m_pFileHandle == NULL) {
    long opened = OpenLogFile();
    // The entries stay in the queue, so the next write tries them again.
    if (opened != 0) return opened;
  }
  WriteLog();
  long result = CloseLogFile();
  // Checked after the write, so a batch is never split and a file can pass the limit: at 950
  // counted bytes of 1000, a batch of 100 still goes in. Clearing the path makes the next
  // OpenLogFile start a new file.
  if (m_lMaxLogFileSizeInBytes != -1 && m_lCurrentLogFileSizeInBytes >= m_lMaxLogFileSizeInBytes) {
    m_strLogFilePath.clear();
    m_lCurrentLogFileSizeInBytes = 0;
  }
  return result;
}

long CLogger::WriteLog() {
  // Every column ends with the delimiter and a tab.
  std::string separator = GetLogFieldDelimiter();
  separator += '\t';
  CScopeLockSyncronization guard(GetPendingLock());
  // Taken off the list at once: the lock is held for the whole burst anyway.
  // The list holds no NULL entry: InsertLoggerMessageDataInList refuses it.
  std::list<CLoggerMessageData*> entries;
  TakePendingEntries(entries);
  // The lines go to the file in pieces of some kilobytes: the same bytes
  // in the same order as line by line, with far fewer calls.
  m_strLine.clear();
  for (CLoggerMessageData* entry : entries) {
    BuildLine(*entry, separator);
    entry->Release();
    if (m_strLine.size() >= kWritePiece) WritePendingText();
  }
  WritePendingText();
  m_lCurrentLogFileSizeInBytes += GetPendingSize();
  SetPendingSize(0);
  return 0;
}

void CLogger::WritePendingText() {
  if (m_pFileHandle != NULL && !m_strLine.empty()) std::fwrite(m_strLine.data(), 1, m_strLine.size(), m_pFileHandle);
  m_strLine.clear();
}

std::size_t CLogger::PutTimeStamp(const FWTimeB64& time, char* out) {
  // The date and time up to the second change once a second: kept, and only
  // the milliseconds are written for each stamp.
  std::int64_t key = time.time;
  if (key != m_llStampSecond || time.timezone != m_sStampZone || time.dstflag != m_sStampDst) {
    char stamp[CKvDateTime::TIME_STAMP_BUFFER_SIZE];
    CKvDateTime::TimeBToString(time, stamp);
    std::memcpy(m_szStampSecond, stamp, sizeof(stamp));
    m_llStampSecond = key;
    m_sStampZone = time.timezone;
    m_sStampDst = time.dstflag;
  }
  if (m_szStampSecond[0] == '\0') return 0;  // a time that cannot be written
  std::memcpy(out, m_szStampSecond, 20);
  unsigned int ms = time.millitm % 1000u;
  out[20] = static_cast<char>('0' + ms / 100);
  out[21] = static_cast<char>('0' + ms / 10 % 10);
  out[22] = static_cast<char>('0' + ms % 10);
  return kStampLength;
}

void CLogger::BuildLine(const CLoggerMessageData& entry, const std::string& separator) {
  static const std::string kInfoText("INFO");
  const std::uint32_t options = GetOptions();
  const char* text = entry.GetLogMessage();
  const std::size_t textLength = text == NULL ? 0 : entry.GetLogMessageLength();
  const std::string* application =
      (options & OPTION_APPLICATION_NAME) != 0 && GetApplication() != NULL ? &GetApplicationResourceName() : NULL;
  std::string level;
  if ((options & OPTION_LEVEL) != 0)
    level = CLoggerMessageData::GetLogLevelTypeString(entry.GetLogLevelType(), kInfoText);
  // Room for the longest line these columns make: two stamps, two hex
  // numbers, the level in brackets, the text, the application's name, a
  // separator after each of the seven columns and the end of the line. The
  // line is written in place and the string cut to what was written.
  const std::size_t most = 2 * kStampLength + 2 * kHexLength + level.size() + 2 + textLength +
                           (application == NULL ? 0 : application->size()) + 7 * separator.size() + 1;
  const std::size_t at = m_strLine.size();
  m_strLine.resize(at + most);
  char* const begin = &m_strLine[at];
  char* out = begin;
  auto put = [&out](const char* piece, std::size_t length) {
    if (length != 0) std::memcpy(out, piece, length);
    out += length;
  };
  auto column = [&](const char* piece, std::size_t length) {
    put(piece, length);
    put(separator.data(), separator.size());
  };
  if ((options & OPTION_DATE_TIME) != 0) {
    out += PutTimeStamp(entry.GetLogMessageReceivedTime(), out);
    put(separator.data(), separator.size());
  }
  out += PutTimeStamp(entry.GetLogObjectCreationTime(), out);
  put(separator.data(), separator.size());
  char hex[kHexLength];
  if ((options & OPTION_THREAD_ID) != 0) column(hex, PutHex32(hex, entry.GetThreadID()));
  if ((options & OPTION_LEVEL) != 0) {
    put("[", 1);
    put(level.data(), level.size());
    column("]", 1);
  }
  column(text, textLength);
  if (application != NULL) column(application->data(), application->size());
  if ((options & OPTION_LOG_ID) != 0) column(hex, PutHex32(hex, entry.GetLogID()));
  put("\n", 1);
  m_strLine.resize(at + static_cast<std::size_t>(out - begin));
}

FILE* CLogger::CreateLogFile() {
  std::string folder = FWToNativePath(m_strLogFolderPath);
  std::string name;
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    // A taken name is named again once the clock has moved on.
    if (attempt != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    FWTimeB64 now;
    FWGetTimeB64(now);
    std::tm local;
    char stamp[48] = "";
    if (FWLocalTime(now.time, local)) std::strftime(stamp, sizeof(stamp), "_D%Y_%m_%dT%H_%M_%S", &local);
    char milliseconds[16];
    std::snprintf(milliseconds, sizeof(milliseconds), "_%03lu.log", static_cast<unsigned long>(now.millitm));
    // The folder is joined without adding a separator, so it must end with one. A logger named
    // "app" gets a file such as "app_D2024_01_31T10_20_30_045.log".
    name = folder + GetResourceName() + stamp + milliseconds;
    // Created exclusively: a file of the same name is never truncated.
    FILE* file = std::fopen(name.c_str(), "wx");
    if (file != NULL) {
      m_strLogFilePath = name;
      return file;
    }
    // Only a taken name is worth another try; a missing folder or a lack of rights would fail the
    // same way again.
    if (errno != EEXIST) return NULL;
  }
  // All attempts met existing files, so the last name tried is used, and appending keeps what that
  // file holds.
  FILE* file = std::fopen(name.c_str(), "a");
  if (file != NULL) m_strLogFilePath = name;
  return file;
}

long CLogger::OpenLogFile() {
  CScopeLockSyncronization guard(GetPendingLock());
  if (m_pFileHandle != NULL) return 0;
  // An empty path means a new file is due: on first use or after the size limit was reached.
  // Otherwise the current file is continued.
  if (m_strLogFilePath.empty()) {
    m_pFileHandle = CreateLogFile();
  } else {
    m_pFileHandle = std::fopen(m_strLogFilePath.c_str(), "a");
  }
  if (m_pFileHandle == NULL) return FW_ERR_LOGGER_NOT_OPENED_WRITING;
  if (m_lMaxLogBufferSizeToFlushInBytes > 0) {
    // The buffer is kept from one opening to the next and replaced only when the limit has
    // changed. No stream uses the old one at this point, since the previous file was closed
    // before.
    if (m_lStreamBufferSize != m_lMaxLogBufferSizeToFlushInBytes) {
      m_pStreamBuffer.reset(new (std::nothrow) char[static_cast<std::size_t>(m_lMaxLogBufferSizeToFlushInBytes)]);
      m_lStreamBufferSize = m_pStreamBuffer ? m_lMaxLogBufferSizeToFlushInBytes : 0;
    }
    // setvbuf has to come before the first write to the stream. A limit of 0 or -1 leaves the
    // library's own buffering in place.
    if (!m_pStreamBuffer || std::setvbuf(m_pFileHandle, m_pStreamBuffer.get(), _IOFBF,
                                         static_cast<std::size_t>(m_lStreamBufferSize)) != 0) {
      return FW_ERR_LOGGER_LOG_BUFFER_NOT_ALLOCATED;
    }
  }
  return 0;
}

long CLogger::CloseLogFile() {
  CScopeLockSyncronization guard(GetPendingLock());
  if (m_pFileHandle == NULL) return 0;
  // fclose writes out what is still buffered, so a failed write can first show in this result. The
  // stream is gone even then, hence the handle is cleared in either case.
  long result = std::fclose(m_pFileHandle);
  m_pFileHandle = NULL;
  return result;
}

long CLogger::Open() {
  std::string folder = FWToNativePath(m_strLogFolderPath);
  // The folder path ends with its separator; the folder itself is made.
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (!folder.empty() && mkdir(folder.c_str(), 0777) != 0) {
    // Only an existing folder will do; a plain file of that name is none.
    struct stat existing;
    if (errno != EEXIST || stat(folder.c_str(), &existing) != 0 || !S_ISDIR(existing.st_mode)) {
      return FW_ERR_LOGGER_LOG_FOLDER_NOT_CREATED;
    }
  }
  long result = OpenLogFile();
  long closed = CloseLogFile();
  if (result == 0) result = closed;
  if (result != 0) return result;
  if (GetMessageProcessor() != NULL) return PostToSelf(EVENT_LOGGER_STARTED, MESSAGE_TYPE_EVENT, NULL);
  return 0;
}

// Nothing marks the logger as closed: a later entry opens the same path again and appends to it.
long CLogger::Close() {
  WriteInLogFile();
  return CloseLogFile();
}

}  // namespace CoreFW
