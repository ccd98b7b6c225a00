/*
 * Keeps one process-wide map from ID to name, filled by registrations and also by lookups of
 * unknown IDs. Register before the first lookup of an ID: a lookup that comes first enters an
 * empty name, which stays until the map is emptied.
 */
#include "CKvCoreMessageDefinition.h"

#include <mutex>

#include "FWDefinitionEntry.h"
#include "FWMessageIDs.h"

namespace CoreFW {

std::map<long, std::string> CKvCoreMessageDefinition::m_MessageDefinitionMap;

namespace {

// Guards the map as the error table's lock guards its own; see there.
std::mutex g_messageMapLock;

// The framework library's message names in registration order.
const FWDefinitionEntry kCoreMessages[] = {ORBELIN_FW_MESSAGE_IDS(FW_DEFINITION_TABLE_ROW)};

}  // namespace

CKvCoreMessageDefinition::CKvCoreMessageDefinition() {}

CKvCoreMessageDefinition::~CKvCoreMessageDefinition() { ReleaseCoreMessageDefinitionMap(); }

void CKvCoreMessageDefinition::SetMessageMapString(long id, const std::string& name) {
  std::lock_guard<std::mutex> guard(g_messageMapLock);
  m_MessageDefinitionMap.try_emplace(id, name);
}

const std::string& CKvCoreMessageDefinition::GetMessageMapString(long id) {
  std::lock_guard<std::mutex> guard(g_messageMapLock);
  return m_MessageDefinitionMap.try_emplace(id).first->second;
}

void CKvCoreMessageDefinition::ReleaseCoreMessageDefinitionMap() {
  std::lock_guard<std::mutex> guard(g_messageMapLock);
  m_MessageDefinitionMap.clear();
}

void CKvCoreMessageDefinition::SetCoreMessageDefinitionMap() {
  // Each call takes the lock for itself; holding it around the loop would deadlock, as std::mutex
  // is not recursive. Lookups can therefore run between two entries.
  for (const FWDefinitionEntry& entry : kCoreMessages) SetMessageMapString(entry.code, entry.name);
}

}  // namespace CoreFW
