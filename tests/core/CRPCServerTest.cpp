// The RPC server on gRPC: settings, binding, listening, stopping, restarting.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "AApplication.h"
#include "CWorkerThread.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "net/CRPCClient.h"
#include "net/CRPCServer.h"
#include "support/Gate.h"
#include "support/RPCTestSupport.h"
#include "support/RecordingLogger.h"
#include "support/TestApplication.h"

namespace {

using namespace CoreFW;
using rpctest::EchoService;
using rpctest::LoggingApplication;
using rpctest::SettingsFolder;

// gRPC connects only when a call needs it, so this succeeds even with no server there. The failure
// then shows in the call, which Say returns as "status 14".
std::shared_ptr<grpc::Channel> ChannelTo(const std::string& port) {
  return grpc::CreateChannel("127.0.0.1:" + port, grpc::InsecureChannelCredentials());
}

// Goes through the full order of calls: Initialize reads the settings and binds, Start listens,
// Stop ends listening, Release gives the server up.
TEST(CRPCServerTest, ServesCallsBetweenStartAndStop) {
  EchoService service;
  SettingsFolder settings;
  const std::string port = rpctest::FreeLoopbackPort();
  settings.WriteEnabled(port);
  CRPCServer server(NULL, &service);
  ASSERT_EQ(server.Initialize(settings.Path()), 0);
  EXPECT_EQ(server.GetCRPCServerConfiguration()->GetRPCServerPort(), port);
  ASSERT_EQ(server.Start(), 0);
  EXPECT_EQ(server.Start(), 0);  // a second Start keeps the one listen thread
  EXPECT_EQ(rpctest::Say(ChannelTo(port), "hello"), "hello");
  EXPECT_EQ(server.Stop(), 0);
  // A clean Stop leaves no status behind, so a code other than 0 here would mean that stopping
  // failed.
  EXPECT_EQ(server.GetRPCException().m_lErrorCode, 0);
  EXPECT_EQ(rpctest::Say(ChannelTo(port), "gone"), "status 14");  // UNAVAILABLE
  EXPECT_EQ(server.Release(), 0);
}

// Initialize runs once, before the loop. The second round is the point: Start has to take the port
// again by itself, from the settings read at the beginning.
TEST(CRPCServerTest, StartsAgainAfterStop) {
  EchoService service;
  SettingsFolder settings;
  const std::string port = rpctest::FreeLoopbackPort();
  settings.WriteEnabled(port);
  CRPCServer server(NULL, &service);
  ASSERT_EQ(server.Initialize(settings.Path()), 0);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(server.Start(), 0);
    EXPECT_EQ(rpctest::Say(ChannelTo(port), "again"), "again");
    ASSERT_EQ(server.Stop(), 0);
  }
}

// On an ordinary thread Stop lets a running call finish. The test on a worker thread below shows
// the other behaviour.
TEST(CRPCServerTest, StopWaitsForACallInProgress) {
  EchoService service;
  SettingsFolder settings;
  const std::string port = rpctest::FreeLoopbackPort();
  settings.WriteEnabled(port);
  CRPCServer server(NULL, &service);
  ASSERT_EQ(server.Initialize(settings.Path()), 0);
  ASSERT_EQ(server.Start(), 0);
  auto channel = ChannelTo(port);
  // Opens the connection beforehand and counts as the service's first call, which is why the wait
  // below asks for 2.
  ASSERT_EQ(rpctest::Say(channel, "warm"), "warm");
  std::future<std::string> slow = std::async(std::launch::async, [&] { return rpctest::Say(channel, "slow", 300); });
  // Without this wait Stop could run before the slow call has reached the service, and the call
  // would be refused instead of waited for.
  ASSERT_TRUE(service.WaitForCalls(2));
  EXPECT_EQ(server.Stop(), 0);
  // The reply text and not a status: Stop did not cut the call off.
  EXPECT_EQ(slow.get(), "slow");
}

