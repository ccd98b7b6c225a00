#pragma once

#include <string>

#include "AMessageTarget.h"
#include "OrbelinExport.h"

namespace CoreFW {

class AMessage;
class CMessage;

/// A message target that handles messages: PostMsg and PostCommand queue a
/// message on the handler's own processor, whose worker later calls
/// HandleMessage with it.
class ORBELIN_API AMessageHandler : public AMessageTarget {
 public:
  ~AMessageHandler() override;

  /// Queues on this handler's processor; 0, FW_ERR_MSG_PROC_NULL_MSG_OBJECT
  /// for a NULL message, or FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED when the
  /// handler has no processor to queue on. On 0 the processor owns the message; on an
  /// error it stays the caller's.
  virtual long PostMsg(CMessage* message);
  virtual long PostCommand(AMessage* message);
  /// Nothing calls it; NULL.
  virtual CMessage* GetEvent(void* parameter);
  /// The handler's reaction, on the thread of the processor that runs it.
  virtual long HandleMessage(CMessage* message) = 0;

 protected:
  AMessageHandler();
  AMessageHandler(unsigned long id, const std::string& name, _EnumResourceType type);

 private:
  long QueueOnProcessor(AMessage* message);
};

}  // namespace CoreFW
