// The RPC server on gRPC: settings, binding, listening, stopping, restarting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "AApplication.h"
#include "FWErrorCodes.h"
#include "net/CRPCClient.h"
#include "net/CRPCServer.h"
#include "support/RPCTestSupport.h"
#include "support/RecordingLogger.h"
#include "support/TestApplication.h"

namespace {

using namespace CoreFW;
using rpctest::EchoService;
using rpctest::SettingsFolder;

std::shared_ptr<grpc::Channel> ChannelTo(const std::string& port) {
  return grpc::CreateChannel("127.0.0.1:" + port, grpc::InsecureChannelCredentials());
}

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
  EXPECT_EQ(server.GetRPCException().m_lErrorCode, 0);
  EXPECT_EQ(rpctest::Say(ChannelTo(port), "gone"), "status 14");  // UNAVAILABLE
  EXPECT_EQ(server.Release(), 0);
}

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

TEST(CRPCServerTest, StopWaitsForACallInProgress) {
  EchoService service;
  SettingsFolder settings;
  const std::string port = rpctest::FreeLoopbackPort();
  settings.WriteEnabled(port);
  CRPCServer server(NULL, &service);
  ASSERT_EQ(server.Initialize(settings.Path()), 0);
  ASSERT_EQ(server.Start(), 0);
  auto channel = ChannelTo(port);
  ASSERT_EQ(rpctest::Say(channel, "warm"), "warm");
  std::future<std::string> slow = std::async(std::launch::async, [&] { return rpctest::Say(channel, "slow", 300); });
  ASSERT_TRUE(service.WaitForCalls(2));
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_EQ(slow.get(), "slow");
}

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

struct InitializeCase {
  const char* name;
  const char* protocol;  // NULL: no settings file at all
  bool withService;
  bool portInUse;
  long code;
  long status;
};

const InitializeCase kInitialize[] = {
    {"missing file", NULL, true, false, FW_ERR_RPC_SERVER_EXCEPTION_IN_RPC_CONFIG_FILE, 0},
    {"other protocol", "ncacn_np", true, false, FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED, 3},
    {"no service", "ncacn_ip_tcp", false, false, FW_ERR_RPC_SERVER_NOT_REGISTERED, 3},
    {"port in use", "ncacn_ip_tcp", true, true, FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED, 14},
};

TEST(CRPCServerTest, InitializeFailures) {
  for (const InitializeCase& c : kInitialize) {
    SCOPED_TRACE(c.name);
    EchoService service;
    EchoService other;
    SettingsFolder settings;
    const std::string port = rpctest::FreeLoopbackPort();
    CRPCServer holder(NULL, &other);
    if (c.protocol != NULL) settings.WriteEnabled(port, c.protocol);
    if (c.portInUse) {
      ASSERT_EQ(holder.Initialize(settings.Path()), 0);
    }
    CRPCServer server(NULL, c.withService ? &service : NULL);
    testing::internal::CaptureStdout();
    EXPECT_EQ(server.Initialize(settings.Path()), c.code);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(server.GetRPCException().m_lErrorCode, c.status);
    if (c.protocol == NULL) {
      EXPECT_EQ(printed, "\r\nfile " + settings.Path() + " could not open\r\n");
    }
  }
}

TEST(CRPCServerTest, ServiceCreatedAndReleasedThroughTheStatics) {
  EchoService service;
  SettingsFolder settings;
  CRPCServer* server = NULL;
  testing::internal::CaptureStdout();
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
  EXPECT_EQ(CRPCServer::ReleaseRPCService(&server), 0);
}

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

// An application that only carries the logger the server logs to.
class LoggingApplication : public TestApplication {
 public:
  explicit LoggingApplication(ALogger* logger) : TestApplication("RPCTestApp") { SetLogger(logger); }
};

TEST(CRPCServerTest, LogsEachStepToTheApplicationsLogger) {
  RecordingLogger logger;
  LoggingApplication application(&logger);
  EchoService service;
  SettingsFolder settings;
  const std::string port = rpctest::FreeLoopbackPort();
  settings.WriteEnabled(port);
  CRPCServer server(&application, &service);
  ASSERT_EQ(server.Initialize(settings.Path()), 0);
  ASSERT_EQ(server.Start(), 0);
  ASSERT_EQ(server.Stop(), 0);
  ASSERT_EQ(server.Release(), 0);
  // The caller's lines in order; the listen thread's IN and OUT come after
  // Start's IN and before Stop's OUT.
  std::vector<unsigned long> ids = logger.IDs();
  const auto at = [&](unsigned long id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  EXPECT_LT(at(0xFF0A000C), at(0xFF0A000F));
  EXPECT_LT(at(0xFF0A000F), at(0xFF0A0012));
  EXPECT_LT(at(0xFF0A0012), at(0xFF0A000B));
  ids.erase(
      std::remove_if(ids.begin(), ids.end(), [](unsigned long id) { return id == 0xFF0A000F || id == 0xFF0A0012; }),
      ids.end());
  const std::vector<unsigned long> expected = {0xFF0A0001, 0xFF0A0017, 0xFF0A0007, 0xFF0A000C, 0xFF0A000E,
                                               0xFF0A0008, 0xFF0A000B, 0xFF0A0013, 0xFF0A0016};
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(logger.lines[1].text, "CRPCServer::Initialize():INFO \t PORT: " + port + "\t MAX_SIM_REQ_HANDLE: 8\t");
  EXPECT_EQ(logger.lines[1].level, LOG_LEVEL_INFO);
}

TEST(CRPCServerTest, LogsTheRuntimeErrorWithItsText) {
  RecordingLogger logger;
  LoggingApplication application(&logger);
  EchoService service;
  SettingsFolder settings;
  settings.WriteEnabled("4711", "ncacn_np");
  CRPCServer server(&application, &service);
  EXPECT_EQ(server.Initialize(settings.Path()), FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED);
  ASSERT_EQ(logger.lines.size(), 3u);
  EXPECT_EQ(logger.lines[2].logID, 0xFF0A0004u);
  EXPECT_EQ(logger.lines[2].level, LOG_LEVEL_ERR);
  EXPECT_EQ(logger.lines[2].text,
            "CRPCServer::Initialize():ERR\tRPC Server not Created\t ER_CODE: 0x00000003\t ER_MSG: INVALID_ARGUMENT\t"
            "PORT: 4711\t MAX_SIM_REQ_HANDLE: 8\t");
}

}  // namespace
