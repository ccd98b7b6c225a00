#pragma once

#include <atomic>
#include <string>

#include "AMessageHandler.h"
#include "AObserverSubject.h"
#include "OrbelinExport.h"

namespace CoreFW {

class AApplication;

/// How a managed-object operation was called. The fixed type makes every
/// int a valid value (named "" by GetFunctionCallTypeString).
enum _EnumFunctionCallType : int { FUNCTION_CALL_SYNCRONOUS = 0, FUNCTION_CALL_ASYNCRONOUS = 1 };

/// A message handler and observer subject that its application initialises,
/// opens and closes; the application keeps the open flag.
class ORBELIN_API AManagedObject : public AMessageHandler, public AObserverSubject {
 public:
  ~AManagedObject() override;

  virtual long Initialize() = 0;
  virtual long Open() = 0;
  virtual long OnOpened() = 0;
  virtual long Close() = 0;
  virtual long OnClose() = 0;

  bool IsOpen() const { return m_bOpen.load(std::memory_order_acquire); }
  void SetOpen(bool open) { m_bOpen.store(open, std::memory_order_release); }

  /// "Syncronous" for 0, "Asyncronous" for 1, "" for anything else.
  static std::string GetFunctionCallTypeString(_EnumFunctionCallType type);

 protected:
  AManagedObject();
  explicit AManagedObject(AApplication* application);

 private:
  std::atomic<bool> m_bOpen;
};

}  // namespace CoreFW
