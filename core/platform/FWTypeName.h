#pragma once

#include <string>
#include <typeinfo>

#include "OrbelinExport.h"

namespace CoreFW {

/// The qualified class name of a type as the compiler's run-time type
/// information renders it ("SIPParserFW::CSIPCSeqParser").
ORBELIN_API std::string FWTypeName(const std::type_info& type);

}  // namespace CoreFW
