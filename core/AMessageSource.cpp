/*
 * Gives the marker base its empty constructor and virtual destructor.
 */
#include "AMessageSource.h"

namespace CoreFW {

AMessageSource::AMessageSource() {}

AMessageSource::~AMessageSource() {}

}  // namespace CoreFW
