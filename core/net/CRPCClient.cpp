#include "net/CRPCClient.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <new>
#include <vector>

#include "AApplication.h"
#include "ALogger.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "net/RPCTexts.h"

namespace CoreFW {

namespace {

// The standard health check: an empty request asks about the server as a whole.
const char* const kHealthCheckMethod = "/grpc.health.v1.Health/Check";
// HealthCheckResponse.status (field 1, varint): 1 is SERVING.
constexpr unsigned char kStatusFieldTag = 0x08;
constexpr unsigned long kServing = 1;

// Reads the serving status from an encoded HealthCheckResponse; 0 (UNKNOWN)
// when the field is absent or malformed.
unsigned long ReadServingStatus(const grpc::ByteBuffer& response) {
  // Decodes by hand, so no generated health classes are needed. The bytes 08 01 give tag 0x08,
  // then value 1, which is kServing. An empty message gives 0, since proto3 leaves out a field
  // that has its default value.
  std::vector<grpc::Slice> slices;
  if (!response.Dump(&slices).ok()) return 0;
  std::string bytes;
  for (const grpc::Slice& slice : slices) bytes.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const unsigned char tag = static_cast<unsigned char>(bytes[at++]);
    // The low three bits are the wire type and 0 means varint; a tag such as 0x0A (type 2) ends
    // the scan, as its length is not decoded here.
    if ((tag & 0x07) != 0) return 0;  // only varints are expected
    unsigned long value = 0;
    int shift = 0;
    while (at < bytes.size() && shift < 64) {
      const unsigned char byte = static_cast<unsigned char>(bytes[at++]);
      // Varints carry seven bits per byte, lowest group first: AC 02 is 0x2C + (2 << 7) = 300. The
      // shift limit of 64 stops an overlong value from shifting past the width of the type.
      value |= static_cast<unsigned long>(byte & 0x7F) << shift;
      shift += 7;
      if ((byte & 0x80) == 0) break;
    }
    // A varint of another field is skipped by reading on to the next tag.
    if (tag == kStatusFieldTag) return value;
  }
  return 0;
}

}  // namespace

// Without an application Logger() yields NULL.
CRPCClient::CRPCClient() : CRPCClient(NULL) {}

CRPCClient::CRPCClient(AApplication* application) : m_pApplication(application), m_bStringBindingHeld(false) {}

CRPCClient::~CRPCClient() { Close(); }

ALogger* CRPCClient::Logger() const { return m_pApplication != NULL ? m_pApplication->GetLogger() : NULL; }

void CRPCClient::Log(unsigned long logID, int level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  LogFormatted(Logger(), logID, level, format, args);
  va_end(args);
}

void CRPCClient::LogError(unsigned long logID, const char* what) {
  Log(logID, LOG_LEVEL_ERR, "%s\tER_CODE: 0x%08x\t ER_MSG: %s\tRPC_SERVER_IP: %s\t RPC_PORT : %s\t", what,
      static_cast<unsigned int>(m_RPCException.m_lErrorCode), m_RPCException.m_strErrorMessage.c_str(),
      m_strServerAddress.c_str(), m_strPort.c_str());
}

void CRPCClient::FreeBinding() {
  // Drops only this object's reference; a stub that copied the shared pointer keeps the channel
  // alive. m_RPCException is left alone, so callers can store an error before or after this call.
  m_pBindingHandle.reset();
  m_strStringBinding.clear();
  m_bStringBindingHeld = false;
}

