#pragma once

#include <cstddef>

#include "AMessage.h"
#include "OrbelinExport.h"

namespace CoreFW {

class AMessageSource;
template <class T>
class CPoolObject;

/// The pooled concrete message: adds the message ID and the source (the
/// subject that sent a notification; not owned). Messages come only from
/// the pool, which stays inside this library.
class ORBELIN_API CMessage : public AMessage {
  friend class CPoolObject<CMessage>;

 public:
  /// A message with the five fields set; NULL when the pool gives none, and
  /// then `data` is still the caller's. Otherwise the message owns `data`.
  static CMessage* GetAvailable(long messageID, _EnumMessageType type, AMessageHandler* handler, AMessageData* data,
                                AMessageSource* source);

  /// Reset (the data released with it), then back to the pool.
  void Release() override;
  /// The handler's HandleMessage with this message, or
  /// FW_ERR_MSG_EXECUTE_NULL_MSG_HANDLER_OBJECT when there is no handler.
  long Execute() override;
  long GetMessageID() override { return m_lMessageID; }

  void SetMessageID(long id) { m_lMessageID = id; }
  AMessageSource* GetMessageSource() const { return m_pMessageSource; }
  void SetMessageSource(AMessageSource* source) { m_pMessageSource = source; }

 protected:
  static CMessage* GetAvailable();

  CMessage();
  ~CMessage() override;

 private:
  void ReleaseParameters() override;
  void ReleaseCMessageData();

  long m_lMessageID;
  AMessageSource* m_pMessageSource;
};

}  // namespace CoreFW