// With the flag at 0 each step still returns 0, so a caller can run the same sequence without
// asking first whether the server is enabled.
TEST(CRPCServerTest, DisabledServerTouchesNothing) {
  EchoService service;
  SettingsFolder settings;
  settings.Write("gb_RPC_SERVER_ENABLED,0\ngul_RPC_SERVER_TCPIP_PORT,1\n");
  CRPCServer server(NULL, &service);
  EXPECT_EQ(server.Initialize(settings.Path()), 0);
  EXPECT_EQ(server.Start(), 0);
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_EQ(server.Release(), 0);
}

// A server that logs to a recording logger, with its service, settings file and port.
template <class Service>
struct ServerWith {
  // The order of the members matters. The application needs the logger's address, and the server,
  // declared last, uses the application and the service. It is destroyed first, while all it
  // points to still exists.
  RecordingLogger logger;
  LoggingApplication application{&logger};
  Service service;
  SettingsFolder settings;
  const std::string port = rpctest::FreeLoopbackPort();
  CRPCServer server{&application, &service};
};
using LoggedServer = ServerWith<EchoService>;

// One way for Initialize to fail, with the three places where the failure shows: the returned
// code, the kept gRPC status and the last log line.
struct InitializeCase {
  const char* name;
  const char* protocol;  // NULL: no settings file at all
  bool folder;           // the settings path names a folder
  bool withService;
  bool portInUse;
  long code;
  // The status kept in the server's exception; 0 where the settings could not be read, since gRPC
  // was not involved yet.
  long status;
  unsigned long logID;  // the failure's log line
};

// The rows for the other protocol and the port in use share both the returned code and the log ID.
// Only the status separates them: 3 for an argument that is not accepted, 14 for a port that
// cannot be had.
const InitializeCase kInitialize[] = {
    {"missing file", NULL, false, true, false, FW_ERR_RPC_SERVER_EXCEPTION_IN_RPC_CONFIG_FILE, 0,
     FW_LOG_RPC_SERVER_CONFIG_EXCEPTION},
    {"settings path names a folder", NULL, true, true, false, FW_ERR_RPC_SERVER_EXCEPTION_IN_RPC_CONFIG_FILE, 0,
     FW_LOG_RPC_SERVER_CONFIG_EXCEPTION},
    {"other protocol", "ncacn_np", false, true, false, FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED, 3,
     FW_LOG_RPC_SERVER_NOT_CREATED},
    {"no service", "ncacn_ip_tcp", false, false, false, FW_ERR_RPC_SERVER_NOT_REGISTERED, 3,
     FW_LOG_RPC_SERVER_NOT_REGISTERED},
    {"port in use", "ncacn_ip_tcp", false, true, true, FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED, 14,
     FW_LOG_RPC_SERVER_NOT_CREATED},
};

TEST(CRPCServerTest, InitializeFailures) {
  for (const InitializeCase& c : kInitialize) {
    SCOPED_TRACE(c.name);
    RecordingLogger logger;
    LoggingApplication application(&logger);
    EchoService service;
    EchoService other;
    SettingsFolder settings;
    const std::string port = rpctest::FreeLoopbackPort();
    // A folder does exist, so a test for existence alone would let it through. It must end in the
    // same message as a missing file.
    const std::string path = c.folder ? settings.Folder() : settings.Path();
    CRPCServer holder(NULL, &other);
    // Rows without a protocol write nothing, so the settings path names a file that is not there.
    if (c.protocol != NULL) settings.WriteEnabled(port, c.protocol);
    if (c.portInUse) {
      // The holder reads the same settings and so takes the same port. It is never started:
      // Initialize alone is enough to occupy the port.
      ASSERT_EQ(holder.Initialize(settings.Path()), 0);
    }
    CRPCServer server(&application, c.withService ? &service : NULL);
    // A settings failure is also printed to standard output. Capturing it allows the comparison
    // below, where the exception's text stands between line breaks.
    testing::internal::CaptureStdout();
    EXPECT_EQ(server.Initialize(path), c.code);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(server.GetRPCException().m_lErrorCode, c.status);
    ASSERT_FALSE(logger.lines.empty());
    // The failure's line must be the last one: a failed Initialize logs no OUT line after it.
    EXPECT_EQ(logger.lines.back().logID, c.logID);
    EXPECT_EQ(logger.lines.back().level, LOG_LEVEL_ERR);
    if (c.protocol == NULL) {
      EXPECT_EQ(printed, "\r\nfile " + path + " could not open\r\n");
    }
  }
}

