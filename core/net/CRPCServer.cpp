#include "net/CRPCServer.h"

#include <grpcpp/grpcpp.h>
#include <grpcpp/health_check_service_interface.h>

#include <chrono>
#include <climits>
#include <cstdarg>
#include <new>

#include "AApplication.h"
#include "ALogger.h"
#include "CBaseException.h"
#include "FWDiagnostic.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "net/CRPCServerListenThreadFunction.h"
#include "net/RPCTexts.h"

namespace CoreFW {

namespace {

// How long Stop lets calls in progress finish before they are cancelled.
constexpr auto kShutdownGrace = std::chrono::milliseconds(2000);
// How long Stop and Release wait for the listen thread: the grace period,
// and time for cancelled calls to return. A call that ignores its
// cancellation longer keeps the server listening.
constexpr unsigned int kListenEndLimitMs = 3000;

// gRPC ends the process when it cannot start its minimum of polling threads,
// so the minimum is held to what it can always start.
constexpr unsigned long kMaxMinCallThreads = 256;
// gRPC's thread limit is an int, and its polling thread takes one of it.
constexpr unsigned long kMaxSimulRequests = INT_MAX - 1;
// The most threads gRPC keeps polling unless told otherwise.
constexpr unsigned long kDefaultMaxPollers = 2;

}  // namespace

CRPCServer::CRPCServer() : CRPCServer(NULL, NULL) {}

CRPCServer::CRPCServer(AApplication* application, grpc::Service* interfaceHandle)
    : m_bListening(false),
      m_pApplication(application),
      m_pInterfaceHandle(interfaceHandle),
      m_strListenAddress("127.0.0.1"),
      m_ListenThread([this] { WakeListenThread(); }) {}

CRPCServer::~CRPCServer() {
  // The listen thread reads this object: end listening and join it first,
  // however long its calls take.
  try {
    {
      std::lock_guard<std::mutex> guard(m_StopLock);
      m_StopDeadline = std::chrono::system_clock::now();
    }
    m_ListenThread.RequestStop();
    m_ListenThread.Join();
    if (m_pServer) m_pServer->Shutdown(std::chrono::system_clock::now());
  } catch (...) {
  }
  m_pServer.reset();
}

void CRPCServer::WakeListenThread() {
  std::lock_guard<std::mutex> guard(m_StopLock);
  m_StopAsked.notify_all();
}

// NULL is a valid result: LogFormatted then drops the line.
ALogger* CRPCServer::Logger() const { return m_pApplication != NULL ? m_pApplication->GetLogger() : NULL; }

void CRPCServer::Log(unsigned long logID, int level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  LogFormatted(Logger(), logID, level, format, args);
  va_end(args);
}

void CRPCServer::ResetError() {
  std::lock_guard<std::mutex> guard(m_ErrorLock);
  m_RPCException.ResetRPCException();
}

void CRPCServer::StoreError(long code) {
  std::lock_guard<std::mutex> guard(m_ErrorLock);
  m_RPCException.GetRPCException(code);
}

// Works on a copy of the stored error, so m_ErrorLock is not held while the line is formatted and
// logged.
void CRPCServer::StoreAndLogError(long status, unsigned long logID, const char* what, bool withEndpoint) {
  StoreError(status);
  const CRPCException error = GetRPCException();
  // Narrowed to match %08x, which takes an unsigned int and not a long.
  const unsigned int code = static_cast<unsigned int>(error.m_lErrorCode);
  if (withEndpoint) {
    Log(logID, LOG_LEVEL_ERR, "%s\t ER_CODE: 0x%08x\t ER_MSG: %s\tPORT: %s\t MAX_SIM_REQ_HANDLE: %lu\t", what, code,
        error.m_strErrorMessage.c_str(), m_Configuration.GetRPCServerPort().c_str(),
        static_cast<unsigned long>(m_Configuration.GetMaxSimulRequestToHandle()));
  } else {
    Log(logID, LOG_LEVEL_ERR, "%s\tER_CODE: 0x%08x\t ER_MSG: %s\t", what, code, error.m_strErrorMessage.c_str());
  }
}

// Returns by value: the copy is complete before the guard lets go of the lock.
CRPCException CRPCServer::GetRPCException() {
  std::lock_guard<std::mutex> guard(m_ErrorLock);
  return m_RPCException;
}

// The pointer leads into this object, so it ends with the server and must not be deleted.
CRPCServerConfiguration* CRPCServer::GetCRPCServerConfiguration() { return &m_Configuration; }

// Read only by BuildServer, so a new address counts from the next Initialize, or from a Start
// after Stop; an endpoint already bound stays where it is.
void CRPCServer::SetListenAddress(const std::string& address) { m_strListenAddress = address; }

const std::string& CRPCServer::GetListenAddress() const { return m_strListenAddress; }

// Binds the endpoint and registers the service; the health service reports
// "not serving" until Start. 0, or the code of Initialize's failure; binding
// again for a Start after Stop, a port that cannot be had is logged as
// listening that cannot start.
long CRPCServer::BuildServer(bool listeningAgain) {
  const std::string& port = m_Configuration.GetRPCServerPort();
  const unsigned long minThreads = m_Configuration.GetMinNoOfCallThreads();
  const unsigned long maxRequests = m_Configuration.GetMaxSimulRequestToHandle();
  const bool threadsTaken = minThreads <= kMaxMinCallThreads && maxRequests <= kMaxSimulRequests &&
                            (maxRequests == 0 || minThreads <= maxRequests);
  if (m_Configuration.GetConnectionType() != RPC_PROTOCOL_SEQUENCE_TCP || !IsValidRPCPort(port) || !threadsTaken) {
    StoreAndLogError(grpc::StatusCode::INVALID_ARGUMENT, FW_LOG_RPC_SERVER_NOT_CREATED,
                     "CRPCServer::Initialize():ERR\tRPC Server not Created", true);
    return FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED;
  }
  if (m_pInterfaceHandle == NULL) {
    StoreAndLogError(grpc::StatusCode::INVALID_ARGUMENT, FW_LOG_RPC_SERVER_NOT_REGISTERED,
                     "CRPCServer::Initialize():ERR\tRPC Server Interface not Registered", true);
    return FW_ERR_RPC_SERVER_NOT_REGISTERED;
  }
  grpc::EnableDefaultHealthCheckService(true);
  grpc::ServerBuilder builder;
  int boundPort = 0;
  builder.AddListeningPort(MakeRPCTarget(m_strListenAddress, port), grpc::InsecureServerCredentials(), &boundPort);
  // gRPC shares ports by default; a port another server holds must be refused.
  builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
  builder.RegisterService(m_pInterfaceHandle);
  if (minThreads > 0) {
    builder.SetSyncServerOption(grpc::ServerBuilder::SyncServerOption::MIN_POLLERS, static_cast<int>(minThreads));
    if (minThreads > kDefaultMaxPollers)
      builder.SetSyncServerOption(grpc::ServerBuilder::SyncServerOption::MAX_POLLERS, static_cast<int>(minThreads));
  }
  if (maxRequests > 0) {
    // The thread that polls for the next call counts against the limit too:
    // one more, so that the limit's number of calls run at once.
    grpc::ResourceQuota quota("CRPCServer");
    quota.SetMaxThreads(static_cast<int>(maxRequests + 1));
    builder.SetResourceQuota(quota);
  }
  std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
  if (!server || boundPort == 0) {
    if (listeningAgain) {
      StoreAndLogError(grpc::StatusCode::UNAVAILABLE, FW_LOG_RPC_SERVER_NOT_LISTENING,
                       "CRPCServer::RPCServerListenThreadFunc():ERR\tRPC Server not Listening", false);
    } else {
      StoreAndLogError(grpc::StatusCode::UNAVAILABLE, FW_LOG_RPC_SERVER_NOT_CREATED,
                       "CRPCServer::Initialize():ERR\tRPC Server not Created", true);
    }
    return FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED;
  }
  if (server->GetHealthCheckService() != NULL) server->GetHealthCheckService()->SetServingStatus(false);
  m_pServer = std::move(server);
  return 0;
}

long CRPCServer::Initialize(const std::string& configurationPath) {
  ResetError();
  Log(FW_LOG_RPC_SERVER_INITIALIZE_IN, LOG_LEVEL_INFO, "CRPCServer::Initialize():IN");
  try {
    m_Configuration.Load(configurationPath);
  } catch (CBaseException* exception) {
    const std::string message = exception->GetExceptionMessage();
    delete exception;
    FWPrintDiagnostic("\r\n%s\r\n", message.c_str());
    Log(FW_LOG_RPC_SERVER_CONFIG_EXCEPTION, LOG_LEVEL_ERR,
        "CRPCServer::Initialize()ERR:\tCaught Exception! in CRPCConfiguration::Load() \t %s", message.c_str());
    return FW_ERR_RPC_SERVER_EXCEPTION_IN_RPC_CONFIG_FILE;
  }
  const char* port = m_Configuration.GetRPCServerPort().c_str();
  const unsigned long maxRequests = m_Configuration.GetMaxSimulRequestToHandle();
  if (!m_Configuration.IsEnable()) {
    Log(FW_LOG_RPC_SERVER_NOT_ENABLED, LOG_LEVEL_INFO,
        "CRPCServer::Initialize():OUT \t RPC Service not Enabled\tPORT: %s\t MAX_SIM_REQ_HANDLE: %lu\t", port,
        maxRequests);
    return 0;
  }
  Log(FW_LOG_RPC_SERVER_INITIALIZE_INFO, LOG_LEVEL_INFO,
      "CRPCServer::Initialize():INFO \t PORT: %s\t MAX_SIM_REQ_HANDLE: %lu\t", port, maxRequests);
  // A second Initialize binds anew: the endpoint may have changed.
  if (EndListening(std::chrono::system_clock::now()) != CWorkerThread::WORKER_ENDED) {
    StoreAndLogError(grpc::StatusCode::UNAVAILABLE, FW_LOG_RPC_SERVER_NOT_CREATED,
                     "CRPCServer::Initialize():ERR\tRPC Server not Created", true);
    return FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED;
  }
  const long result = BuildServer(false);
  if (result != 0) return result;
  Log(FW_LOG_RPC_SERVER_INITIALIZE_OUT, LOG_LEVEL_INFO,
      "CRPCServer::Initialize():OUT\tPORT: %s\t MAX_SIM_REQ_HANDLE: %lu\t", port, maxRequests);
  return 0;
}

long CRPCServer::Start() {
  if (!m_Configuration.IsEnable()) return 0;
  Log(FW_LOG_RPC_SERVER_START_IN, LOG_LEVEL_INFO, "CRPCServer::Start():IN");
  CollectEndedListening();
  if (m_bListening) {
    if (!m_ListenThread.IsStopRequested()) {
      // Already listening: one listen thread per server.
      Log(FW_LOG_RPC_SERVER_START_OUT, LOG_LEVEL_INFO, "CRPCServer::Start():OUT");
      return 0;
    }
    // A Stop on a worker thread asked the listen thread to end; it has not yet.
    if (EndListening(std::chrono::system_clock::now() + kShutdownGrace) != CWorkerThread::WORKER_ENDED) {
      Log(FW_LOG_RPC_SERVER_LISTEN_THREAD_NOT_CREATED, LOG_LEVEL_ERR,
          "CRPCServer::Start():ERR\tRPC Server Listen Thread not Created");
      return FW_ERR_RPC_SERVER_LISTENER_THREAD_NOT_CREATED;
    }
  }
  if (!m_pServer) {
    // Started again after a Stop: bind and register anew.
    const long result = BuildServer(true);
    if (result != 0) return result;
  }
  if (m_pServer->GetHealthCheckService() != NULL) m_pServer->GetHealthCheckService()->SetServingStatus(true);
  if (!m_ListenThread.Start(CRPCServerListenThreadFunction(this))) {
    if (m_pServer->GetHealthCheckService() != NULL) m_pServer->GetHealthCheckService()->SetServingStatus(false);
    Log(FW_LOG_RPC_SERVER_LISTEN_THREAD_NOT_CREATED, LOG_LEVEL_ERR,
        "CRPCServer::Start():ERR\tRPC Server Listen Thread not Created");
    return FW_ERR_RPC_SERVER_LISTENER_THREAD_NOT_CREATED;
  }
  m_bListening = true;
  Log(FW_LOG_RPC_SERVER_START_OUT, LOG_LEVEL_INFO, "CRPCServer::Start():OUT");
  return 0;
}

void CRPCServer::RPCServerListenThreadFunc() {
  ResetError();
  Log(FW_LOG_RPC_SERVER_LISTEN_IN, LOG_LEVEL_INFO, "CRPCServer::RPCServerListenThreadFunc():IN");
  try {
    // Listening lasts until it is asked to end; the shutdown happens here, so
    // that a Stop on a worker thread need not wait for the calls in progress.
    std::chrono::system_clock::time_point deadline;
    {
      std::unique_lock<std::mutex> lock(m_StopLock);
      m_StopAsked.wait(lock, [this] { return m_ListenThread.IsStopRequested(); });
      deadline = m_StopDeadline;
    }
    m_pServer->Shutdown(deadline);
    m_pServer->Wait();
  } catch (...) {
    StoreAndLogError(grpc::StatusCode::UNKNOWN, FW_LOG_RPC_SERVER_LISTEN_EXCEPTION,
                     "CRPCServer::RPCServerListenThreadFunc():ERR\tRPC Interface giving Exceptions", false);
    return;
  }
  Log(FW_LOG_RPC_SERVER_LISTEN_OUT, LOG_LEVEL_INFO, "CRPCServer::RPCServerListenThreadFunc():OUT");
}

CWorkerThread::_EnumWorkerWaitResult CRPCServer::EndListening(std::chrono::system_clock::time_point deadline) {
  if (m_pServer && m_pServer->GetHealthCheckService() != NULL)
    m_pServer->GetHealthCheckService()->SetServingStatus(false);
  if (m_bListening) {
    {
      std::lock_guard<std::mutex> guard(m_StopLock);
      // A shutdown asked for earlier keeps its (earlier) deadline.
      if (!m_ListenThread.IsStopRequested() || deadline < m_StopDeadline) m_StopDeadline = deadline;
    }
    const CWorkerThread::_EnumWorkerWaitResult ended = m_ListenThread.Stop(kListenEndLimitMs);
    if (ended != CWorkerThread::WORKER_ENDED) return ended;
    m_bListening = false;
  }
  // Shut down here when no listen thread did (a server never started, or a
  // thread that ended by an exception); a server shut down already ignores it.
  if (m_pServer) m_pServer->Shutdown(deadline);
  m_pServer.reset();
  return CWorkerThread::WORKER_ENDED;
}

void CRPCServer::CollectEndedListening() {
  if (m_bListening && !m_ListenThread.IsRunning()) EndListening(std::chrono::system_clock::now());
}

long CRPCServer::Stop() {
  ResetError();
  if (!m_Configuration.IsEnable()) return 0;
  Log(FW_LOG_RPC_SERVER_STOP_IN, LOG_LEVEL_INFO, "CRPCServer::Stop():IN");
  CWorkerThread::_EnumWorkerWaitResult ended = CWorkerThread::WORKER_ENDED;
  try {
    // Calls in progress get the grace period, then are cancelled.
    ended = EndListening(std::chrono::system_clock::now() + kShutdownGrace);
  } catch (...) {
    StoreAndLogError(grpc::StatusCode::UNKNOWN, FW_LOG_RPC_SERVER_STOP_EXCEPTION,
                     "CRPCServer::Stop():ERR\tRPC Interface giving Exceptions", false);
    return FW_ERR_RPC_EXCEPTION_OCCURRED;
  }
  if (ended == CWorkerThread::WORKER_TIMED_OUT) {
    // A call that ignores its cancellation holds the server.
    StoreAndLogError(grpc::StatusCode::DEADLINE_EXCEEDED, FW_LOG_RPC_SERVER_LISTENING_NOT_STOPPED,
                     "CRPCServer::Stop():ERR\tRPC Server Listening Not Stopped", false);
    return FW_ERR_RPC_SERVER_UNABLE_TO_STOP_LISTENING;
  }
  Log(FW_LOG_RPC_SERVER_STOP_OUT, LOG_LEVEL_INFO, "CRPCServer::Stop():OUT");
  return 0;
}

long CRPCServer::Release() {
  ResetError();
  if (!m_Configuration.IsEnable()) return 0;
  Log(FW_LOG_RPC_SERVER_RELEASE_IN, LOG_LEVEL_INFO, "CRPCServer::Release():IN");
  CWorkerThread::_EnumWorkerWaitResult ended = CWorkerThread::WORKER_ENDED;
  try {
    // The service is unregistered when its server is gone.
    ended = EndListening(std::chrono::system_clock::now());
  } catch (...) {
    StoreAndLogError(grpc::StatusCode::UNKNOWN, FW_LOG_RPC_SERVER_RELEASE_EXCEPTION,
                     "CRPCServer::Release():ERR\tRPC Interface giving Exceptions", false);
    return FW_ERR_RPC_EXCEPTION_OCCURRED;
  }
  if (ended == CWorkerThread::WORKER_TIMED_OUT) {
    StoreAndLogError(grpc::StatusCode::DEADLINE_EXCEEDED, FW_LOG_RPC_SERVER_INTERFACE_NOT_UNREGISTERED,
                     "CRPCServer::Release():ERR\tRPC Server Interface unable to UnRegistered", false);
    return FW_ERR_RPC_SERVER_NOT_UNREGISTERED;
  }
  Log(FW_LOG_RPC_SERVER_RELEASE_OUT, LOG_LEVEL_INFO, "CRPCServer::Release():OUT");
  return 0;
}

long CRPCServer::InitializeRPCService(CRPCServer** server, AApplication* application, grpc::Service* interfaceHandle,
                                      const std::string& configurationPath) {
  if (server == NULL) return FW_ERR_RPC_SERVER_OBJECT_NOT_CREATED;
  ALogger* logger = application != NULL ? application->GetLogger() : NULL;
  if (logger != NULL)
    logger->LogMessage(FW_LOG_RPC_SERVER_SERVICE_IN, LOG_LEVEL_INFO, "CRPCServer::InitializeRPCService():IN\t");
  if (*server == NULL) {
    *server = new (std::nothrow) CRPCServer(application, interfaceHandle);
    if (*server == NULL) {
      if (logger != NULL)
        logger->LogMessage(FW_LOG_RPC_SERVER_SERVICE_NOT_CREATED, LOG_LEVEL_ERR,
                           "CRPCServer::InitializeRPCService():ERR\t RPC Server not Created");
      return FW_ERR_RPC_SERVER_OBJECT_NOT_CREATED;
    }
    const long result = (*server)->Initialize(configurationPath);
    if (result != 0) {
      delete *server;
      *server = NULL;
      if (logger != NULL)
        logger->LogMessage(FW_LOG_RPC_SERVER_SERVICE_NOT_INITIALIZED, LOG_LEVEL_ERR,
                           "CRPCServer::InitializeRPCService():ERR\t RPC Server not Initialized");
      return result;
    }
  }
  if (logger != NULL)
    logger->LogMessage(FW_LOG_RPC_SERVER_SERVICE_OUT, LOG_LEVEL_INFO, "CRPCServer::InitializeRPCService():OUT\t");
  return 0;
}

long CRPCServer::ReleaseRPCService(CRPCServer** server) {
  if (server == NULL || *server == NULL) return 0;
  (*server)->Log(FW_LOG_RPC_SERVER_RELEASE_SERVICE_IN, LOG_LEVEL_INFO, "CRPCServer::ReleaseRPCService():IN\t");
  (*server)->Release();
  ALogger* logger = (*server)->Logger();
  delete *server;
  *server = NULL;
  if (logger != NULL)
    logger->LogMessage(FW_LOG_RPC_SERVER_RELEASE_SERVICE_OUT, LOG_LEVEL_INFO, "CRPCServer::ReleaseRPCService():OUT\t");
  return 0;
}

}  // namespace CoreFW
