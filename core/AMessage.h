#pragma once

#include <cstddef>

#include "AObjectPoolClass.h"
#include "OrbelinExport.h"

namespace CoreFW {

class AMessageData;
class AMessageHandler;

/// The kind of a message; 0 in a reset message.
enum _EnumMessageType {
  MESSAGE_TYPE_NONE = 0,
  MESSAGE_TYPE_COMMAND = 1,
  MESSAGE_TYPE_EVENT = 2,
  MESSAGE_TYPE_NOTIFICATION = 3
};

/// A message: its type, the handler whose HandleMessage runs it (not owned)
/// and its payload (owned: released when the message is reset or destroyed).
class ORBELIN_API AMessage : public AObjectPoolClass {
 public:
  AMessage(const AMessage&) = delete;
  AMessage& operator=(const AMessage&) = delete;

  void Release() override = 0;
  /// Hands the message to its handler; the handler's result.
  virtual long Execute() = 0;
  virtual AMessageHandler* GetMessageHandler() { return m_pMessageHandler; }
  virtual long GetMessageID() { return 0; }

  _EnumMessageType GetMessageType() const { return m_eMessageType; }
  void SetMessageHandler(AMessageHandler* handler) { m_pMessageHandler = handler; }
  AMessageData* GetMessageData() const { return m_pMessageData; }
  /// Stores the pointer; a payload already held is not released.
  void SetMessageData(AMessageData* data) { m_pMessageData = data; }

 protected:
  AMessage();
  ~AMessage() override;

  void SetMessageType(_EnumMessageType type) { m_eMessageType = type; }
  void ReleaseParameters() override;

 private:
  void ReleaseAMessageData();

  _EnumMessageType m_eMessageType;
  AMessageHandler* m_pMessageHandler;
  AMessageData* m_pMessageData;
};

}  // namespace CoreFW