// Thread settings gRPC cannot take are refused; none of them ends the process.
struct ThreadSettingsCase {
  // The numbers are kept as text because they go into the settings file as they stand, negative
  // ones included.
  const char* name;
  const char* minThreads;
  const char* maxRequests;
  long code;
};

// The rows mark the limits from both sides. A minimum of 256 is taken and 257 is not; a minimum
// may equal the maximum (3 and 3) but not exceed it (9 and 8); a maximum of 2147483646 is taken
// and one more is not. Negative values arrive unsigned, -1 as 4294967295, and so fall beyond the
// limits. 0 for both is accepted.
const ThreadSettingsCase kThreadSettings[] = {
    {"minimum above the maximum", "9", "8", FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED},
    {"huge minimum, no maximum", "1000000", "0", FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED},
    {"minimum beyond the polling threads", "257", "1000", FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED},
    {"negative minimum", "-1", "8", FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED},
    {"negative maximum", "1", "-4", FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED},
    {"maximum beyond the thread limit", "1", "2147483647", FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED},
    {"minimum equal to the maximum", "3", "3", 0},
    {"largest minimum", "256", "256", 0},
    {"largest maximum", "1", "2147483646", 0},
    {"neither given", "0", "0", 0},
};

TEST(CRPCServerTest, ThreadSettingsThatCannotBeTakenAreRefused) {
  for (const ThreadSettingsCase& c : kThreadSettings) {
    SCOPED_TRACE(c.name);
    // A new port, logger and server for each row, so neither a bound port nor an old log line
    // carries over.
    LoggedServer at;
    at.settings.Write("gb_RPC_SERVER_ENABLED,1\ngul_RPC_SERVER_TCPIP_PORT," + at.port +
                      "\ngstr_RPC_SERVER_CONNECTION_TYPE,ncacn_ip_tcp\ngui_MIN_NUMBER_CALL_THREADS," + c.minThreads +
                      "\ngui_MAX_SIMUL_REQUEST_TO_HANDLE," + c.maxRequests + "\n");
    ASSERT_EQ(at.server.Initialize(at.settings.Path()), c.code);
    if (c.code != 0) {
      EXPECT_EQ(at.server.GetRPCException().m_lErrorCode, 3);  // INVALID_ARGUMENT
      ASSERT_FALSE(at.logger.lines.empty());
      EXPECT_EQ(at.logger.lines.back().logID, FW_LOG_RPC_SERVER_NOT_CREATED);
      // rfind from position 0 can match only at the very start, so a result of 0 means the text
      // begins with this prefix. The rest of the line is left open.
      EXPECT_EQ(at.logger.lines.back().text.rfind("CRPCServer::Initialize():ERR\tRPC Server not Created\t", 0), 0u);
      EXPECT_EQ(rpctest::Say(ChannelTo(at.port), "nobody"), "status 14");  // nothing bound
      continue;
    }
    ASSERT_EQ(at.server.Start(), 0);
    // Accepted settings must also carry a real call; a return of 0 from Initialize would not show
    // that.
    EXPECT_EQ(rpctest::Say(ChannelTo(at.port), "taken"), "taken");
    EXPECT_EQ(at.server.Stop(), 0);
  }
}

// Holds every call until released; tells when a number of calls are inside at once.
class LatchService final : public orbelin::test::Echo::Service {
 public:
  // Runs on the server's threads, several at once, so both fields are touched only under m_lock.
  grpc::Status Say(grpc::ServerContext*, const orbelin::test::EchoRequest* request,
                   orbelin::test::EchoReply* reply) override {
    // A unique_lock, since the wait must give the mutex back while it sleeps. Otherwise no second
    // call could enter and ReleaseAll could not set the flag.
    std::unique_lock<std::mutex> hold(m_lock);
    ++m_inside;
    m_changed.notify_all();
    // Bounded, should the test fail before it releases the calls.
    m_changed.wait_for(hold, std::chrono::seconds(20), [&] { return m_released; });
    // Reached after the release and after the timeout alike, so a held call is answered normally
    // in both cases.
    reply->set_text(request->text());
    return grpc::Status::OK;
  }

