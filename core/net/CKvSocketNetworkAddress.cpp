/*
 * Copies and initialises the sender record member by member; a new one has port 0 and an empty
 * host name until a receive fills it.
 */
#include "CKvSocketNetworkAddress.h"

namespace CoreFW {

CKvSocketNetworkAddress::CKvSocketNetworkAddress() : m_iPort(0), m_strHostName() {}

CKvSocketNetworkAddress::CKvSocketNetworkAddress(const CKvSocketNetworkAddress& other)
    : m_iPort(other.m_iPort), m_strHostName(other.m_strHostName) {}

CKvSocketNetworkAddress& CKvSocketNetworkAddress::operator=(const CKvSocketNetworkAddress& other) {
  m_iPort = other.m_iPort;
  m_strHostName = other.m_strHostName;
  return *this;
}

CKvSocketNetworkAddress::~CKvSocketNetworkAddress() {}

}  // namespace CoreFW
