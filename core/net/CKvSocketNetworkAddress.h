/*
 * Declares a plain value that a receive method fills through its setters and the caller then
 * reads; it checks neither field.
 */
#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The sender of received data: host address text and port.
class ORBELIN_API CKvSocketNetworkAddress {
 public:
  CKvSocketNetworkAddress();
  CKvSocketNetworkAddress(const CKvSocketNetworkAddress& other);
  CKvSocketNetworkAddress& operator=(const CKvSocketNetworkAddress& other);
  virtual ~CKvSocketNetworkAddress();

  void SetPortA(int port) { m_iPort = port; }
  int GetPort() const { return m_iPort; }
  void SetHostName(const std::string& hostName) { m_strHostName = hostName; }
  const std::string& GetHostName() const { return m_strHostName; }

 private:
  // In host byte order: the receive code converts the port before storing it.
  int m_iPort;
  std::string m_strHostName;
};

}  // namespace CoreFW
