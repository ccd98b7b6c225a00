/*
 * Holds the values of one log configuration entry; copies are independent of each other, since the
 * members are plain numbers and std::string objects.
 */
#include "CLogConfigurationItem.h"

namespace CoreFW {

CLogConfigurationItem::CLogConfigurationItem() : m_ulLogID(0), m_iLogSubLevelType(-1) {}

CLogConfigurationItem::CLogConfigurationItem(unsigned long logId, const std::string& levelType, int subLevel,
                                             const std::string& description)
    : m_ulLogID(logId), m_strLogLevelType(levelType), m_iLogSubLevelType(subLevel), m_strLogDescription(description) {}

CLogConfigurationItem::CLogConfigurationItem(const CLogConfigurationItem& other) = default;

CLogConfigurationItem& CLogConfigurationItem::operator=(const CLogConfigurationItem& other) = default;

CLogConfigurationItem::~CLogConfigurationItem() { ReleaseCLogConfigurationItemData(); }

// Puts back the state of a default-constructed item, so a changed default has to be changed in
// both places.
void CLogConfigurationItem::ReleaseCLogConfigurationItemData() {
  m_ulLogID = 0;
  m_strLogLevelType.clear();
  m_iLogSubLevelType = -1;
  m_strLogDescription.clear();
}

}  // namespace CoreFW
