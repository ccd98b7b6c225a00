#include "CPoolCoreInformation.h"

#include "ALogger.h"
#include "CDateTimeTypeData.h"
#include "CLogger.h"
#include "CLoggerMessageData.h"
#include "CLongTypeData.h"
#include "CMessage.h"
#include "CMessageData.h"
#include "CMessageProcessor.h"
#include "CTimerDataItem.h"
#include "CUnsignedLongTypeData.h"
#include "FWLogIDs.h"
#include "net/CKvSocketData.h"

// The framework library's pools in the order every operation visits them;
// each logs its statistics line under the log ID named after it.
#define ORBELIN_CORE_POOLS(X) \
  X(CMessageProcessor)        \
  X(CMessage)                 \
  X(CTimerDataItem)           \
  X(CMessageData)             \
  X(CLoggerMessageData)       \
  X(CLongTypeData)            \
  X(CDateTimeTypeData)        \
  X(CUnsignedLongTypeData)    \
  X(CLogger)                  \
  X(CKvSocketData)

// Every pool of the library is instantiated here, in table order, so their
// statics are set up in that order when the library loads.
#define ORBELIN_DEFINE_CORE_POOL(Class) ORBELIN_DEFINE_POOL(CoreFW::Class);
ORBELIN_CORE_POOLS(ORBELIN_DEFINE_CORE_POOL)
#undef ORBELIN_DEFINE_CORE_POOL

namespace CoreFW {

namespace {

template <class T>
void LogPoolSize(ALogger* logger, unsigned long logID, const char* format) {
  // The pool's lock is taken separately for each count, so a trim in between can show more free
  // than allocated. Objects made while pooling was off are in neither count.
  const int pooled = CPoolObject<T>::GetObjectPoolSize();
  const int allocated = CPoolObject<T>::GetObjectAllocatedSize();
  logger->LogMessage(logID, LOG_LEVEL_INFO, format, allocated, pooled);
}

// Message processors are never trimmed: a free one still owns its thread state.
template <class T>
void TrimPool(double percent, ALogger* logger) {
  CPoolObject<T>::ReleasePooledObjects(percent, logger);
}
// The table still yields a call for the processors' row; this specialization makes it do nothing,
// so that pool logs no trim lines either.
template <>
void TrimPool<CMessageProcessor>(double, ALogger*) {}

}  // namespace

CPoolCoreInformation::CPoolCoreInformation() {}

CPoolCoreInformation::CPoolCoreInformation(const CPoolCoreInformation&) {}

CPoolCoreInformation& CPoolCoreInformation::operator=(const CPoolCoreInformation&) { return *this; }

CPoolCoreInformation::~CPoolCoreInformation() {}

void CPoolCoreInformation::ReleaseAllocatedObjects() {
#define ORBELIN_RELEASE_ALL(Class) CPoolObject<Class>::ReleaseAllocatedObjects();
  ORBELIN_CORE_POOLS(ORBELIN_RELEASE_ALL)
#undef ORBELIN_RELEASE_ALL
}

void CPoolCoreInformation::GetObjectPoolSize(ALogger* logger) {
  if (logger == NULL) return;
#define ORBELIN_LOG_SIZE(Class) \
  LogPoolSize<Class>(logger, CoreFW::FW_LOG_POOL_SIZE_##Class, "CoreFW::" #Class ":\t\t Alloc: %d\t\tPool: %d");
  ORBELIN_CORE_POOLS(ORBELIN_LOG_SIZE)
#undef ORBELIN_LOG_SIZE
  logger->LogMessage(FW_LOG_POOL_SIZES_END, LOG_LEVEL_INFO, "\r\n");
}

void CPoolCoreInformation::ReleasePooledObjects(double percent, ALogger* logger) {
#define ORBELIN_TRIM(Class) TrimPool<Class>(percent, logger);
  ORBELIN_CORE_POOLS(ORBELIN_TRIM)
#undef ORBELIN_TRIM
}

void CPoolCoreInformation::SetLogger(ALogger* logger) {
#define ORBELIN_SET_LOGGER(Class) CPoolObject<Class>::SetLogger(logger);
  ORBELIN_CORE_POOLS(ORBELIN_SET_LOGGER)
#undef ORBELIN_SET_LOGGER
}

void CPoolCoreInformation::ReleaseStaticSyncronizationObject() {
#define ORBELIN_RELEASE_LOCK(Class) CPoolObject<Class>::ReleaseStaticSyncronizationObject();
  ORBELIN_CORE_POOLS(ORBELIN_RELEASE_LOCK)
#undef ORBELIN_RELEASE_LOCK
}

void CPoolCoreInformation::SetObjectAllocationType(_EnumObjectAllocationType type) {
#define ORBELIN_SET_TYPE(Class) CPoolObject<Class>::SetObjectAllocationType(type);
  ORBELIN_CORE_POOLS(ORBELIN_SET_TYPE)
#undef ORBELIN_SET_TYPE
}

}  // namespace CoreFW
