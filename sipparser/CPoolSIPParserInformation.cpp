#include "CPoolSIPParserInformation.h"

#include "ALogger.h"
#include "CSIPAcceptRangeParser.h"
#include "CSIPEncodingParser.h"
#include "CSIPInfoParser.h"
#include "CSIPLanguageParser.h"
#include "CSIPMessageParser.h"
#include "CSIPParam.h"
#include "CSIPParamListParser.h"
#include "CSIPStringDataParser.h"
#include "CSIPURIParser.h"
#include "CSIPViaParmParser.h"
#include "SIPMessageHeaderClasses.h"

// The parser library's pools in the order every operation visits them, each
// with the log ID of its statistics line.
#define VANTREL_PARSER_POOLS(X)               \
  X(CSIPMessageParser, 0x21010001)            \
  X(CSIPAcceptEncodingParser, 0x21010002)     \
  X(CSIPAcceptLanguageParser, 0x21010003)     \
  X(CSIPAcceptParser, 0x21010004)             \
  X(CSIPAlertInfoParser, 0x21010005)          \
  X(CSIPAllowParser, 0x21010006)              \
  X(CSIPAuthenticationInfoParser, 0x21010007) \
  X(CSIPAuthorizationParser, 0x21010008)      \
  X(CSIPCallInfoParser, 0x21010009)           \
  X(CSIPContactParser, 0x2101000A)            \
  X(CSIPContentDispositionParser, 0x2101000B) \
  X(CSIPContentEncodingParser, 0x2101000C)    \
  X(CSIPContentLanguageParser, 0x2101000D)    \
  X(CSIPContentLengthParser, 0x2101000E)      \
  X(CSIPContentTypeParser, 0x2101000F)        \
  X(CSIPCSeqParser, 0x21010010)               \
  X(CSIPDateParser, 0x21010011)               \
  X(CSIPErrorInfoParser, 0x21010012)          \
  X(CSIPExpiresParser, 0x21010013)            \
  X(CSIPInReplyToParser, 0x21010014)          \
  X(CSIPMaxForwardsParser, 0x21010015)        \
  X(CSIPMimeVersionParser, 0x21010016)        \
  X(CSIPMinExpiresParser, 0x21010017)         \
  X(CSIPOrganizationParser, 0x21010018)       \
  X(CSIPPriorityParser, 0x21010019)           \
  X(CSIPProxyAuthenticateParser, 0x2101001A)  \
  X(CSIPProxyAuthorizationParser, 0x2101001B) \
  X(CSIPProxyRequireParser, 0x2101001C)       \
  X(CSIPRecordRouteParser, 0x2101001D)        \
  X(CSIPReplyToParser, 0x2101001E)            \
  X(CSIPRequireParser, 0x2101001F)            \
  X(CSIPRetryAfterParser, 0x21010020)         \
  X(CSIPRouteParser, 0x21010021)              \
  X(CSIPServerParser, 0x21010022)             \
  X(CSIPSubjectParser, 0x21010023)            \
  X(CSIPSupportedParser, 0x21010024)          \
  X(CSIPTimestampParser, 0x21010025)          \
  X(CSIPToParser, 0x21010026)                 \
  X(CSIPUnSupportedParser, 0x21010027)        \
  X(CSIPUserAgentParser, 0x21010028)          \
  X(CSIPViaParser, 0x21010029)                \
  X(CSIPWarningParser, 0x2101002A)            \
  X(CSIPWWWAuthenticateParser, 0x2101002B)    \
  X(CSIPViaParmParser, 0x2101002C)            \
  X(CSIPEncodingParser, 0x2101002D)           \
  X(CSIPLanguageParser, 0x2101002E)           \
  X(CSIPAcceptRangeParser, 0x2101002F)        \
  X(CSIPFromParser, 0x21010030)               \
  X(CSIPURIParser, 0x21010031)                \
  X(CSIPCallIDParser, 0x21010033)             \
  X(CSIPInfoParser, 0x21010035)               \
  X(CSIPStringDataParser, 0x21010036)         \
  X(CSIPParamListParser, 0x21010037)          \
  X(CSIPParam, 0x21010038)

