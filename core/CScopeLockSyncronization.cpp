/*
 * Supplies the guard's default constructor, whose NULL lock makes the destructor skip Unlock.
 */
#include "CScopeLockSyncronization.h"

namespace CoreFW {

CScopeLockSyncronization::CScopeLockSyncronization() : m_pSyncronizationObject(NULL) {}

}  // namespace CoreFW
