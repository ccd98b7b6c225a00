#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The kind of a resource; only the default is used.
enum _EnumResourceType { RESOURCE_TYPE_DEFAULT = 0 };

/// A named resource: the ID its owner chose, the name registries find it by,
/// and its type. Abstract: only its derived classes are made.
class ORBELIN_API AResource {
 public:
  AResource(const AResource& other) = default;
  AResource& operator=(const AResource& other) = default;
  virtual ~AResource() = 0;

  unsigned long GetResourceID() const { return m_ulResourceID; }
  void SetResourceID(unsigned long id) { m_ulResourceID = id; }
  const std::string& GetResourceName() const { return m_strResourceName; }
  void SetResourceName(const std::string& name) { m_strResourceName = name; }
  _EnumResourceType GetResourceType() const { return m_eResourceType; }
  void SetResourceType(_EnumResourceType type) { m_eResourceType = type; }

 protected:
  AResource();
  AResource(unsigned long id, const std::string& name, _EnumResourceType type);

 private:
  unsigned long m_ulResourceID;
  std::string m_strResourceName;
  _EnumResourceType m_eResourceType;
};

}  // namespace CoreFW
