/*
 * Carries an error text and an ID from the point of failure to the catcher.
 */
#include "CBaseException.h"

namespace CoreFW {

// The default is an empty message with ID 0, so an ID of 0 does not mark an exception as empty.
CBaseException::CBaseException() : m_iExceptionID(0) {}

CBaseException::CBaseException(const std::string& message, int id)
    : m_strExceptionMessage(message), m_iExceptionID(id) {}

CBaseException::CBaseException(const CBaseException& other)
    : m_strExceptionMessage(other.m_strExceptionMessage), m_iExceptionID(other.m_iExceptionID) {}

CBaseException& CBaseException::operator=(const CBaseException& other) {
  m_strExceptionMessage = other.m_strExceptionMessage;
  m_iExceptionID = other.m_iExceptionID;
  return *this;
}

CBaseException::~CBaseException() {}

// The reference is valid only until the catcher deletes the exception.
const std::string& CBaseException::GetExceptionMessage() const { return m_strExceptionMessage; }

int CBaseException::GetExceptionID() const { return m_iExceptionID; }

}  // namespace CoreFW