  /// Waits (at most 10 s) until `count` calls are held at once.
  bool WaitUntilInside(int count) {
    // The condition is tested before sleeping too, so calls that entered earlier are not missed.
    // Returns false if the time runs out first.
    std::unique_lock<std::mutex> guard(m_lock);
    return m_changed.wait_for(guard, std::chrono::seconds(10), [&] { return m_inside >= count; });
  }
  // Opens the latch for good: the flag is not set back, so calls that come later pass without
  // waiting. The restart in the worker thread test depends on that.
  void ReleaseAll() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_released = true;
    m_changed.notify_all();
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_changed;
  // Goes up as a call enters and is not lowered when it leaves, so it equals the calls held at
  // once only until ReleaseAll.
  int m_inside = 0;
  bool m_released = false;
};

// A limit of 1 and one of 3, so that the setting itself is seen to decide and not some fixed
// number.
TEST(CRPCServerTest, ServesItsLimitOfCallsAtOnceAndRefusesOneMore) {
  for (int limit : {1, 3}) {
    SCOPED_TRACE(limit);
    LatchService service;
    SettingsFolder settings;
    const std::string port = rpctest::FreeLoopbackPort();
    // The minimum is 1 because it must not exceed the maximum, which is 1 in the first round.
    settings.Write("gb_RPC_SERVER_ENABLED,1\ngul_RPC_SERVER_TCPIP_PORT," + port +
                   "\ngstr_RPC_SERVER_CONNECTION_TYPE,ncacn_ip_tcp\ngui_MIN_NUMBER_CALL_THREADS,1" +
                   "\ngui_MAX_SIMUL_REQUEST_TO_HANDLE," + std::to_string(limit) + "\n");
    CRPCServer server(NULL, &service);
    ASSERT_EQ(server.Initialize(settings.Path()), 0);
    ASSERT_EQ(server.Start(), 0);
    // All calls share one channel: what is limited is calls, not connections.
    auto channel = ChannelTo(port);
    std::vector<std::future<std::string>> held;
    for (int i = 0; i < limit; ++i)
      held.push_back(std::async(std::launch::async, [&] { return rpctest::Say(channel, "held"); }));
    // Kept in a variable and checked only after ReleaseAll. Leaving the test early here would make
    // the futures' destructors wait for calls that nobody has released, until the latch's own
    // timeout.
    const bool allInside = service.WaitUntilInside(limit);
    // One more while the limit is taken: refused at once, not queued.
    const std::string extra = allInside ? rpctest::Say(channel, "extra") : "not all held";
    service.ReleaseAll();
    // get waits for each reply, so all the held calls have been answered before the next attempt
    // is made.
    for (std::future<std::string>& call : held) EXPECT_EQ(call.get(), "held");
    EXPECT_TRUE(allInside);
    EXPECT_EQ(extra, "status 8");  // RESOURCE_EXHAUSTED
    // gRPC gives a call's thread back just after its reply has left: a
    // client at the limit retries, as the README says (bounded here).
    std::string again = "status 8";
    // again starts as "status 8", so at least one call is made. The loop ends with the first
    // different result or after 10 seconds, and the check below then shows which it was. A steady
    // clock keeps the bound free of changes to the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (again == "status 8" && std::chrono::steady_clock::now() < until) again = rpctest::Say(channel, "free again");
    EXPECT_EQ(again, "free again");
    EXPECT_EQ(server.Stop(), 0);
  }
}

// A server whose calls a LatchService holds, logging to a recording logger.
struct HeldServer : ServerWith<LatchService> {
  // Comes from std::async, so its destructor waits for the call to end. As a member of the derived
  // struct it is destroyed before the server and the service in the base, which the call still
  // uses.
  std::future<std::string> held;

