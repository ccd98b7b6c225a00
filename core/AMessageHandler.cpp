/*
 * Passes messages to the handler's own processor. PostMsg and PostCommand share QueueOnProcessor,
 * so they differ only in the message type they accept.
 */
#include "AMessageHandler.h"

#include <cstddef>

#include "CMessage.h"
#include "CMessageProcessor.h"
#include "FWErrorCodes.h"

namespace CoreFW {

AMessageHandler::AMessageHandler() : AMessageTarget() {}

AMessageHandler::AMessageHandler(unsigned long id, const std::string& name, _EnumResourceType type)
    : AMessageTarget(id, name, type) {}

AMessageHandler::~AMessageHandler() {}

long AMessageHandler::PostMsg(CMessage* message) { return QueueOnProcessor(message); }

long AMessageHandler::PostCommand(AMessage* message) { return QueueOnProcessor(message); }

long AMessageHandler::QueueOnProcessor(AMessage* message) {
  // Tested before the processor, so a NULL message gives this code even when there is no processor
  // either.
  if (message == NULL) return FW_ERR_MSG_PROC_NULL_MSG_OBJECT;
  CMessageProcessor* processor = GetMessageProcessor();
  if (processor == NULL) return FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED;
  return processor->PostCommand(message);
}

CMessage* AMessageHandler::GetEvent(void*) { return NULL; }

}  // namespace CoreFW
