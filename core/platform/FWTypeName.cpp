/*
 * Demangles a type's run-time name, giving the raw name when that fails.
 */
#include "platform/FWTypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace CoreFW {

std::string FWTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), NULL, NULL, &status);
  if (demangled == NULL) return type.name();
  std::string name(demangled);
  // __cxa_demangle allocated this with malloc.
  std::free(demangled);
  return name;
}

}  // namespace CoreFW
