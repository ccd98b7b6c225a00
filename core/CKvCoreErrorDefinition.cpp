#include "CKvCoreErrorDefinition.h"

#include <mutex>

#include "FWDefinitionEntry.h"
#include "FWErrorCodes.h"

namespace CoreFW {

std::map<long, std::string> CKvCoreErrorDefinition::m_ErrorDefinitionMap;

namespace {

// A lookup of an unknown code inserts, and lookups come from several threads.
// std::mutex is constant-initialised and trivially destroyed, so it is usable
// before and after every static constructor and destructor of the process.
std::mutex g_errorMapLock;

// The framework library's error names in registration order. 0xFFF0B004 has
// no name.
const FWDefinitionEntry kCoreErrors[] = {ORBELIN_FW_ERROR_CODES(FW_DEFINITION_TABLE_ROW)};

}  // namespace

CKvCoreErrorDefinition::CKvCoreErrorDefinition() {}

CKvCoreErrorDefinition::~CKvCoreErrorDefinition() { ReleaseCoreErrorDefinitionMap(); }

void CKvCoreErrorDefinition::SetErrorMapString(long code, const std::string& name) {
  std::lock_guard<std::mutex> guard(g_errorMapLock);
  m_ErrorDefinitionMap.try_emplace(code, name);
}

const std::string& CKvCoreErrorDefinition::GetErrorMapString(long code) {
  std::lock_guard<std::mutex> guard(g_errorMapLock);
  // Map nodes never move and a stored name never changes, so the reference
  // may be read after the lock is left.
  return m_ErrorDefinitionMap.try_emplace(code).first->second;
}

void CKvCoreErrorDefinition::ReleaseCoreErrorDefinitionMap() {
  std::lock_guard<std::mutex> guard(g_errorMapLock);
  m_ErrorDefinitionMap.clear();
}

void CKvCoreErrorDefinition::SetCoreErrorDefinitionMap() {
  for (const FWDefinitionEntry& entry : kCoreErrors) SetErrorMapString(entry.code, entry.name);
}

}  // namespace CoreFW
