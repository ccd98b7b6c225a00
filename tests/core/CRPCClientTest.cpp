// The RPC client on gRPC: binding, the listening check, the handle for stubs.
#include <gtest/gtest.h>

#include <string>

#include "AApplication.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "net/CRPCClient.h"
#include "net/CRPCServer.h"
#include "support/RPCTestSupport.h"
#include "support/RecordingLogger.h"
#include "support/TestApplication.h"

namespace {

using namespace CoreFW;
using rpctest::EchoService;
using rpctest::LoggingApplication;
using rpctest::SettingsFolder;

// A server on a free loopback port, initialised; started on request.
class ServerFixture : public ::testing::Test {
 protected:
  // The settings file must exist before Initialize reads it. Initialize already takes the port,
  // while Start is left to each test, so that a test can also meet a server that is bound but not
  // serving.
  void SetUp() override {
    m_port = rpctest::FreeLoopbackPort();
    m_settings.WriteEnabled(m_port);
    ASSERT_EQ(m_server.Initialize(m_settings.Path()), 0);
  }
  // Runs after tests that never started the server or have stopped it already, so it relies on
  // Stop doing no harm in either state.
  void TearDown() override { m_server.Stop(); }

  // Declared before m_server, which keeps working with this object: members are destroyed in
  // reverse order, so the server goes first.
  EchoService m_service;
  SettingsFolder m_settings;
  std::string m_port;
  CRPCServer m_server{NULL, &m_service};
};

TEST_F(ServerFixture, BindsToAServingServerAndHandsOutTheChannel) {
  ASSERT_EQ(m_server.Start(), 0);
  CRPCClient client(NULL);
  // Before a successful Connect the string is null, not empty, so callers must test the pointer
  // before using it as text.
  EXPECT_EQ(client.GetRPCServerConnectionString(), nullptr);
  ASSERT_EQ(client.Connect("127.0.0.1", m_port, "ncacn_ip_tcp"), 0);
  EXPECT_STREQ(client.GetRPCServerConnectionString(), ("127.0.0.1:" + m_port).c_str());
  ASSERT_TRUE(client.GetRPCServerHandle());
  // A real call shows that the handle leads to this server; a handle that is merely set would not
  // prove it.
  EXPECT_EQ(rpctest::Say(client.GetRPCServerHandle(), "via client"), "via client");
  // Bound: a second Connect changes nothing.
  EXPECT_EQ(client.Connect("192.0.2.1", "1", "other"), 0);
  // Still the first address: the second Connect returned 0 before storing or checking its
  // arguments. On an unbound client the protocol "other" would have been refused.
  EXPECT_EQ(client.GetRPCServerIPAddress(), "127.0.0.1");
  EXPECT_EQ(client.Close(), 0);
  EXPECT_FALSE(client.GetRPCServerHandle());
  EXPECT_EQ(client.GetRPCServerConnectionString(), nullptr);
  EXPECT_EQ(client.GetRPCServerPort(), m_port);  // texts stay after Close
}

// SetUp has bound the port, so the client gets an answer, but one that says the server is not
// serving yet: status 9. The stopped server in the next test gives 14. Both come back as the same
// framework error, so only the kept exception tells them apart.
TEST_F(ServerFixture, ServerNotStartedIsReachableButNotListening) {
  CRPCClient client(NULL);
  EXPECT_EQ(client.Connect("127.0.0.1", m_port, "ncacn_ip_tcp"), FW_ERR_RPC_SERVER_NOT_LISTENING);
  EXPECT_EQ(client.GetRPCException().m_lErrorCode, 9);  // FAILED_PRECONDITION
  EXPECT_EQ(client.GetRPCException().m_strErrorMessage, "FAILED_PRECONDITION");
  // A failed check leaves the client unbound, just as before Connect: no handle and no connection
  // string.
  EXPECT_FALSE(client.GetRPCServerHandle());
  EXPECT_EQ(client.GetRPCServerConnectionString(), nullptr);
}

TEST_F(ServerFixture, StoppedServerIsUnreachable) {
  ASSERT_EQ(m_server.Start(), 0);
  ASSERT_EQ(m_server.Stop(), 0);
  CRPCClient client(NULL);
  EXPECT_EQ(client.Connect("127.0.0.1", m_port, "ncacn_ip_tcp"), FW_ERR_RPC_SERVER_NOT_LISTENING);
  EXPECT_EQ(client.GetRPCException().m_lErrorCode, 14);  // UNAVAILABLE
  EXPECT_FALSE(client.GetRPCServerHandle());
}

// One set of Connect arguments, in the order in which Connect takes them.
struct ComposeCase {
  const char* name;
  const char* address;
  const char* port;
  const char* protocol;
};

// Each row spoils one argument and keeps the other two valid, so a refusal can only come from that
// one. 65536 is one above the largest TCP port, 65535; port 0 is refused as well.
const ComposeCase kCompose[] = {
    {"other protocol", "127.0.0.1", "4000", "ncacn_np"},
    {"empty address", "", "4000", "ncacn_ip_tcp"},
    {"port not a number", "127.0.0.1", "http", "ncacn_ip_tcp"},
    {"port out of range", "127.0.0.1", "65536", "ncacn_ip_tcp"},
    {"port zero", "127.0.0.1", "0", "ncacn_ip_tcp"},
};

// No server runs here, yet the status is 3 and not 14: the arguments are checked before any
// attempt to reach the address.
TEST(CRPCClientTest, BindingsThatCannotBeComposed) {
  for (const ComposeCase& c : kCompose) {
    SCOPED_TRACE(c.name);
    // A new client for each row, so that no status kept from an earlier row can satisfy the
    // checks.
    CRPCClient client(NULL);
    EXPECT_EQ(client.Connect(c.address, c.port, c.protocol), FW_ERR_RPC_STRING_BINDING_COMPOSITION_ERROR);
    EXPECT_EQ(client.GetRPCException().m_lErrorCode, 3);  // INVALID_ARGUMENT
    EXPECT_FALSE(client.GetRPCServerHandle());
    EXPECT_EQ(client.GetRPCServerConnectionString(), nullptr);
  }
}

// The static takes the address of the caller's pointer. With a null pointer it makes the client
// itself, and on failure it sets the pointer back to null.
TEST(CRPCClientTest, FailedConnectToServiceLeavesNoClient) {
  const std::string port = rpctest::FreeLoopbackPort();  // no one listens there
  CRPCClient* client = NULL;
  EXPECT_EQ(CRPCClient::ConnectToRPCService(&client, NULL, "127.0.0.1", port), FW_ERR_RPC_SERVER_NOT_LISTENING);
  EXPECT_EQ(client, nullptr);
  // The client must come from new, because the failing call deletes it; deleting it here again
  // would be a double delete.
  client = new CRPCClient(NULL);  // a client passed in is deleted too
  EXPECT_EQ(CRPCClient::ConnectToRPCService(&client, NULL, "127.0.0.1", port), FW_ERR_RPC_SERVER_NOT_LISTENING);
  EXPECT_EQ(client, nullptr);
  // Releasing through a null pointer is allowed and reports 0, so a caller may release after a
  // failed connect without testing first.
  EXPECT_EQ(CRPCClient::ReleaseRPCService(&client), 0);
}

TEST_F(ServerFixture, ConnectToServiceAndRelease) {
  ASSERT_EQ(m_server.Start(), 0);
  CRPCClient* client = NULL;
  ASSERT_EQ(CRPCClient::ConnectToRPCService(&client, NULL, "127.0.0.1", m_port), 0);
  ASSERT_NE(client, nullptr);
  // No protocol was passed, so this is the one the static uses by default.
  EXPECT_EQ(client->GetRPCConnectionType(), "ncacn_ip_tcp");
  EXPECT_EQ(rpctest::Say(client->GetRPCServerHandle(), "x"), "x");
  EXPECT_EQ(CRPCClient::ReleaseRPCService(&client), 0);
  EXPECT_EQ(client, nullptr);
}

// Close may come without any Connect and may be repeated; both times it returns 0.
TEST(CRPCClientTest, CloseOnAnUnboundClient) {
  CRPCClient client(NULL);
  EXPECT_EQ(client.Close(), 0);
  EXPECT_EQ(client.Close(), 0);
}

TEST(CRPCClientTest, FailedListeningCheckIsLoggedAndKept) {
  RecordingLogger logger;
  LoggingApplication application(&logger);
  const std::string port = rpctest::FreeLoopbackPort();
  {
    // This client lives in its own block, so that the lines it logs up to its destruction are
    // dropped by the clear below and only the second client's Connect is counted.
    CRPCClient client(&application);
    EXPECT_EQ(client.Connect("127.0.0.1", port, "ncacn_ip_tcp"), FW_ERR_RPC_SERVER_NOT_LISTENING);
    EXPECT_EQ(client.GetRPCException().m_strErrorMessage, "UNAVAILABLE");
  }
  CRPCClient client(&application);
  logger.lines.clear();
  client.Connect("127.0.0.1", port, "ncacn_ip_tcp");
  // Four lines: Connect's IN, its error, then IN and OUT of the Close it calls. A failed Connect
  // writes no OUT line of its own. The check is an ASSERT because the lines are indexed next.
  ASSERT_EQ(logger.lines.size(), 4u);
  EXPECT_EQ(logger.lines[0].text, "CRPCClient::Connect():IN\t RPC_SERVER_IP: 127.0.0.1\t RPC_PORT : " + port + "\t");
  EXPECT_EQ(logger.lines[1].logID, FW_LOG_RPC_CLIENT_NOT_CONNECTED);
  EXPECT_EQ(logger.lines[1].level, LOG_LEVEL_ERR);
  // The status is printed as eight hex digits: UNAVAILABLE is 14, hence 0x0000000e.
  EXPECT_EQ(logger.lines[1].text,
            "CRPCClient::Connect():ERR\tNot Connected To RPC Server\tER_CODE: 0x0000000e\t "
            "ER_MSG: UNAVAILABLE\tRPC_SERVER_IP: 127.0.0.1\t RPC_PORT : " +
                port + "\t");
  EXPECT_EQ(logger.lines[2].logID, FW_LOG_RPC_CLIENT_CLOSE_IN);  // the failed check closes the client
  EXPECT_EQ(logger.lines[3].logID, FW_LOG_RPC_CLIENT_CLOSE_OUT);
}

}  // namespace
