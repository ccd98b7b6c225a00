/*
 * Holds the out-of-line virtual destructor of the pooled-object base; it releases nothing.
 */
#include "AObjectPoolClass.h"

namespace CoreFW {

AObjectPoolClass::~AObjectPoolClass() {}

}  // namespace CoreFW
