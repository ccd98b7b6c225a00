/*
 * Decides which log entries pass and holds the accepted ones until a derived logger writes them.
 * The filters combine the logger's level, its sub level and the log configuration. Waiting entries
 * sit in a list under the pending lock, together with a running estimate of their written size
 * that a derived logger can read to decide on a flush. The field delimiter and the switch for
 * complaints about unknown IDs are static, so changing them affects every logger.
 */
#include "ALogger.h"

#include "AApplication.h"
#include "ASyncronizationClass.h"
#include "CLogConfiguration.h"
#include "CLoggerMessageData.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"

namespace CoreFW {

std::string ALogger::m_strLogFieldDelimiter = "^";
long ALogger::m_lALoggerClassVariableSet_1 = 1;

namespace {

const long kComplainUndefinedItem = 0x1;

// Whether a logger at `filter` lets an entry of `level` through, before any
// log configuration is asked.
bool LevelPasses(_EnumLogLevelType filter, _EnumLogLevelType level) {
  // The filters are not a rising scale: LOG_LEVEL_WRN passes warnings but not errors, and
  // LOG_LEVEL_STEP passes everything except information. LOG_LEVEL_INFO falls to the default.
  switch (filter) {
    case LOG_LEVEL_NONE:
      return false;
    case LOG_LEVEL_ERR:
      return level == LOG_LEVEL_ERR;
    case LOG_LEVEL_WRN:
      return level == LOG_LEVEL_WRN;
    case LOG_LEVEL_ERR_WRN:
      return level == LOG_LEVEL_ERR || level == LOG_LEVEL_WRN;
    case LOG_LEVEL_STEP:
      return level != LOG_LEVEL_INFO;
    default:
      return true;
  }
}

ASyncronizationClass* CreatePendingLock() {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  return factory == NULL ? NULL : factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
}

}  // namespace

// The pending lock is created in the initialiser list because ReleaseALoggerData, which gives the
// plain fields their first values, already takes it.
ALogger::ALogger()
    : AObjectPoolClass(), AMessageHandler(), AObserverSubject(), m_pPendingSyncronization(CreatePendingLock()) {
  ReleaseALoggerData();
}

ALogger::ALogger(AApplication* application)
    : AObjectPoolClass(), AMessageHandler(), AObserverSubject(), m_pPendingSyncronization(CreatePendingLock()) {
  // Has to precede SetApplication, since the reset clears the application.
  ReleaseALoggerData();
  SetApplication(application);
}

ALogger::~ALogger() {
  // Gives back the waiting entries under the pending lock, so the lock can be deleted only
  // afterwards.
  ReleaseALoggerData();
  delete m_pPendingSyncronization;
  m_pPendingSyncronization = NULL;
}

void ALogger::ReleaseParameters() {
  ReleaseALoggerData();
  AObjectPoolClass::ReleaseParameters();
}

void ALogger::ReleaseALoggerData() {
  m_eLogLevelType = LOG_LEVEL_INFO;
  m_iLogSubLevelType = 0;
  m_eLogLevelShownOnScreen = LOG_LEVEL_NONE;
  m_pLogConfiguration = NULL;
  m_uiOptions = OPTION_ALL;
  m_iOtherLogParametersFieldSize = 0;
  ReleaseLoggerMessageDataList();
  // The logger this target logs to is left as it is.
  SetResourceName("");
  SetApplication(NULL);
  SetMessageProcessor(NULL);
}

void ALogger::ReleaseLoggerMessageDataList() {
  CScopeLockSyncronization guard(m_pPendingSyncronization);
  m_iPendingSize.store(0, std::memory_order_relaxed);
  while (!m_PendingEntries.empty()) {
    CLoggerMessageData* entry = m_PendingEntries.front();
    m_PendingEntries.pop_front();
    // Gives back the reference that InsertLoggerMessageDataInList took.
    if (entry != NULL) entry->Release();
  }
}

void ALogger::SetLogFieldDelimiter(const std::string& delimiter) { m_strLogFieldDelimiter = delimiter; }

const std::string& ALogger::GetLogFieldDelimiter() { return m_strLogFieldDelimiter; }

void ALogger::SetLogUnDefinedLogConfigurationItem(bool on) {
  if (on) {
    m_lALoggerClassVariableSet_1 |= kComplainUndefinedItem;
  } else {
    m_lALoggerClassVariableSet_1 &= ~kComplainUndefinedItem;
  }
}

bool ALogger::GetLogUnDefinedLogConfigurationItem() {
  return (m_lALoggerClassVariableSet_1 & kComplainUndefinedItem) != 0;
}

bool ALogger::IsAllowLogging(unsigned long logID, _EnumLogLevelType level) {
  if (!LevelPasses(m_eLogLevelType, level)) return false;
  if (m_eLogLevelType != LOG_LEVEL_INFO || m_pLogConfiguration == NULL) return true;
  CLogConfigurationItem* item = m_pLogConfiguration->GetLogConfigurationItem(logID);
  // An item at sub level 2 is refused while the logger is at 1 and passes at 2 or above. After a
  // reset the logger is at 0.
  if (item != NULL) return item->GetLogSubLevelType() <= m_iLogSubLevelType;
  // Complained about under ID 0, which never complains itself.
  if (GetLogUnDefinedLogConfigurationItem() && logID != 0) {
    LogMessage(FW_LOG_ID_NONE, LOG_LEVEL_ERR,
               "ALogger::IsAllowLogging:ERR\t The LogID : 0x%08x \tnot found in Log Configuration File",
               static_cast<unsigned int>(logID));
  }
  return true;
}

bool ALogger::IsAllowPrintingOnConsole(unsigned long, _EnumLogLevelType level) {
  return LevelPasses(m_eLogLevelShownOnScreen, level);
}

bool ALogger::IsNotifyLog(_EnumLogLevelType level) {
  switch (level) {
    case LOG_LEVEL_ERR:
      return HasOption(OPTION_NOTIFY_ERROR);
    case LOG_LEVEL_WRN:
      return HasOption(OPTION_NOTIFY_WARNING);
    case LOG_LEVEL_STEP:
      return HasOption(OPTION_NOTIFY_STEP);
    case LOG_LEVEL_INFO:
      return HasOption(OPTION_NOTIFY_INFO);
    default:
      return false;
  }
}

// The list takes its own reference through Copy, so the caller keeps the one it had. With a length
// of 40 and a stored overhead of 80, the pending size grows by 120.
long ALogger::InsertLoggerMessageDataInList(CLoggerMessageData* entry, int length) {
  if (entry == NULL) return FW_ERR_LOGGER_NULL_LOGGER_MESSAGE_DATA_OBJECT;
  entry->Copy();
  CScopeLockSyncronization guard(m_pPendingSyncronization);
  m_PendingEntries.push_back(entry);
  m_iPendingSize.fetch_add(length + m_iOtherLogParametersFieldSize, std::memory_order_relaxed);
  return 0;
}

// Splicing relinks the nodes without copying, which keeps the time under the lock short. The
// pending size is not changed here; SetPendingSize does that separately.
void ALogger::TakePendingEntries(std::list<CLoggerMessageData*>& out) {
  CScopeLockSyncronization guard(m_pPendingSyncronization);
  out.splice(out.end(), m_PendingEntries);
}

// Until this has run after a reset the stored overhead is 0 and insertions count only their own
// length. With the delimiter "^", all columns on and no application, the result is 50 + 8 + 8 + 12
// + 2 = 80; an application named "App" adds 5. The sum uses the delimiter, options and name of the
// moment, so a later change to them needs another call.
int ALogger::FindOtherLogParametersFieldSize() {
  int d = static_cast<int>(m_strLogFieldDelimiter.size());
  int size = 0;
  if (HasOption(OPTION_DATE_TIME)) size += 2 * d + 48;
  if (HasOption(OPTION_THREAD_ID)) size += d + 7;
  if (HasOption(OPTION_LEVEL)) size += d + 7;
  if (HasOption(OPTION_APPLICATION_NAME) && GetApplication() != NULL) {
    size += d + static_cast<int>(GetApplicationResourceName().size()) + 1;
  }
  if (HasOption(OPTION_LOG_ID)) size += d + 11;
  size += 2;
  // Read by every insertion, on whichever thread logs: set under the same lock.
  CScopeLockSyncronization guard(m_pPendingSyncronization);
  m_iOtherLogParametersFieldSize = size;
  return size;
}

const std::string& ALogger::GetApplicationResourceName() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string kNone;
  AApplication* application = GetApplication();
  return application == NULL ? kNone : application->GetResourceName();
}

}  // namespace CoreFW
