/*
 * Starts a message target with its processor, logger and application links all NULL; the owner
 * sets them later through the header's setters.
 */
#include "AMessageTarget.h"

#include <cstddef>

namespace CoreFW {

AMessageTarget::AMessageTarget() : AResource(), m_pMessageProcessor(NULL), m_pLogger(NULL), m_pApplication(NULL) {}

AMessageTarget::AMessageTarget(unsigned long id, const std::string& name, _EnumResourceType type)
    : AResource(id, name, type), m_pMessageProcessor(NULL), m_pLogger(NULL), m_pApplication(NULL) {}

AMessageTarget::~AMessageTarget() {}

}  // namespace CoreFW
