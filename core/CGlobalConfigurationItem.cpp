/*
 * Parses the stored text again on each typed read, caching nothing, so a getter follows the latest
 * value set.
 */
#include "CGlobalConfigurationItem.h"

#include "FWNumberText.h"

namespace CoreFW {

CGlobalConfigurationItem::CGlobalConfigurationItem() {}

CGlobalConfigurationItem::CGlobalConfigurationItem(const std::string& name, const std::string& value)
    : m_strGlobalParameterName(name), m_strGlobalParameterValue(value) {}

CGlobalConfigurationItem::~CGlobalConfigurationItem() {}

// Goes through the long getter, so "2" and "-1" are true, while "0.5" is false because reading
// stops at the point.
bool CGlobalConfigurationItem::GetGlobalParameterBoolValue() const { return GetGlobalParameterLongValue() != 0; }

long CGlobalConfigurationItem::GetGlobalParameterLongValue() const { return FWTextToLong(m_strGlobalParameterValue); }

int CGlobalConfigurationItem::GetGlobalParameterIntValue() const { return FWTextToInt(m_strGlobalParameterValue); }

std::int64_t CGlobalConfigurationItem::GetGlobalParameterInt64Value() const {
  return FWTextToInt64(m_strGlobalParameterValue);
}

double CGlobalConfigurationItem::GetGlobalParameterDoubleValue() const {
  return FWTextToDouble(m_strGlobalParameterValue);
}

}  // namespace CoreFW
