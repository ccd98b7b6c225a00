/*
 * Holds global parameters as a map from name to owned item, filled from and written back to a text
 * file. Load splits each line at its first comma and either updates a held item or adds a new one;
 * Save writes the items in name order. The typed getters all go through
 * GetGlobalConfigurationItem, which throws a char* for an unknown name, whereas Load throws a
 * CBaseException pointer, so callers need a handler for each. The item map itself is not locked
 * here.
 */
#include "CGlobalConfiguration.h"

#include <mutex>
#include <new>

#include "CBaseException.h"
#include "CKvString.h"
#include "FWErrorCodes.h"

namespace CoreFW {

namespace {

// The not-found text is thrown as a char*, so it must outlive the throwing
// call and any later throw: each distinct text is kept for the process's
// lifetime, one copy per name asked for.
char* KeptNotFoundText(const std::string& name) {
  // The lock guards the map shared by all threads and configurations.
  static std::mutex lock;
  static std::map<std::string, std::string> texts;
  std::string text = "The Parameter " + name + " Not Found in Global Configuration File\t";
  std::lock_guard<std::mutex> guard(lock);
  // emplace leaves an existing entry alone, so asking again for the same name returns the same
  // text. Map entries do not move when others are added, which keeps pointers already thrown
  // valid; a catcher must not free them.
  std::string& kept = texts.emplace(text, text).first->second;
  return &kept[0];
}

}  // namespace

CGlobalConfiguration::CGlobalConfiguration() {}

CGlobalConfiguration::~CGlobalConfiguration() { Unload(); }

// Returns the number of lines parsed, not of items added: a repeated name counts again. When a
// line throws, the items stored from earlier lines stay in the map.
int CGlobalConfiguration::Load(const std::string& path, bool update) {
  int count = 0;
  ReadItemLines(path, [&](const std::string& line) {
    // Only the first comma separates, so "Path, a,b" gives the name "Path" and the value "a,b".
    std::string::size_type comma = line.find(',');
    if (comma == std::string::npos) {
      throw new CBaseException(
          "Delimiter Between Parameter Name and Value not found in String" + line + " in file " + path, 0);
    }
    std::string name = line.substr(0, comma);
    std::string value = line.substr(comma + 1);
    CKvString::TrimAll(name);
    CKvString::TrimAll(value);
    ++count;

    CGlobalConfigurationItem* held = NULL;
    // An update changes the held item in place, so pointers to it stay valid. Without update, a
    // name already held keeps its old value.
    if (update && IsGlobalConfigurationItemFound(name, &held)) {
      held->SetGlobalParameterValue(value);
    } else if (AddGlobalConfigurationItem(name, value) != FW_ERR_SUCCESS) {
      throw new CBaseException("Not Enough Memory to Create CGlobalConfigurationItem Object \r\n", 0);
    }
  });
  return count;
}

// Deletes the items, so pointers from GetGlobalConfigurationItem end here. Clearing the map lets
// the destructor run this again after an explicit call.
void CGlobalConfiguration::Unload() {
  for (ItemMap::value_type& entry : m_GlobalConfigurationItemMap) delete entry.second;
  m_GlobalConfigurationItemMap.clear();
}

long CGlobalConfiguration::Save(const std::string& path) {
  bool written = WriteConfigurationFile(path, [this](std::ostream& file) {
    for (const ItemMap::value_type& entry : m_GlobalConfigurationItemMap) {
      // The space after the comma is trimmed again by Load.
      file << entry.second->GetGlobalParameterName() << ", " << entry.second->GetGlobalParameterValue() << "\n\n";
    }
  });
  // A file that took the banner but not the items is no saved table either.
  return written ? FW_ERR_SUCCESS : FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING;
}

int CGlobalConfiguration::GetSize() const { return static_cast<int>(m_GlobalConfigurationItemMap.size()); }

// Writes the fixed banner, whose text lines each start with "$"; it reports success without
// checking the stream.
long CGlobalConfiguration::WriteStaticDataToFile(std::ofstream& stream) {
  stream << "$           ------------- : Tessaly (Asynchronous) Global Parameter Configuration File : "
            "--------------------------"
         << "\n\n";
  stream << "$  Column No.- 1  :  Global Parameter Name"
         << "\n";
  stream << "$  Column No.- 2  :  Global Parameter Value"
         << "\n\n";
  stream << "$" << std::string(113, '*') << "\n\n";
  return FW_ERR_SUCCESS;
}

long CGlobalConfiguration::AddGlobalConfigurationItem(const std::string& name, const std::string& value) {
  // The nothrow form gives NULL when the item's memory cannot be had, which becomes an error code
  // here and an exception in Load.
  CGlobalConfigurationItem* item = new (std::nothrow) CGlobalConfigurationItem(name, value);
  if (item == NULL) return FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED;
  // A name already held keeps its first item.
  if (!m_GlobalConfigurationItemMap.insert(ItemMap::value_type(name, item)).second) delete item;
  return FW_ERR_SUCCESS;
}

long CGlobalConfiguration::AddGlobalConfigurationItem(const std::string& name, CGlobalConfigurationItem* item) {
  // Refusing NULL matters because IsGlobalConfigurationItemFound takes a NULL result to mean not
  // found. A stored item belongs to the map and is deleted by Unload, so it must come from new.
  if (item == NULL) return FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED;
  m_GlobalConfigurationItemMap.insert(ItemMap::value_type(name, item));
  return FW_ERR_SUCCESS;
}

// The out pointer is optional; when given, it is set to NULL for an unknown name.
bool CGlobalConfiguration::IsGlobalConfigurationItemFound(const std::string& name, CGlobalConfigurationItem** item) {
  ItemMap::iterator found = m_GlobalConfigurationItemMap.find(name);
  CGlobalConfigurationItem* result = found == m_GlobalConfigurationItemMap.end() ? NULL : found->second;
  if (item != NULL) *item = result;
  return result != NULL;
}

CGlobalConfigurationItem* CGlobalConfiguration::GetGlobalConfigurationItem(const std::string& name) {
  CGlobalConfigurationItem* item = NULL;
  if (!IsGlobalConfigurationItemFound(name, &item)) throw KeptNotFoundText(name);
  return item;
}

std::string CGlobalConfiguration::GetGlobalParameterValue(const std::string& name) {
  // Needs no NULL check, here or in the typed getters below, because the lookup throws rather than
  // return NULL.
  return GetGlobalConfigurationItem(name)->GetGlobalParameterValue();
}

std::string CGlobalConfiguration::GetGlobalParameterStringValue(const std::string& name) {
  return GetGlobalConfigurationItem(name)->GetGlobalParameterStringValue();
}

bool CGlobalConfiguration::GetGlobalParameterBoolValue(const std::string& name) {
  return GetGlobalConfigurationItem(name)->GetGlobalParameterBoolValue();
}

long CGlobalConfiguration::GetGlobalParameterLongValue(const std::string& name) {
  return GetGlobalConfigurationItem(name)->GetGlobalParameterLongValue();
}

int CGlobalConfiguration::GetGlobalParameterIntValue(const std::string& name) {
  return GetGlobalConfigurationItem(name)->GetGlobalParameterIntValue();
}

std::int64_t CGlobalConfiguration::GetGlobalParameterInt64Value(const std::string& name) {
  return GetGlobalConfigurationItem(name)->GetGlobalParameterInt64Value();
}

double CGlobalConfiguration::GetGlobalParameterDoubleValue(const std::string& name) {
  return GetGlobalConfigurationItem(name)->GetGlobalParameterDoubleValue();
}

}  // namespace CoreFW
