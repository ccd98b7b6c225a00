// The RPC server's settings file and the runtime's error texts.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "CBaseException.h"
#include "net/CRPCException.h"
#include "net/CRPCServerConfiguration.h"

namespace {

using namespace CoreFW;

// Gives each test a folder of its own. The settings file exists only once the test calls Write, so
// a test can also work without one.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, since mkdtemp replaces the six X's in place. The result is copied into
    // m_folder because the array ends with this method.
    char folder[] = "/tmp/rpc-settings-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_folder = folder;
  }
  void TearDown() override {
    // The file goes first, as rmdir removes only an empty folder. In tests that wrote no file this
    // remove fails, which does not matter.
    std::remove(Path().c_str());
    rmdir(m_folder.c_str());
  }
  std::string Path() const { return m_folder + "/RPCServer.cfg"; }
  // Replaces the whole file, so no line of an earlier Write stays behind. Binary mode keeps the
  // \r\n of the CRLF test as given, and the stream's destructor flushes and closes the file before
  // the caller goes on to Load.
  void Write(const std::string& text) {
    std::ofstream file(Path(), std::ios::binary | std::ios::trunc);
    file << text;
  }

  std::string m_folder;
};

TEST_F(SettingsFile, DefaultsBeforeAnyLoad) {
  CRPCServerConfiguration configuration;
  // Without loaded settings the server counts as disabled.
  EXPECT_FALSE(configuration.IsEnable());
  EXPECT_EQ(configuration.GetRPCServerPort(), "");
  EXPECT_EQ(configuration.GetConnectionType(), "");
  EXPECT_EQ(configuration.GetMinNoOfCallThreads(), 0u);
  EXPECT_EQ(configuration.GetMaxSimulRequestToHandle(), 0u);
}

// Blanks around key and value and the \r at the line end are dropped: the third line yields "1"
// and so true. The $ line, the empty line and the unknown key set nothing and raise no error.
// Lines with and without \r may be mixed.
TEST_F(SettingsFile, ReadsEveryKeyWithCommentsBlanksAndCRLF) {
  Write(
      "$ RPC server settings\r\n"
      "\r\n"
      "   gb_RPC_SERVER_ENABLED ,  1  \r\n"
      "gul_RPC_SERVER_TCPIP_PORT,50123\r\n"
      "gstr_RPC_SERVER_CONNECTION_TYPE, ncacn_ip_tcp\n"
      "gui_MIN_NUMBER_CALL_THREADS,2\n"
      "gui_MAX_SIMUL_REQUEST_TO_HANDLE,16\n"
      "some_other_key,5\n");
  CRPCServerConfiguration configuration;
  EXPECT_EQ(configuration.Load(Path()), 0);
  EXPECT_TRUE(configuration.IsEnable());
  EXPECT_EQ(configuration.GetRPCServerPort(), "50123");
  EXPECT_EQ(configuration.GetConnectionType(), "ncacn_ip_tcp");
  EXPECT_EQ(configuration.GetMinNoOfCallThreads(), 2u);
  EXPECT_EQ(configuration.GetMaxSimulRequestToHandle(), 16u);
}

// A settings text and what Load makes of it. Keys the text leaves out are expected at their
// defaults: false, an empty port and 0.
struct LineCase {
  const char* name;
  const char* text;
  bool enabled;
  const char* port;
  unsigned int maxRequests;
};

// A key matches as a prefix of the line, and the value starts after the first comma only, so " 1,2
// " becomes "1,2". Without a comma the whole line is the value, which reads as the number 0 and so
// as disabled. Counts are read as signed, clamped to the int range, then kept unsigned: -4 becomes
// 4294967296 - 4 = 4294967292, and the hugely negative one stops at -2147483648, kept as
// 2147483648.
const LineCase kLines[] = {
    {"prefix match sets the key", "gb_RPC_SERVER_ENABLED_NOW,1\n", true, "", 0},
    {"key without comma reads the line as value", "gb_RPC_SERVER_ENABLED\n", false, "", 0},
    {"zero disables", "gb_RPC_SERVER_ENABLED,0\n", false, "", 0},
    {"further commas stay in the value", "gul_RPC_SERVER_TCPIP_PORT, 1,2 \n", false, "1,2", 0},
    {"later line wins", "gul_RPC_SERVER_TCPIP_PORT,1\ngul_RPC_SERVER_TCPIP_PORT,2\n", false, "2", 0},
    {"huge count is clamped", "gui_MAX_SIMUL_REQUEST_TO_HANDLE,99999999999999999999\n", false, "", 2147483647u},
    // As atoi gives it, kept unsigned: far beyond what a server takes.
    {"negative count wraps", "gui_MAX_SIMUL_REQUEST_TO_HANDLE,-4\n", false, "", 4294967292u},
    {"hugely negative count is clamped, then wraps", "gui_MAX_SIMUL_REQUEST_TO_HANDLE,-99999999999999999999\n", false,
     "", 2147483648u},
    {"not a number reads as 0", "gui_MAX_SIMUL_REQUEST_TO_HANDLE,many\n", false, "", 0},
};

