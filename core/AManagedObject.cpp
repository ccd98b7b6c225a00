/*
 * Starts managed objects as closed, with or without an application, and turns a call type into
 * text.
 */
#include "AManagedObject.h"

namespace CoreFW {

AManagedObject::AManagedObject() : AMessageHandler(), AObserverSubject(), m_bOpen(false) {}

AManagedObject::AManagedObject(AApplication* application) : AMessageHandler(), AObserverSubject(), m_bOpen(false) {
  SetApplication(application);
}

AManagedObject::~AManagedObject() {}

std::string AManagedObject::GetFunctionCallTypeString(_EnumFunctionCallType type) {
  switch (type) {
    case FUNCTION_CALL_SYNCRONOUS:
      return "Syncronous";
    case FUNCTION_CALL_ASYNCRONOUS:
      return "Asyncronous";
  }
  // Reached only by a value cast from outside the enum.
  return "";
}

}  // namespace CoreFW