  // Starts the server and one call that it holds.
  bool StartHoldingACall() {
    // Returns true only once the call is inside the service, so a Stop that follows is sure to
    // meet a call in progress. If Initialize or Start fails, no call is made.
    settings.WriteEnabled(port);
    if (server.Initialize(settings.Path()) != 0 || server.Start() != 0) return false;
    held = std::async(std::launch::async, [this] { return rpctest::Say(ChannelTo(port), "held"); });
    return service.WaitUntilInside(1);
  }
};

TEST(CRPCServerTest, StopOnAWorkerThreadAsksAndReturns) {
  HeldServer at;
  ASSERT_TRUE(at.StartHoldingACall());
  // On a framework worker thread Stop does not wait for the call in progress.
  long stopped = -1;
  // Lets the test thread see, with a time limit, that Stop has returned. Join alone would wait
  // without a bound.
  Gate returned;
  CWorkerThread worker;
  ASSERT_TRUE(worker.Start([&] {
    stopped = at.server.Stop();
    returned.Open();
  }));
  // Measured while the call is still held, which is the proof that Stop did not wait for it. The
  // result is checked only after ReleaseAll, so a failure does not leave the call held.
  const bool returnedWhileHeld = returned.Pass(std::chrono::seconds(5));
  at.service.ReleaseAll();
  EXPECT_TRUE(returnedWhileHeld);
  // Must come before stopped is read: the worker writes that variable, and the join makes the
  // value visible here.
  worker.Join();
  EXPECT_EQ(stopped, 0);
  // Asking the server to stop does not cut off the call already running; it still gets its reply.
  EXPECT_EQ(at.held.get(), "held");
  // A later Stop collects the ended listen thread; the server can start again.
  EXPECT_EQ(at.server.Stop(), 0);
  EXPECT_EQ(rpctest::Say(ChannelTo(at.port), "gone"), "status 14");
  ASSERT_EQ(at.server.Start(), 0);
  EXPECT_EQ(rpctest::Say(ChannelTo(at.port), "again"), "again");
  EXPECT_EQ(at.server.Stop(), 0);
}