// Turns the asynchronous generic call into a blocking one. The callback runs on a gRPC thread and
// writes to locals of this function by reference, so the function must not return before the
// callback has run.
long CRPCClient::CheckServerListening() {
  grpc::GenericStub stub(m_pBindingHandle);
  grpc::ClientContext context;
  // Bounds the wait below, which has no timeout of its own: an unreachable server ends the call
  // with DEADLINE_EXCEEDED or an earlier error.
  context.set_deadline(std::chrono::system_clock::now() + std::chrono::milliseconds(LISTENING_CHECK_TIMEOUT_MS));
  grpc::Slice nothing;  // an empty request asks about the server as a whole
  grpc::ByteBuffer request(&nothing, 1);
  grpc::ByteBuffer response;
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;
  grpc::Status status;
  stub.UnaryCall(&context, kHealthCheckMethod, grpc::StubOptions(), &request, &response, [&](grpc::Status result) {
    std::lock_guard<std::mutex> guard(lock);
    status = result;
    finished = true;
    // Notifying under the lock keeps the waiter from returning, and destroying the condition
    // variable, while notify_one still runs.
    done.notify_one();
  });
  std::unique_lock<std::mutex> wait(lock);
  done.wait(wait, [&] { return finished; });
  // A server without the health service also ends here, with UNIMPLEMENTED, and so counts as not
  // listening.
  if (!status.ok()) return status.error_code();
  // Reachable but not serving: the server is not listening for calls.
  return ReadServingStatus(response) == kServing ? 0 : grpc::StatusCode::FAILED_PRECONDITION;
}

long CRPCClient::Connect(const std::string& serverAddress, const std::string& port, const std::string& connectionType) {
  m_RPCException.ResetRPCException();
  if (m_pBindingHandle) return 0;
  m_strServerAddress = serverAddress;
  m_strPort = port;
  m_strConnectionType = connectionType;
  Log(FW_LOG_RPC_CLIENT_CONNECT_IN, LOG_LEVEL_INFO, "CRPCClient::Connect():IN\t RPC_SERVER_IP: %s\t RPC_PORT : %s\t",
      m_strServerAddress.c_str(), m_strPort.c_str());
  try {
    FreeBinding();
    if (connectionType != RPC_PROTOCOL_SEQUENCE_TCP || serverAddress.empty() || !IsValidRPCPort(port)) {
      m_RPCException.GetRPCException(grpc::StatusCode::INVALID_ARGUMENT);
      LogError(FW_LOG_RPC_CLIENT_BINDING_NOT_COMPOSED,
               "CRPCClient::Connect():ERR\tRPC Server Connection String does not Composed");
      return FW_ERR_RPC_STRING_BINDING_COMPOSITION_ERROR;
    }
    m_strStringBinding = MakeRPCTarget(serverAddress, port);
    m_bStringBindingHeld = true;
    m_pBindingHandle = grpc::CreateChannel(m_strStringBinding, grpc::InsecureChannelCredentials());
    if (!m_pBindingHandle) {
      m_RPCException.GetRPCException(grpc::StatusCode::INTERNAL);
      FreeBinding();
      LogError(FW_LOG_RPC_CLIENT_NO_BINDING_HANDLE,
               "CRPCClient::Connect():ERR\tNot Getting Handle form RPC Connection String");
      return FW_ERR_RPC_STRING_BINDING_ERROR;
    }
    const long listening = CheckServerListening();
    if (listening != 0) {
      m_RPCException.GetRPCException(listening);
      LogError(FW_LOG_RPC_CLIENT_NOT_CONNECTED, "CRPCClient::Connect():ERR\tNot Connected To RPC Server");
      Close();
      // Close resets the stored error; the check's status is what the caller needs.
      m_RPCException.GetRPCException(listening);
      return FW_ERR_RPC_SERVER_NOT_LISTENING;
    }
  } catch (...) {
    m_RPCException.GetRPCException(grpc::StatusCode::UNKNOWN);
    FreeBinding();
    LogError(FW_LOG_RPC_CLIENT_CONNECT_EXCEPTION, "CRPCClient::Connect():ERR\tRPC Interface giving Exceptions");
    return FW_ERR_RPC_SYSTEM_API_EXCEPTION_OCCURRED;
  }
  Log(FW_LOG_RPC_CLIENT_CONNECT_OUT, LOG_LEVEL_INFO, "CRPCClient::Connect():OUT\t RPC_SERVER_IP: %s\t RPC_PORT : %s\t",
      m_strServerAddress.c_str(), m_strPort.c_str());
  return 0;
}

