#pragma once

#include <atomic>
#include <string>

#include "AResource.h"
#include "OrbelinExport.h"

namespace CoreFW {

class AApplication;
class ALogger;
class CMessageProcessor;

/// A resource that knows the processor its messages run on, the logger it
/// logs to (NULL: it does not log) and its application. None is owned.
///
/// The three links are atomic: a worker thread reads them while the owner
/// may set them on its own thread.
class ORBELIN_API AMessageTarget : public AResource {
 public:
  AMessageTarget(const AMessageTarget&) = delete;
  AMessageTarget& operator=(const AMessageTarget&) = delete;
  ~AMessageTarget() override;

  CMessageProcessor* GetMessageProcessor() const { return m_pMessageProcessor.load(std::memory_order_acquire); }
  void SetMessageProcessor(CMessageProcessor* processor) {
    m_pMessageProcessor.store(processor, std::memory_order_release);
  }
  ALogger* GetLogger() const { return m_pLogger.load(std::memory_order_acquire); }
  void SetLogger(ALogger* logger) { m_pLogger.store(logger, std::memory_order_release); }
  AApplication* GetApplication() const { return m_pApplication.load(std::memory_order_acquire); }
  void SetApplication(AApplication* application) { m_pApplication.store(application, std::memory_order_release); }

 protected:
  AMessageTarget();
  AMessageTarget(unsigned long id, const std::string& name, _EnumResourceType type);

 private:
  std::atomic<CMessageProcessor*> m_pMessageProcessor;
  std::atomic<ALogger*> m_pLogger;
  std::atomic<AApplication*> m_pApplication;
};

}  // namespace CoreFW
