#pragma once

#include <memory>
#include <string>

#include "OrbelinExport.h"
#include "net/CRPCException.h"

namespace grpc {
class Channel;
}

namespace CoreFW {

class AApplication;
class ALogger;

/// Binds an application to an RPC server: composes the server's target from
/// address and port, opens a channel to it, checks that the server serves,
/// and hands the channel to the application's own gRPC stubs.
class ORBELIN_API CRPCClient {
 public:
  explicit CRPCClient(AApplication* application);
  virtual ~CRPCClient();
  CRPCClient(const CRPCClient&) = delete;
  CRPCClient& operator=(const CRPCClient&) = delete;

  /// Binds to the server; 0 at once while bound.
  long Connect(const std::string& serverAddress, const std::string& port, const std::string& connectionType);
  long Close();

  /// The binding for the application's stubs; empty while unbound.
  std::shared_ptr<grpc::Channel>& GetRPCServerHandle();
  /// The composed binding text ("host:port"); NULL while none is held.
  const char* GetRPCServerConnectionString() const;
  std::string& GetRPCServerIPAddress();
  std::string& GetRPCServerPort();
  std::string& GetRPCConnectionType();
  CRPCException& GetRPCException();

  /// How long the listening check waits for the server's answer.
  static constexpr int LISTENING_CHECK_TIMEOUT_MS = 2000;

  static long ConnectToRPCService(CRPCClient** client, AApplication* application, const std::string& serverAddress,
                                  const std::string& port);
  static long ReleaseRPCService(CRPCClient** client);

 protected:
  CRPCClient();

 private:
  ALogger* Logger() const;
  void Log(unsigned long logID, int level, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void LogError(unsigned long logID, const char* what);
  void FreeBinding();
  /// 0 when the server answers that it serves, else a gRPC status code.
  long CheckServerListening();

  AApplication* m_pApplication;
  std::string m_strStringBinding;
  bool m_bStringBindingHeld;
  std::shared_ptr<grpc::Channel> m_pBindingHandle;
  std::string m_strServerAddress;
  std::string m_strPort;
  std::string m_strConnectionType;
  CRPCException m_RPCException;
};

}  // namespace CoreFW