long CRPCClient::Close() {
  m_RPCException.ResetRPCException();
  Log(FW_LOG_RPC_CLIENT_CLOSE_IN, LOG_LEVEL_INFO, "CRPCClient::Close():IN\t RPC_SERVER_IP: %s\t RPC_PORT : %s\t",
      m_strServerAddress.c_str(), m_strPort.c_str());
  try {
    FreeBinding();
  } catch (...) {
    m_RPCException.GetRPCException(grpc::StatusCode::UNKNOWN);
    LogError(FW_LOG_RPC_CLIENT_CLOSE_EXCEPTION, "CRPCClient::Close():ERR\tRPC Interface giving Exceptions");
    return FW_ERR_RPC_SYSTEM_API_EXCEPTION_OCCURRED;
  }
  Log(FW_LOG_RPC_CLIENT_CLOSE_OUT, LOG_LEVEL_INFO, "CRPCClient::Close():OUT\t RPC_SERVER_IP: %s\t RPC_PORT : %s\t",
      m_strServerAddress.c_str(), m_strPort.c_str());
  return 0;
}

// Refers to the member itself: it reads empty after Close, so a caller that needs the channel
// longer must copy the shared pointer.
std::shared_ptr<grpc::Channel>& CRPCClient::GetRPCServerHandle() { return m_pBindingHandle; }

const char* CRPCClient::GetRPCServerConnectionString() const {
  // The pointer stays valid only until the binding is freed or the client is destroyed.
  return m_bStringBindingHeld ? m_strStringBinding.c_str() : NULL;
}

std::string& CRPCClient::GetRPCServerIPAddress() { return m_strServerAddress; }

std::string& CRPCClient::GetRPCServerPort() { return m_strPort; }

std::string& CRPCClient::GetRPCConnectionType() { return m_strConnectionType; }

CRPCException& CRPCClient::GetRPCException() { return m_RPCException; }

long CRPCClient::ConnectToRPCService(CRPCClient** client, AApplication* application, const std::string& serverAddress,
                                     const std::string& port) {
  if (client == NULL) return FW_ERR_RPC_CLIENT_OBJECT_NOT_CREATED;
  ALogger* logger = application != NULL ? application->GetLogger() : NULL;
  if (logger != NULL)
    logger->LogMessage(FW_LOG_RPC_CLIENT_SERVICE_IN, LOG_LEVEL_INFO, "CRPCClient::ConnectToRPCService():IN\t");
  if (*client == NULL) {
    *client = new (std::nothrow) CRPCClient(application);
    if (*client == NULL) {
      if (logger != NULL)
        logger->LogMessage(FW_LOG_RPC_CLIENT_SERVICE_NOT_CREATED, LOG_LEVEL_ERR,
                           "CRPCClient::ConnectToRPCService():ERR\t RPC Client not Created");
      return FW_ERR_RPC_CLIENT_OBJECT_NOT_CREATED;
    }
  }
  const long result = (*client)->Connect(serverAddress, port, RPC_PROTOCOL_SEQUENCE_TCP);
  if (result != 0) {
    delete *client;
    *client = NULL;
    return result;
  }
  if (logger != NULL)
    logger->LogMessage(FW_LOG_RPC_CLIENT_SERVICE_OUT, LOG_LEVEL_INFO, "CRPCClient::ConnectToRPCService():OUT\t");
  return 0;
}

long CRPCClient::ReleaseRPCService(CRPCClient** client) {
  if (client == NULL || *client == NULL) return 0;
  (*client)->Log(FW_LOG_RPC_CLIENT_RELEASE_SERVICE_IN, LOG_LEVEL_INFO, "CRPCClient::ReleaseRPCService():IN\t");
  const long result = (*client)->Close();
  ALogger* logger = (*client)->Logger();
  delete *client;
  *client = NULL;
  if (logger != NULL)
    logger->LogMessage(FW_LOG_RPC_CLIENT_RELEASE_SERVICE_OUT, LOG_LEVEL_INFO, "CRPCClient::ReleaseRPCService():OUT\t");
  return result;
}

}  // namespace CoreFW
