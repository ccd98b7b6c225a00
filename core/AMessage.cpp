/*
 * Resets a message to no type, handler or payload, both on ReleaseParameters and on destruction.
 */
#include "AMessage.h"

#include "AMessageData.h"

namespace CoreFW {

AMessage::AMessage()
    : AObjectPoolClass(), m_eMessageType(MESSAGE_TYPE_NONE), m_pMessageHandler(NULL), m_pMessageData(NULL) {}

AMessage::~AMessage() { ReleaseAMessageData(); }

void AMessage::ReleaseParameters() {
  ReleaseAMessageData();
  AObjectPoolClass::ReleaseParameters();
}

void AMessage::ReleaseAMessageData() {
  m_eMessageType = MESSAGE_TYPE_NONE;
  m_pMessageHandler = NULL;
  AMessageData* data = m_pMessageData;
  // The field is cleared before Release, so the message no longer points at the payload.
  m_pMessageData = NULL;
  if (data != NULL) data->Release();
}

}  // namespace CoreFW
