#include "ALogger.h"

namespace CoreFW {

ALogger::ALogger() {}

ALogger::~ALogger() {}

}  // namespace CoreFW