// Every pool of the library is instantiated here, in table order, so their
// statics are set up in that order when the library loads.
#define VANTREL_DEFINE_POOL(Class, logID) ORBELIN_DEFINE_POOL(SIPParserFW::Class);
VANTREL_PARSER_POOLS(VANTREL_DEFINE_POOL)
#undef VANTREL_DEFINE_POOL

namespace SIPParserFW {

namespace {

template <class T>
void LogPoolSize(CoreFW::ALogger* logger, unsigned long logID, const char* format) {
  const int pooled = CoreFW::CPoolObject<T>::GetObjectPoolSize();
  const int allocated = CoreFW::CPoolObject<T>::GetObjectAllocatedSize();
  logger->LogMessage(logID, CoreFW::LOG_LEVEL_INFO, format, allocated, pooled);
}

}  // namespace

CPoolSIPParserInformation::CPoolSIPParserInformation() {}

CPoolSIPParserInformation::CPoolSIPParserInformation(const CPoolSIPParserInformation&) {}

CPoolSIPParserInformation& CPoolSIPParserInformation::operator=(const CPoolSIPParserInformation&) { return *this; }

CPoolSIPParserInformation::~CPoolSIPParserInformation() {}

void CPoolSIPParserInformation::ReleaseAllocatedObjects() {
  SetLogger(NULL);
#define VANTREL_RELEASE_ALL(Class, logID) CoreFW::CPoolObject<Class>::ReleaseAllocatedObjects();
  VANTREL_PARSER_POOLS(VANTREL_RELEASE_ALL)
#undef VANTREL_RELEASE_ALL
}

void CPoolSIPParserInformation::GetObjectPoolSize(CoreFW::ALogger* logger) {
  if (logger == NULL) return;
#define VANTREL_LOG_SIZE(Class, logID) \
  LogPoolSize<Class>(logger, logID, "SIPParserFW::" #Class ":\t\t Alloc: %d\t\tPool: %d");
  VANTREL_PARSER_POOLS(VANTREL_LOG_SIZE)
#undef VANTREL_LOG_SIZE
  logger->LogMessage(0x21010000, CoreFW::LOG_LEVEL_INFO, "\r\n");
}

void CPoolSIPParserInformation::ReleasePooledObjects(double percent, CoreFW::ALogger* logger) {
#define VANTREL_TRIM(Class, logID) CoreFW::CPoolObject<Class>::ReleasePooledObjects(percent, logger);
  VANTREL_PARSER_POOLS(VANTREL_TRIM)
#undef VANTREL_TRIM
}

void CPoolSIPParserInformation::SetLogger(CoreFW::ALogger* logger) {
#define VANTREL_SET_LOGGER(Class, logID) CoreFW::CPoolObject<Class>::SetLogger(logger);
  VANTREL_PARSER_POOLS(VANTREL_SET_LOGGER)
#undef VANTREL_SET_LOGGER
}

void CPoolSIPParserInformation::ReleaseStaticSyncronizationObject() {
#define VANTREL_RELEASE_LOCK(Class, logID) CoreFW::CPoolObject<Class>::ReleaseStaticSyncronizationObject();
  VANTREL_PARSER_POOLS(VANTREL_RELEASE_LOCK)
#undef VANTREL_RELEASE_LOCK
}

void CPoolSIPParserInformation::SetObjectAllocationType(CoreFW::_EnumObjectAllocationType type) {
#define VANTREL_SET_TYPE(Class, logID) CoreFW::CPoolObject<Class>::SetObjectAllocationType(type);
  VANTREL_PARSER_POOLS(VANTREL_SET_TYPE)
#undef VANTREL_SET_TYPE
}

}  // namespace SIPParserFW
