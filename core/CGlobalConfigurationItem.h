#pragma once

#include <cstdint>
#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// One named parameter of the global parameter file. The value is kept as
/// text; the typed getters read its leading decimal number as atol, atoi,
/// _atoi64 and atof would (0 when no digit comes first), clamped to range.
class ORBELIN_API CGlobalConfigurationItem {
 public:
  CGlobalConfigurationItem();
  CGlobalConfigurationItem(const std::string& name, const std::string& value);
  virtual ~CGlobalConfigurationItem();

  void SetGlobalParameterName(const std::string& name) { m_strGlobalParameterName = name; }
  const std::string& GetGlobalParameterName() const { return m_strGlobalParameterName; }
  void SetGlobalParameterValue(const std::string& value) { m_strGlobalParameterValue = value; }
  const std::string& GetGlobalParameterValue() const { return m_strGlobalParameterValue; }

  /// True when the value reads as a number other than 0 ("true" is false).
  bool GetGlobalParameterBoolValue() const;
  long GetGlobalParameterLongValue() const;
  int GetGlobalParameterIntValue() const;
  std::int64_t GetGlobalParameterInt64Value() const;
  double GetGlobalParameterDoubleValue() const;
  const std::string& GetGlobalParameterStringValue() const { return m_strGlobalParameterValue; }

 private:
  std::string m_strGlobalParameterName;
  std::string m_strGlobalParameterValue;
};

}  // namespace CoreFW
