#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "OrbelinExport.h"
#include "net/CRPCException.h"
#include "net/CRPCServerConfiguration.h"

namespace boost {
class thread;
}
namespace grpc {
class Server;
class Service;
}  // namespace grpc

namespace CoreFW {

class AApplication;
class ALogger;

/// Offers an application's remote procedure interface (its gRPC service)
/// over the settings of a configuration file. Initialize binds the endpoint
/// and registers the service, Start runs the listen thread, Stop ends
/// listening and joins the thread, Release unregisters.
class ORBELIN_API CRPCServer {
 public:
  CRPCServer(AApplication* application, grpc::Service* interfaceHandle);
  virtual ~CRPCServer();
  CRPCServer(const CRPCServer&) = delete;
  CRPCServer& operator=(const CRPCServer&) = delete;

  long Initialize(const std::string& configurationPath);
  long Start();
  long Stop();
  long Release();
  /// The listen thread's body: waits until listening is stopped.
  void RPCServerListenThreadFunc();

  CRPCServerConfiguration* GetCRPCServerConfiguration();
  /// A copy of the last runtime error (the listen thread may write it).
  CRPCException GetRPCException();

  /// The address the endpoint is bound to; the loopback address unless set
  /// otherwise before Initialize.
  void SetListenAddress(const std::string& address);
  const std::string& GetListenAddress() const;

  static long InitializeRPCService(CRPCServer** server, AApplication* application, grpc::Service* interfaceHandle,
                                   const std::string& configurationPath);
  static long ReleaseRPCService(CRPCServer** server);

 protected:
  CRPCServer();

 private:
  ALogger* Logger() const;
  void Log(unsigned long logID, int level, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void ResetError();
  void StoreError(long code);
  /// Stores `status` and logs `what` with its code and text (and the
  /// endpoint's settings for Initialize's lines).
  void StoreAndLogError(long status, unsigned long logID, const char* what, bool withEndpoint);
  long BuildServer(bool listeningAgain);
  void JoinListenThread();

  boost::thread* m_pListenThread;
  AApplication* m_pApplication;
  CRPCServerConfiguration m_Configuration;
  grpc::Service* m_pInterfaceHandle;
  CRPCException m_RPCException;
  std::mutex m_ErrorLock;  // the listen thread and callers both store errors
  std::string m_strListenAddress;
  std::unique_ptr<grpc::Server> m_pServer;
};

}  // namespace CoreFW
