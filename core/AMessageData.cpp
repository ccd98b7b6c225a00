/*
 * Clears the status when a payload object is destroyed.
 */
#include "AMessageData.h"

namespace CoreFW {

AMessageData::~AMessageData() { ReleaseAMessageDataData(); }

}  // namespace CoreFW
