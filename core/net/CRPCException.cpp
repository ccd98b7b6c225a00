/*
 * Keeps the last RPC status code with its text, looked up in a table whose order must match gRPC's
 * numbering.
 */
#include "net/CRPCException.h"

#include <cstring>

namespace CoreFW {

namespace {

// gRPC's canonical names of its status codes, indexed by code.
const char* const kStatusTexts[] = {
    "OK",        "CANCELLED",       "UNKNOWN",           "INVALID_ARGUMENT",   "DEADLINE_EXCEEDED",
    "NOT_FOUND", "ALREADY_EXISTS",  "PERMISSION_DENIED", "RESOURCE_EXHAUSTED", "FAILED_PRECONDITION",
    "ABORTED",   "OUT_OF_RANGE",    "UNIMPLEMENTED",     "INTERNAL",           "UNAVAILABLE",
    "DATA_LOSS", "UNAUTHENTICATED",
};

}  // namespace

CRPCException::CRPCException() : m_lErrorCode(0) {}

CRPCException::~CRPCException() {}

void CRPCException::ResetRPCException() {
  m_lErrorCode = 0;
  m_strErrorMessage.clear();
}

// Despite its name it stores rather than returns; a code outside the table is kept with an empty
// message.
void CRPCException::GetRPCException(long code) {
  char buffer[RPC_ERROR_BUFFER_SIZE];
  GetRPCError(code, buffer);
  m_lErrorCode = code;
  m_strErrorMessage = buffer;
}

void CRPCException::GetRPCError(long code, char* buffer) {
  if (buffer == NULL) return;
  std::memset(buffer, 0, RPC_ERROR_BUFFER_SIZE);
  const long count = static_cast<long>(sizeof(kStatusTexts) / sizeof(kStatusTexts[0]));
  // Valid indexes are 0 to 16: 14 gives UNAVAILABLE, while -1 or 17 leaves the buffer zeroed.
  if (code < 0 || code >= count) return;
  // Copying at most 511 bytes keeps the last zero from memset as terminator.
  std::strncpy(buffer, kStatusTexts[code], RPC_ERROR_BUFFER_SIZE - 1);
}

}  // namespace CoreFW
