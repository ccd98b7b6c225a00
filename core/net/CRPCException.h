#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The last failure of the RPC runtime: its status code (a gRPC status code)
/// and the runtime's text for it.
class ORBELIN_API CRPCException {
 public:
  /// Size of the caller's buffer that GetRPCError fills, terminating zero included.
  static constexpr int RPC_ERROR_BUFFER_SIZE = 512;

  CRPCException();
  virtual ~CRPCException();

  void ResetRPCException();
  /// Stores `code` and its text.
  void GetRPCException(long code);

  /// Clears `buffer` (RPC_ERROR_BUFFER_SIZE bytes) and fills it with the
  /// runtime's text for `code`; a code without a text leaves it empty.
  static void GetRPCError(long code, char* buffer);

  long m_lErrorCode;
  std::string m_strErrorMessage;
};

}  // namespace CoreFW
