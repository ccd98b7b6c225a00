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
#include "SIPParserLogIDs.h"

// The parser library's pools in the order every operation visits them; each
// logs its statistics line under the log ID named after it.
#define VANTREL_PARSER_POOLS(X)   \
  X(CSIPMessageParser)            \
  X(CSIPAcceptEncodingParser)     \
  X(CSIPAcceptLanguageParser)     \
  X(CSIPAcceptParser)             \
  X(CSIPAlertInfoParser)          \
  X(CSIPAllowParser)              \
  X(CSIPAuthenticationInfoParser) \
  X(CSIPAuthorizationParser)      \
  X(CSIPCallInfoParser)           \
  X(CSIPContactParser)            \
  X(CSIPContentDispositionParser) \
  X(CSIPContentEncodingParser)    \
  X(CSIPContentLanguageParser)    \
  X(CSIPContentLengthParser)      \
  X(CSIPContentTypeParser)        \
  X(CSIPCSeqParser)               \
  X(CSIPDateParser)               \
  X(CSIPErrorInfoParser)          \
  X(CSIPExpiresParser)            \
  X(CSIPInReplyToParser)          \
  X(CSIPMaxForwardsParser)        \
  X(CSIPMimeVersionParser)        \
  X(CSIPMinExpiresParser)         \
  X(CSIPOrganizationParser)       \
  X(CSIPPriorityParser)           \
  X(CSIPProxyAuthenticateParser)  \
  X(CSIPProxyAuthorizationParser) \
  X(CSIPProxyRequireParser)       \
  X(CSIPRecordRouteParser)        \
  X(CSIPReplyToParser)            \
  X(CSIPRequireParser)            \
  X(CSIPRetryAfterParser)         \
  X(CSIPRouteParser)              \
  X(CSIPServerParser)             \
  X(CSIPSubjectParser)            \
  X(CSIPSupportedParser)          \
  X(CSIPTimestampParser)          \
  X(CSIPToParser)                 \
  X(CSIPUnSupportedParser)        \
  X(CSIPUserAgentParser)          \
  X(CSIPViaParser)                \
  X(CSIPWarningParser)            \
  X(CSIPWWWAuthenticateParser)    \
  X(CSIPViaParmParser)            \
  X(CSIPEncodingParser)           \
  X(CSIPLanguageParser)           \
  X(CSIPAcceptRangeParser)        \
  X(CSIPFromParser)               \
  X(CSIPURIParser)                \
  X(CSIPCallIDParser)             \
  X(CSIPInfoParser)               \
  X(CSIPStringDataParser)         \
  X(CSIPParamListParser)          \
  X(CSIPParam)

// Every pool of the library is instantiated here, in table order, so their
// statics are set up in that order when the library loads.
#define VANTREL_DEFINE_POOL(Class) ORBELIN_DEFINE_POOL(SIPParserFW::Class);
// This expansion stands at global scope, so the macro qualifies the class names itself; the
// expansions further down are inside the namespace and use the bare names from the table.
VANTREL_PARSER_POOLS(VANTREL_DEFINE_POOL)
#undef VANTREL_DEFINE_POOL

namespace SIPParserFW {

namespace {

// The two counts come from separate calls, so they are not one snapshot if another thread uses the
// pool in between.
template <class T>
void LogPoolSize(CoreFW::ALogger* logger, unsigned long logID, const char* format) {
  const int pooled = CoreFW::CPoolObject<T>::GetObjectPoolSize();
  const int allocated = CoreFW::CPoolObject<T>::GetObjectAllocatedSize();
  // The argument order must match the two %d of the caller's format: allocated first, then pooled,
  // the reverse of the order in which they are read.
  logger->LogMessage(logID, CoreFW::LOG_LEVEL_INFO, format, allocated, pooled);
}

}  // namespace

// There are no members to set up or copy, so the constructors, the assignment and the destructor
// have nothing to do.
CPoolSIPParserInformation::CPoolSIPParserInformation() {}

CPoolSIPParserInformation::CPoolSIPParserInformation(const CPoolSIPParserInformation&) {}

CPoolSIPParserInformation& CPoolSIPParserInformation::operator=(const CPoolSIPParserInformation&) { return *this; }

CPoolSIPParserInformation::~CPoolSIPParserInformation() {}

void CPoolSIPParserInformation::ReleaseAllocatedObjects() {
  SetLogger(NULL);
#define VANTREL_RELEASE_ALL(Class) CoreFW::CPoolObject<Class>::ReleaseAllocatedObjects();
  VANTREL_PARSER_POOLS(VANTREL_RELEASE_ALL)
#undef VANTREL_RELEASE_ALL
}

void CPoolSIPParserInformation::GetObjectPoolSize(CoreFW::ALogger* logger) {
  if (logger == NULL) return;
#define VANTREL_LOG_SIZE(Class)                                             \
  LogPoolSize<Class>(logger, SIPParserFW::SIP_PARSER_LOG_POOL_SIZE_##Class, \
                     "SIPParserFW::" #Class ":\t\t Alloc: %d\t\tPool: %d");
  VANTREL_PARSER_POOLS(VANTREL_LOG_SIZE)
#undef VANTREL_LOG_SIZE
  logger->LogMessage(SIP_PARSER_LOG_POOL_SIZES_END, CoreFW::LOG_LEVEL_INFO, "\r\n");
}

void CPoolSIPParserInformation::ReleasePooledObjects(double percent, CoreFW::ALogger* logger) {
#define VANTREL_TRIM(Class) CoreFW::CPoolObject<Class>::ReleasePooledObjects(percent, logger);
  VANTREL_PARSER_POOLS(VANTREL_TRIM)
#undef VANTREL_TRIM
}

void CPoolSIPParserInformation::SetLogger(CoreFW::ALogger* logger) {
#define VANTREL_SET_LOGGER(Class) CoreFW::CPoolObject<Class>::SetLogger(logger);
  VANTREL_PARSER_POOLS(VANTREL_SET_LOGGER)
#undef VANTREL_SET_LOGGER
}

void CPoolSIPParserInformation::ReleaseStaticSyncronizationObject() {
#define VANTREL_RELEASE_LOCK(Class) CoreFW::CPoolObject<Class>::ReleaseStaticSyncronizationObject();
  VANTREL_PARSER_POOLS(VANTREL_RELEASE_LOCK)
#undef VANTREL_RELEASE_LOCK
}

void CPoolSIPParserInformation::SetObjectAllocationType(CoreFW::_EnumObjectAllocationType type) {
#define VANTREL_SET_TYPE(Class) CoreFW::CPoolObject<Class>::SetObjectAllocationType(type);
  VANTREL_PARSER_POOLS(VANTREL_SET_TYPE)
#undef VANTREL_SET_TYPE
}

}  // namespace SIPParserFW