TEST_F(SettingsFile, LineRules) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.name);
    Write(c.text);
    // A new object for each row, because Load keeps the values of keys the file does not hold and
    // an earlier row would show through.
    CRPCServerConfiguration configuration;
    EXPECT_EQ(configuration.Load(Path()), 0);
    EXPECT_EQ(configuration.IsEnable(), c.enabled);
    EXPECT_EQ(configuration.GetRPCServerPort(), c.port);
    EXPECT_EQ(configuration.GetMaxSimulRequestToHandle(), c.maxRequests);
  }
}

// -1 is kept as 4294967295 and Load still returns 0. The loader does not judge ranges; the server
// refuses such a minimum later, in its Initialize.
TEST_F(SettingsFile, NegativeMinimumWrapsLikeTheMaximum) {
  Write("gui_MIN_NUMBER_CALL_THREADS, -1\n");
  CRPCServerConfiguration configuration;
  EXPECT_EQ(configuration.Load(Path()), 0);
  EXPECT_EQ(configuration.GetMinNoOfCallThreads(), 4294967295u);
}

// Load merges into the object. The second file lacks the enabled key, so true stays from the
// first, while the port changes from 4000 to 4001. Removing a key from the file therefore does not
// reset it in an object already loaded.
TEST_F(SettingsFile, SecondLoadOverwritesOnlyTheKeysItHolds) {
  Write("gb_RPC_SERVER_ENABLED,1\ngul_RPC_SERVER_TCPIP_PORT,4000\n");
  CRPCServerConfiguration configuration;
  configuration.Load(Path());
  Write("gul_RPC_SERVER_TCPIP_PORT,4001\n");
  configuration.Load(Path());
  EXPECT_TRUE(configuration.IsEnable());
  EXPECT_EQ(configuration.GetRPCServerPort(), "4001");
}

// Load throws a pointer, so the handler must catch CBaseException* and owns the object: it reads
// the message first and deletes it afterwards.
TEST_F(SettingsFile, MissingFileThrowsItsMessage) {
  CRPCServerConfiguration configuration;
  const std::string path = m_folder + "/absent.cfg";
  try {
    configuration.Load(path);
    FAIL() << "no exception";
  } catch (CBaseException* exception) {
    EXPECT_EQ(exception->GetExceptionMessage(), "file " + path + " could not open");
    EXPECT_EQ(exception->GetExceptionID(), 0);
    delete exception;
  }
}

TEST(CRPCExceptionTest, TextsOfStatusCodes) {
  // GetRPCError is given no length, so the caller's buffer must have this size.
  char buffer[CRPCException::RPC_ERROR_BUFFER_SIZE];
  CRPCException::GetRPCError(14, buffer);
  EXPECT_STREQ(buffer, "UNAVAILABLE");
  CRPCException::GetRPCError(0, buffer);
  EXPECT_STREQ(buffer, "OK");
  // Values outside gRPC's status codes, which run from 0 to 16; 17 is the first one past the end.
  // They give an empty text, not an error.
  for (long unknown : {-1L, 17L, 1715L, 0x7FFFFFFFL}) {
    // Filled with x first, so that the empty text must have been written by the call and cannot be
    // a leftover.
    std::memset(buffer, 'x', sizeof(buffer));
    CRPCException::GetRPCError(unknown, buffer);
    EXPECT_STREQ(buffer, "") << unknown;
  }
  CRPCException::GetRPCError(3, NULL);  // nothing to fill, nothing written

  // The member form stores the code together with its text. Reset empties the text, whereas
  // looking up code 0 would give "OK".
  CRPCException exception;
  exception.GetRPCException(4);
  EXPECT_EQ(exception.m_lErrorCode, 4);
  EXPECT_EQ(exception.m_strErrorMessage, "DEADLINE_EXCEEDED");
  exception.ResetRPCException();
  EXPECT_EQ(exception.m_lErrorCode, 0);
  EXPECT_EQ(exception.m_strErrorMessage, "");
}

}  // namespace
