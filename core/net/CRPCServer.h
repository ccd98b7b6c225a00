#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "CWorkerThread.h"
#include "OrbelinExport.h"
#include "net/CRPCException.h"
#include "net/CRPCServerConfiguration.h"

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
/// listening and joins the thread, Release unregisters. On a framework
/// worker thread Stop and Release ask the listen thread to end and return at
/// once; the server goes when that thread has ended.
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
  /// The listen thread's body: listens until Stop, Release or the destructor
  /// asks it to end, then shuts the server down.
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
  /// Ends listening: the listen thread shuts the server down with calls in
  /// progress given until `deadline`, and is waited for up to a limit (not
  /// on a framework worker thread). The server is let go once the thread has
  /// ended; WORKER_ENDED when it has.
  CWorkerThread::_EnumWorkerWaitResult EndListening(std::chrono::system_clock::time_point deadline);
  /// Lets go a server whose listen thread has ended (a Stop on a worker
  /// thread asked it to, or an exception ended it).
  void CollectEndedListening();
  void WakeListenThread();

  std::mutex m_StopLock;  // guards the shutdown deadline; the listen thread waits on it
  std::condition_variable m_StopAsked;
  std::chrono::system_clock::time_point m_StopDeadline;
  bool m_bListening;  // a listen thread was started and the server has not been let go since
  AApplication* m_pApplication;
  CRPCServerConfiguration m_Configuration;
  grpc::Service* m_pInterfaceHandle;
  CRPCException m_RPCException;
  std::mutex m_ErrorLock;  // the listen thread and callers both store errors
  std::string m_strListenAddress;
  std::unique_ptr<grpc::Server> m_pServer;
  // Last, so destroyed first: the thread is joined before what its body uses goes.
  CWorkerThread m_ListenThread;
};

}  // namespace CoreFW
