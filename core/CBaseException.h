#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The failure report of the configuration readers: a formatted message and
/// an ID. Thrown as a pointer; the catcher deletes it.
class ORBELIN_API CBaseException {
 public:
  CBaseException();
  CBaseException(const std::string& message, int id);
  CBaseException(const CBaseException& other);
  CBaseException& operator=(const CBaseException& other);
  virtual ~CBaseException();

  const std::string& GetExceptionMessage() const;
  int GetExceptionID() const;

 private:
  std::string m_strExceptionMessage;
  int m_iExceptionID;
};

}  // namespace CoreFW