// Here Stop runs on an ordinary thread and waits, but not forever: with the call still held it
// gives up, keeps status 4 and reports that listening could not be ended. Release fails in the
// same way under its own code. Neither failure is final, as the last Release shows.
TEST(CRPCServerTest, ACallThatIgnoresItsCancellationKeepsTheServerListening) {
  HeldServer at;
  ASSERT_TRUE(at.StartHoldingACall());
  struct Case {
    long code;
    unsigned long logID;
    const char* text;
  };
  const Case cases[] = {
      {FW_ERR_RPC_SERVER_UNABLE_TO_STOP_LISTENING, FW_LOG_RPC_SERVER_LISTENING_NOT_STOPPED,
       "CRPCServer::Stop():ERR\tRPC Server Listening Not Stopped\tER_CODE: 0x00000004\t ER_MSG: DEADLINE_EXCEEDED\t"},
      {FW_ERR_RPC_SERVER_NOT_UNREGISTERED, FW_LOG_RPC_SERVER_INTERFACE_NOT_UNREGISTERED,
       "CRPCServer::Release():ERR\tRPC Server Interface unable to UnRegistered\tER_CODE: 0x00000004\t ER_MSG: "
       "DEADLINE_EXCEEDED\t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logID);
    // The row's log ID picks the method: the first row calls Stop, the second Release. The call
    // stays held through both.
    EXPECT_EQ(c.logID == FW_LOG_RPC_SERVER_LISTENING_NOT_STOPPED ? at.server.Stop() : at.server.Release(), c.code);
    EXPECT_EQ(at.server.GetRPCException().m_lErrorCode, 4);  // DEADLINE_EXCEEDED
    ASSERT_FALSE(at.logger.lines.empty());
    EXPECT_EQ(at.logger.lines.back().logID, c.logID);
    EXPECT_EQ(at.logger.lines.back().level, LOG_LEVEL_ERR);
    EXPECT_EQ(at.logger.lines.back().text, c.text);
  }
  // Once the call returns, the server goes.
  at.service.ReleaseAll();
  // Waits until the held call has its reply, so that nothing is left in progress when Release
  // tries again.
  at.held.get();
  EXPECT_EQ(at.server.Release(), 0);
  EXPECT_EQ(at.logger.lines.back().logID, FW_LOG_RPC_SERVER_RELEASE_OUT);
}

TEST(CRPCServerTest, StartThatCannotListenAgainLogsIt) {
  LoggedServer at;
  at.settings.WriteEnabled(at.port);
  ASSERT_EQ(at.server.Initialize(at.settings.Path()), 0);
  ASSERT_EQ(at.server.Start(), 0);
  ASSERT_EQ(at.server.Stop(), 0);
  // Another server takes the port while this one is stopped.
  EchoService other;
  CRPCServer holder(NULL, &other);
  // Succeeds only because Stop gave the port up. From here on the first server cannot take it
  // back.
  ASSERT_EQ(holder.Initialize(at.settings.Path()), 0);
  // The port is taken again on the listen thread, as the function name in the log text shows. Its
  // failure still reaches the caller as Start's return value and status, with 14 printed as
  // 0x0000000e.
  EXPECT_EQ(at.server.Start(), FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED);
  EXPECT_EQ(at.server.GetRPCException().m_lErrorCode, 14);  // UNAVAILABLE
  ASSERT_FALSE(at.logger.lines.empty());
  EXPECT_EQ(at.logger.lines.back().logID, FW_LOG_RPC_SERVER_NOT_LISTENING);
  EXPECT_EQ(at.logger.lines.back().level, LOG_LEVEL_ERR);
  EXPECT_EQ(at.logger.lines.back().text,
            "CRPCServer::RPCServerListenThreadFunc():ERR\tRPC Server not Listening\tER_CODE: 0x0000000e\t "
            "ER_MSG: UNAVAILABLE\t");
  // A Stop after the failed Start finds nothing listening and still returns 0.
  EXPECT_EQ(at.server.Stop(), 0);
}

TEST(CRPCServerTest, ServiceCreatedAndReleasedThroughTheStatics) {
  EchoService service;
  SettingsFolder settings;
  CRPCServer* server = NULL;
  testing::internal::CaptureStdout();
  // The settings file has not been written yet, so initialising fails, and the caller's pointer
  // stays null instead of naming a half-made server.
  EXPECT_EQ(CRPCServer::InitializeRPCService(&server, NULL, &service, settings.Path()),
            FW_ERR_RPC_SERVER_EXCEPTION_IN_RPC_CONFIG_FILE);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(server, nullptr);

  settings.WriteEnabled(rpctest::FreeLoopbackPort());
  ASSERT_EQ(CRPCServer::InitializeRPCService(&server, NULL, &service, settings.Path()), 0);
  ASSERT_NE(server, nullptr);
  CRPCServer* same = server;
  // Already made: left as it is, no file read.
  EXPECT_EQ(CRPCServer::InitializeRPCService(&server, NULL, &service, "/nonexistent/file"), 0);
  EXPECT_EQ(server, same);
  EXPECT_EQ(CRPCServer::ReleaseRPCService(&server), 0);
  EXPECT_EQ(server, nullptr);
  // The pointer is null by now, and releasing once more is harmless and returns 0.
  EXPECT_EQ(CRPCServer::ReleaseRPCService(&server), 0);
}

// Neither Stop nor Release is called here. The service is declared outside the block, so it
// outlives the server that uses it.
TEST(CRPCServerTest, DestroyedWhileListening) {
  EchoService service;
  SettingsFolder settings;
  const std::string port = rpctest::FreeLoopbackPort();
  settings.WriteEnabled(port);
  {
    CRPCServer server(NULL, &service);
    ASSERT_EQ(server.Initialize(settings.Path()), 0);
    ASSERT_EQ(server.Start(), 0);
    EXPECT_EQ(rpctest::Say(ChannelTo(port), "bye"), "bye");
  }  // the destructor ends listening and joins the thread
  EXPECT_EQ(rpctest::Say(ChannelTo(port), "gone"), "status 14");
}

TEST(CRPCServerTest, LogsEachStepToTheApplicationsLogger) {
  LoggedServer at;
  at.settings.WriteEnabled(at.port);
  ASSERT_EQ(at.server.Initialize(at.settings.Path()), 0);
  ASSERT_EQ(at.server.Start(), 0);
  ASSERT_EQ(at.server.Stop(), 0);
  ASSERT_EQ(at.server.Release(), 0);
  // The caller's lines in order; the listen thread's IN and OUT come after
  // Start's IN and before Stop's OUT.
  std::vector<unsigned long> ids = at.logger.IDs();
  // The position of an ID's first line, or the length of the list if it is absent. A missing
  // LISTEN_OUT would thus come after STOP_OUT and fail the check.
  const auto place = [&](unsigned long id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  EXPECT_LT(place(FW_LOG_RPC_SERVER_START_IN), place(FW_LOG_RPC_SERVER_LISTEN_IN));
  EXPECT_LT(place(FW_LOG_RPC_SERVER_LISTEN_IN), place(FW_LOG_RPC_SERVER_LISTEN_OUT));
  EXPECT_LT(place(FW_LOG_RPC_SERVER_LISTEN_OUT), place(FW_LOG_RPC_SERVER_STOP_OUT));
  // The listen thread's two lines may fall anywhere between the caller's, for example before or
  // after START_OUT. With them taken out, the caller's own lines have one fixed order and can be
  // compared as a whole.
  ids.erase(std::remove_if(ids.begin(), ids.end(),
                           [](unsigned long id) {
                             return id == FW_LOG_RPC_SERVER_LISTEN_IN || id == FW_LOG_RPC_SERVER_LISTEN_OUT;
                           }),
            ids.end());
  const std::vector<unsigned long> expected = {
      FW_LOG_RPC_SERVER_INITIALIZE_IN, FW_LOG_RPC_SERVER_INITIALIZE_INFO, FW_LOG_RPC_SERVER_INITIALIZE_OUT,
      FW_LOG_RPC_SERVER_START_IN,      FW_LOG_RPC_SERVER_START_OUT,       FW_LOG_RPC_SERVER_STOP_IN,
      FW_LOG_RPC_SERVER_STOP_OUT,      FW_LOG_RPC_SERVER_RELEASE_IN,      FW_LOG_RPC_SERVER_RELEASE_OUT};
  EXPECT_EQ(ids, expected);
  // Index 1 is reliable: Initialize logs its lines before Start, so none from the listen thread
  // can come in between.
  EXPECT_EQ(at.logger.lines[1].text,
            "CRPCServer::Initialize():INFO \t PORT: " + at.port + "\t MAX_SIM_REQ_HANDLE: 8\t");
  EXPECT_EQ(at.logger.lines[1].level, LOG_LEVEL_INFO);
}

TEST(CRPCServerTest, LogsTheRuntimeErrorWithItsText) {
  LoggedServer at;
  // A fixed port will do, because the protocol is refused before any binding: the status is 3, not
  // 14.
  at.settings.WriteEnabled("4711", "ncacn_np");
  EXPECT_EQ(at.server.Initialize(at.settings.Path()), FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED);
  // The error is the third and last line; it stands where a successful Initialize logs its OUT.
  ASSERT_EQ(at.logger.lines.size(), 3u);
  EXPECT_EQ(at.logger.lines[2].logID, FW_LOG_RPC_SERVER_NOT_CREATED);
  EXPECT_EQ(at.logger.lines[2].level, LOG_LEVEL_ERR);
  EXPECT_EQ(at.logger.lines[2].text,
            "CRPCServer::Initialize():ERR\tRPC Server not Created\t ER_CODE: 0x00000003\t ER_MSG: INVALID_ARGUMENT\t"
            "PORT: 4711\t MAX_SIM_REQ_HANDLE: 8\t");
}

}  // namespace
