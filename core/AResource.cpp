/*
 * Sets up a resource's ID, name and type.
 */
#include "AResource.h"

namespace CoreFW {

AResource::AResource() : m_ulResourceID(0), m_strResourceName(), m_eResourceType(RESOURCE_TYPE_DEFAULT) {}

AResource::AResource(unsigned long id, const std::string& name, _EnumResourceType type)
    : m_ulResourceID(id), m_strResourceName(name), m_eResourceType(type) {}

// Pure virtual in the header, yet defined because every derived destructor calls it.
AResource::~AResource() { m_strResourceName.clear(); }

}  // namespace CoreFW
