/*
 * Takes messages from the pool, runs them through their handler and resets them before they go
 * back. Execute does not release the message itself, so running and releasing stay separate steps.
 */
#include "CMessage.h"

#include "AMessageHandler.h"
#include "CPoolObject.h"
#include "FWErrorCodes.h"

namespace CoreFW {

CMessage::CMessage() : AMessage(), m_lMessageID(0), m_pMessageSource(NULL) {}

CMessage::~CMessage() { ReleaseCMessageData(); }

CMessage* CMessage::GetAvailable() { return CPoolObject<CMessage>::GetAvailable(); }

CMessage* CMessage::GetAvailable(long messageID, _EnumMessageType type, AMessageHandler* handler, AMessageData* data,
                                 AMessageSource* source) {
  CMessage* message = GetAvailable();
  if (message == NULL) return NULL;
  message->m_lMessageID = messageID;
  message->SetMessageType(type);
  message->SetMessageHandler(handler);
  message->SetMessageData(data);
  message->m_pMessageSource = source;
  return message;
}

void CMessage::Release() {
  // Must precede the return to the pool, after which the object may already serve another caller.
  ReleaseParameters();
  CPoolObject<CMessage>::Release(this);
}

long CMessage::Execute() {
  AMessageHandler* handler = GetMessageHandler();
  if (handler == NULL) return FW_ERR_MSG_EXECUTE_NULL_MSG_HANDLER_OBJECT;
  return handler->HandleMessage(this);
}

void CMessage::ReleaseParameters() {
  AMessage::ReleaseParameters();
  ReleaseCMessageData();
}

void CMessage::ReleaseCMessageData() {
  m_lMessageID = 0;
  // The source is only forgotten, not released, because the message does not own it.
  m_pMessageSource = NULL;
}

}  // namespace CoreFW
