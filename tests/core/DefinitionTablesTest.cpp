// The error-code and message-ID schemes and the two process-wide name tables.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CKvCoreErrorDefinition.h"
#include "CKvCoreMessageDefinition.h"
#include "FWErrorCodes.h"
#include "FWMessageIDs.h"
#include "support/NumberSchemes.h"

namespace {

using namespace CoreFW;

// The framework's codes of project 0xFF, in the order they are registered.
const ErrorRow kErrorRows[] = {
    ERROR_ROW(FW_ERROR_PROJECT_ORBELIN_BASE, 0x0, 0),
    ERROR_ROW(FW_ERROR_CLASS_APPLICATION_STATE_BASE, 0x1, 0),
    ERROR_ROW(FW_ERR_APP_STATE_INITIALIZE, 0x1, 1),
    ERROR_ROW(FW_ERR_APP_STATE_START, 0x1, 2),
    ERROR_ROW(FW_ERR_APP_STATE_OPEN, 0x1, 3),
    ERROR_ROW(FW_ERR_APP_STATE_CLOSE, 0x1, 4),
    ERROR_ROW(FW_ERR_APP_STATE_STOP, 0x1, 5),
    ERROR_ROW(FW_ERR_APP_STATE_MSG_PROC_STARTED, 0x1, 6),
    ERROR_ROW(FW_ERR_APP_STATE_MSG_PROC_STOPPED, 0x1, 7),
    ERROR_ROW(FW_ERR_APP_STATE_MANAGED_OBJ_OPENED, 0x1, 8),
    ERROR_ROW(FW_ERR_APP_STATE_MANAGED_OBJ_CLOSED, 0x1, 9),
    ERROR_ROW(FW_ERR_APP_STATE_APP_STARTED, 0x1, 10),
    ERROR_ROW(FW_ERROR_CLASS_LOG_CONFIGURATION_STATE_BASE, 0x2, 0),
    ERROR_ROW(FW_ERR_LOG_CONFIG_TOO_MANY_QUOTATION, 0x2, 1),
    ERROR_ROW(FW_ERR_LOG_CONFIG_TOO_MANY_DELIMITERS, 0x2, 2),
    ERROR_ROW(FW_ERR_LOG_CONFIG_NOT_ENOUGH_MEMORY, 0x2, 3),
    ERROR_ROW(FW_ERR_LOG_CONFIG_ITEM_ALREADY_EXIST, 0x2, 4),
    ERROR_ROW(FW_ERROR_CLASS_LOGGER_BASE, 0x3, 0),
    ERROR_ROW(FW_ERR_LOGGER_NOT_OPENED_WRITING, 0x3, 1),
    ERROR_ROW(FW_ERR_LOGGER_START_NULL_MSG_PROC_OBJECT, 0x3, 2),
    ERROR_ROW(FW_ERR_LOGGER_NULL_LOGGER_FILE, 0x3, 3),
    ERROR_ROW(FW_ERR_LOGGER_LOG_MSG_NULL_MSG_PROC_OBJECT, 0x3, 4),
    ERROR_ROW(FW_ERR_LOGGER_RESOURCE_NOT_FOUND, 0x3, 5),
    ERROR_ROW(FW_ERR_LOGGER_NULL_LOGGER_MESSAGE_DATA_OBJECT, 0x3, 6),
    ERROR_ROW(FW_ERR_LOGGER_LOG_BUFFER_NOT_CREATED, 0x3, 7),
    ERROR_ROW(FW_ERR_LOGGER_LOG_FOLDER_NOT_CREATED, 0x3, 8),
    ERROR_ROW(FW_ERR_LOGGER_LOG_BUFFER_NOT_ALLOCATED, 0x3, 9),
    ERROR_ROW(FW_ERROR_CLASS_MESSAGE_BASE, 0x4, 0),
    ERROR_ROW(FW_ERR_MSG_EXECUTE_NULL_MSG_HANDLER_OBJECT, 0x4, 1),
    ERROR_ROW(FW_ERROR_CLASS_MESSAGE_PROCESSOR_BASE, 0x5, 0),
    ERROR_ROW(FW_ERR_MSG_PROC_RESOURCE_NOT_FOUND, 0x5, 1),
    ERROR_ROW(FW_ERR_MSG_PROC_NULL_MSG_OBJECT, 0x5, 2),
    ERROR_ROW(FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED, 0x5, 3),
    ERROR_ROW(FW_ERROR_CLASS_QUEUE_CLASS_BASE, 0x6, 0),
    ERROR_ROW(FW_ERR_Q_CLASS_NOT_ENOUGH_MEMORY, 0x6, 1),
    ERROR_ROW(FW_ERR_Q_CLASS_Q_IS_EMPTY, 0x6, 2),
    ERROR_ROW(FW_ERR_Q_CLASS_ITEM_NOT_FOUND, 0x6, 3),
    ERROR_ROW(FW_ERR_Q_CLASS_NULL_Q_ITEM_OBJECT, 0x6, 4),
    ERROR_ROW(FW_ERR_Q_CLASS_INVALID_Q_INDEX, 0x6, 5),
    ERROR_ROW(FW_ERROR_CLASS_REGISTRATION_BASE, 0x7, 0),
    ERROR_ROW(FW_ERR_REGISTRATION_NULL_MSG_HANDLER, 0x7, 1),
    ERROR_ROW(FW_ERR_REGISTRATION_MSG_HANDLER_NOT_FOUND, 0x7, 2),
    ERROR_ROW(FW_ERROR_CLASS_TIMER_PROCESSOR_BASE, 0x8, 0),
    ERROR_ROW(FW_ERR_TIMER_PROC_PROCESSOR_NOT_CREATED, 0x8, 1),
    ERROR_ROW(FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_CREATED, 0x8, 2),
    ERROR_ROW(FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND, 0x8, 3),
    ERROR_ROW(FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_INSERTED, 0x8, 4),
    ERROR_ROW(FW_ERROR_CLASS_CONFIGURATION_BASE, 0x9, 0),
    ERROR_ROW(FW_ERR_CONFIGURATION_FILE_NOT_OPEN, 0x9, 1),
    ERROR_ROW(FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING, 0x9, 2),
    ERROR_ROW(FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED, 0x9, 3),
    ERROR_ROW(FW_ERROR_CLASS_PROCESSOR_CONTAINER_CONFIG_BASE, 0xA, 0),
    ERROR_ROW(FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_CREATED, 0xA, 1),
    ERROR_ROW(FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND, 0xA, 2),
    ERROR_ROW(FW_ERR_PROCESSOR_TYPE_NOT_FOUND, 0xA, 3),
    ERROR_ROW(FW_ERROR_CLASS_RPC_SERVER_BASE, 0xB, 0),
    ERROR_ROW(FW_ERR_RPC_SERVER_EXCEPTION_IN_RPC_CONFIG_FILE, 0xB, 1),
    ERROR_ROW(FW_ERR_RPC_SERVER_LISTENER_THREAD_NOT_CREATED, 0xB, 2),
    ERROR_ROW(FW_ERR_RPC_CONFIG_FILE_NOT_OPEN, 0xB, 3),
    ERROR_ROW(FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED, 0xB, 5),
    ERROR_ROW(FW_ERR_RPC_SERVER_NOT_REGISTERED, 0xB, 6),
    ERROR_ROW(FW_ERR_RPC_SERVER_UNABLE_TO_STOP_LISTENING, 0xB, 7),
    ERROR_ROW(FW_ERR_RPC_EXCEPTION_OCCURRED, 0xB, 8),
    ERROR_ROW(FW_ERR_RPC_SERVER_NOT_UNREGISTERED, 0xB, 9),
    ERROR_ROW(FW_ERROR_CLASS_RPC_CLIENT_BASE, 0xC, 0),
    ERROR_ROW(FW_ERR_RPC_STRING_BINDING_COMPOSITION_ERROR, 0xC, 1),
    ERROR_ROW(FW_ERR_RPC_STRING_BINDING_ERROR, 0xC, 2),
    ERROR_ROW(FW_ERR_RPC_SERVER_NOT_LISTENING, 0xC, 3),
    ERROR_ROW(FW_ERR_RPC_STRING_FREE_ERROR, 0xC, 4),
    ERROR_ROW(FW_ERR_RPC_CLIENT_OBJECT_NOT_CREATED, 0xC, 5),
    ERROR_ROW(FW_ERR_RPC_SERVER_OBJECT_NOT_CREATED, 0xC, 6),
    ERROR_ROW(FW_ERR_RPC_SYSTEM_API_EXCEPTION_OCCURRED, 0xC, 7),
    ERROR_ROW(FW_ERR_RPC_APPLICATION_API_EXCEPTION_OCCURRED, 0xC, 8),
    ERROR_ROW(FW_ERROR_CLASS_CKvSocket_NOTIFIER_BASE, 0xD, 0),
    ERROR_ROW(FW_ERR_KVSOCKET_INVALID_SOCKET, 0xD, 1),
    ERROR_ROW(FW_ERR_KVSOCKET_INSUFFICIENT_RECV_DATA_BUFFER_SIZE, 0xD, 2),
    ERROR_ROW(FW_ERR_KVSOCKET_EXCEPTION, 0xD, 3),
};

// Breaks a message ID down into the parts it is built from, so a test can build it again and
// compare. Indexes are counted separately for each class and type: class 1 has a command, an event
// and a notification with index 1, told apart by the type.
struct MessageRow {
  long id;
  const char* name;
  long type;
  long project;
  long cls;
  long index;
};

// Every message ID but the three bare type bases. The generic failure and
// exception IDs sit at types 4 to 7 with no project.
#define MESSAGE_ROW(constant, type, project, cls, index) \
  MessageRow { constant, #constant, type, project, cls, index }
// The macro takes the value and the name from the same token, so a row's name cannot differ from
// its constant: the row for CMD_LOGGER_LOG_ENTRY carries that very text and says type 1, project
// 0xFF, class 2, index 3. The order of the rows does not matter to the tests.
const MessageRow kMessageRows[] = {
    MESSAGE_ROW(MESSAGE_BASE, 0, 0x0, 0, 0),
    MESSAGE_ROW(EVENT_FAILURE, 4, 0x0, 0, 0),
    MESSAGE_ROW(NOTIFY_FAILURE, 5, 0x0, 0, 0),
    MESSAGE_ROW(EVENT_EXCEPTION, 6, 0x0, 0, 0),
    MESSAGE_ROW(NOTIFY_EXCEPTION, 7, 0x0, 0, 0),
    MESSAGE_ROW(PROJECT_ORBELIN_MESSAGE_BASE, 0, 0xFF, 0, 0),
    MESSAGE_ROW(MESSAGE_PROCESSOR_BASE, 0, 0xFF, 1, 0),
    MESSAGE_ROW(MESSAGE_PROCESSOR_COMMAND_BASE, 1, 0xFF, 1, 0),
    MESSAGE_ROW(MESSAGE_PROCESSOR_EVENT_BASE, 2, 0xFF, 1, 0),
    MESSAGE_ROW(MESSAGE_PROCESSOR_NOTIFY_BASE, 3, 0xFF, 1, 0),
    MESSAGE_ROW(CMD_MESSAGE_PROCESSOR_STOP, 1, 0xFF, 1, 1),
    MESSAGE_ROW(EVENT_MESSAGE_PROCESSOR_STARTED, 2, 0xFF, 1, 1),
    MESSAGE_ROW(NOTIFY_MESSAGE_PROCESSOR_STARTED, 3, 0xFF, 1, 1),
    MESSAGE_ROW(NOTIFY_MESSAGE_PROCESSOR_STOPPED, 3, 0xFF, 1, 2),
    MESSAGE_ROW(LOGGER_MESSAGE_BASE, 0, 0xFF, 2, 0),
    MESSAGE_ROW(LOGGER_COMMAND_BASE, 1, 0xFF, 2, 0),
    MESSAGE_ROW(LOGGER_EVENT_BASE, 2, 0xFF, 2, 0),
    MESSAGE_ROW(LOGGER_NOTIFY_BASE, 3, 0xFF, 2, 0),
    MESSAGE_ROW(CMD_LOGGER_START, 1, 0xFF, 2, 1),
    MESSAGE_ROW(CMD_LOGGER_STOP, 1, 0xFF, 2, 2),
    MESSAGE_ROW(CMD_LOGGER_LOG_ENTRY, 1, 0xFF, 2, 3),
    MESSAGE_ROW(EVENT_LOGGER_STARTED, 2, 0xFF, 2, 1),
    MESSAGE_ROW(NOTIFY_LOGGER_STARTED, 3, 0xFF, 2, 1),
    MESSAGE_ROW(NOTIFY_LOGGER_STOPPED, 3, 0xFF, 2, 2),
    MESSAGE_ROW(NOTIFY_LOGGER_LOGGED_ENTRY, 3, 0xFF, 2, 3),
    MESSAGE_ROW(MANAGED_OBJECT_MESSAGE_BASE, 0, 0xFF, 3, 0),
    MESSAGE_ROW(MANAGED_OBJECT_COMMAND_BASE, 1, 0xFF, 3, 0),
    MESSAGE_ROW(MANAGED_OBJECT_EVENT_BASE, 2, 0xFF, 3, 0),
    MESSAGE_ROW(MANAGED_OBJECT_NOTIFY_BASE, 3, 0xFF, 3, 0),
    MESSAGE_ROW(CMD_MANAGED_OBJECT_INITIALIZE, 1, 0xFF, 3, 1),
    MESSAGE_ROW(CMD_MANAGED_OBJECT_OPEN, 1, 0xFF, 3, 2),
    MESSAGE_ROW(CMD_MANAGED_OBJECT_CLOSE, 1, 0xFF, 3, 3),
    MESSAGE_ROW(EVENT_MANAGED_OBJECT_OPENED, 2, 0xFF, 3, 1),
    MESSAGE_ROW(EVENT_MANAGED_OBJECT_CLOSED, 2, 0xFF, 3, 2),
    MESSAGE_ROW(NOTIFY_MANAGED_OBJECT_INITIALIZED, 3, 0xFF, 3, 1),
    MESSAGE_ROW(NOTIFY_MANAGED_OBJECT_OPENED, 3, 0xFF, 3, 2),
    MESSAGE_ROW(NOTIFY_MANAGED_OBJECT_CLOSED, 3, 0xFF, 3, 3),
    MESSAGE_ROW(APPLICATION_MESSAGE_BASE, 0, 0xFF, 4, 0),
    MESSAGE_ROW(APPLICATION_COMMAND_BASE, 1, 0xFF, 4, 0),
    MESSAGE_ROW(APPLICATION_EVENT_BASE, 2, 0xFF, 4, 0),
    MESSAGE_ROW(APPLICATION_NOTIFY_BASE, 3, 0xFF, 4, 0),
    MESSAGE_ROW(EVENT_APPLICATION_STARTED, 2, 0xFF, 4, 1),
    MESSAGE_ROW(EVENT_APPLICATION_STOPPING, 2, 0xFF, 4, 2),
    MESSAGE_ROW(NOTIFY_APPLICATION_STARTED, 3, 0xFF, 4, 1),
    MESSAGE_ROW(NOTIFY_APPLICATION_STOPPING, 3, 0xFF, 4, 2),
    MESSAGE_ROW(TIMER_PROCESSOR_BASE, 0, 0xFF, 5, 0),
    MESSAGE_ROW(TIMER_PROCESSOR_COMMAND_BASE, 1, 0xFF, 5, 0),
    MESSAGE_ROW(TIMER_PROCESSOR_EVENT_BASE, 2, 0xFF, 5, 0),
    MESSAGE_ROW(TIMER_PROCESSOR_NOTIFY_BASE, 3, 0xFF, 5, 0),
    MESSAGE_ROW(EVENT_TIMER_PROCESSOR_TIME_ELAPSED, 2, 0xFF, 5, 1),
    MESSAGE_ROW(NOTIFY_TIMER_PROCESSOR_TIME_ELAPSED, 3, 0xFF, 5, 1),
    MESSAGE_ROW(NOTIFY_TIMER_PROCESSOR_STARTED, 3, 0xFF, 5, 2),
    MESSAGE_ROW(NOTIFY_TIMER_PROCESSOR_STOPPED, 3, 0xFF, 5, 3),
    MESSAGE_ROW(FW_SOCKET_BASE, 0, 0xFF, 6, 0),
    MESSAGE_ROW(FW_SOCKET_COMMAND_BASE, 1, 0xFF, 6, 0),
    MESSAGE_ROW(FW_SOCKET_EVENT_BASE, 2, 0xFF, 6, 0),
    MESSAGE_ROW(FW_SOCKET_NOTIFY_BASE, 3, 0xFF, 6, 0),
    MESSAGE_ROW(NOTIFY_SOCKET_NOTIFY_NONE, 3, 0xFF, 6, 1),
    MESSAGE_ROW(NOTIFY_SOCKET_NOTIFY_ACCEPT, 3, 0xFF, 6, 2),
    MESSAGE_ROW(NOTIFY_SOCKET_NOTIFY_CLOSE, 3, 0xFF, 6, 3),
    MESSAGE_ROW(NOTIFY_SOCKET_NOTIFY_CONNECTED, 3, 0xFF, 6, 4),
    MESSAGE_ROW(NOTIFY_SOCKET_NOTIFY_RECEIVED, 3, 0xFF, 6, 5),
    MESSAGE_ROW(NOTIFY_SOCKET_NOTIFY_ERROR, 3, 0xFF, 6, 6),
};
#undef MESSAGE_ROW

// Holds the IDs that are a bare type, without project, class or index, and so are worked out by a
// different formula from the other rows.
struct TypeBaseRow {
  long id;
  const char* name;
  long type;
};

const TypeBaseRow kTypeBaseRows[] = {
    {MESSAGE_TYPE_COMMAND_BASE, "MESSAGE_TYPE_COMMAND_BASE", 1},
    {MESSAGE_TYPE_EVENT_BASE, "MESSAGE_TYPE_EVENT_BASE", 2},
    {MESSAGE_TYPE_NOTIFY_BASE, "MESSAGE_TYPE_NOTIFY_BASE", 3},
};

TEST(CoreErrorCodesTest, ConstantsFollowTheScheme) {
  EXPECT_EQ(FW_ERR_SUCCESS, 0);
  // ErrorCode(0, 0, 0) is not 0: the base and FW_ERR_SUCCESS are two separate members of the set
  // below, and 79 could not be reached if they were equal.
  EXPECT_EQ(FW_ERROR_BASE, ErrorCode(0, 0, 0));
  std::set<long> codes{FW_ERR_SUCCESS, FW_ERROR_BASE};
  for (const ErrorRow& row : kErrorRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.code, ErrorCode(0xFF, row.cls, row.index));
    EXPECT_TRUE(codes.insert(row.code).second) << "code shared";
  }
  // The 77 rows and the two codes entered at the start. A new code needs a row above and a higher
  // number here and in ErrorTable::kCoreNames.
  EXPECT_EQ(codes.size(), 79u);
}

TEST(CoreMessageIDsTest, ConstantsFollowTheScheme) {
  std::set<long> ids;
  for (const TypeBaseRow& row : kTypeBaseRows) {
    SCOPED_TRACE(row.name);
    // The type stands above the lower 24 bits, so type 2 gives 0x2000000. MessageID() follows
    // another rule: for four zeros it yields MESSAGE_BASE, which equals FW_ERROR_BASE and is not
    // 0.
    EXPECT_EQ(row.id, row.type * 0x1000000L);
    EXPECT_TRUE(ids.insert(row.id).second) << "ID shared";
  }
  for (const MessageRow& row : kMessageRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.id, MessageID(row.type, row.project, row.cls, row.index));
    EXPECT_TRUE(ids.insert(row.id).second) << "ID shared";
  }
  // Made up of 3 type bases and 63 rows, each with a value of its own; MessageTable::kCoreNames
  // holds the same total.
  EXPECT_EQ(ids.size(), 66u);
}

// One face for both tables, so the shared behaviour is tested once for each.
struct ErrorTable : CKvCoreErrorDefinition {
  // The members are static because the map belongs to the class, and destroying an instance would
  // empty it.
  static void Set(long code, const std::string& name) { SetErrorMapString(code, name); }
  static const std::string& Get(long code) { return GetErrorMapString(code); }
  static void Release() { ReleaseCoreErrorDefinitionMap(); }
  static void RegisterCore() { SetCoreErrorDefinitionMap(); }
  // Reads the map itself, so call it when no other thread is using the table. Unlike Get(), it
  // adds nothing.
  static std::size_t Size() { return m_ErrorDefinitionMap.size(); }
  static constexpr std::size_t kCoreNames = 79;
  static constexpr long kCoreCode = FW_ERR_LOGGER_RESOURCE_NOT_FOUND;
  static constexpr const char* kCoreName = "FW_ERR_LOGGER_RESOURCE_NOT_FOUND";
};

// Offers the same names as ErrorTable, since the shared tests compile against either one; a member
// that such a test uses has to exist in both.
struct MessageTable : CKvCoreMessageDefinition {
  static void Set(long id, const std::string& name) { SetMessageMapString(id, name); }
  static const std::string& Get(long id) { return GetMessageMapString(id); }
  static void Release() { ReleaseCoreMessageDefinitionMap(); }
  static void RegisterCore() { SetCoreMessageDefinitionMap(); }
  static std::size_t Size() { return m_MessageDefinitionMap.size(); }
  static constexpr std::size_t kCoreNames = 66;
  static constexpr long kCoreCode = CMD_LOGGER_LOG_ENTRY;
  static constexpr const char* kCoreName = "CMD_LOGGER_LOG_ENTRY";
};

// Numbers that no table names.
constexpr long kUnknown = 0x12345678;
// The first of a run of 300 numbers that the concurrent test looks up, 0x0BADC0DE to 0x0BADC209;
// none of them may be registered.
constexpr long kOtherUnknown = 0x0BADC0DE;

class DefinitionTablesTest : public ::testing::Test {
 protected:
  // The tables outlive a single test, so each test starts from empty ones, whatever ran before,
  // and leaves none of its names behind. Both are released because a test may fill either.
  void SetUp() override { ReleaseBoth(); }
  void TearDown() override { ReleaseBoth(); }
  static void ReleaseBoth() {
    ErrorTable::Release();
    MessageTable::Release();
  }
};

TEST_F(DefinitionTablesTest, CoreRegistrationNamesEveryErrorCode) {
  ErrorTable::RegisterCore();
  // Checked before the lookups, because looking up an unnamed number, such as the gap at the end,
  // adds an entry.
  EXPECT_EQ(ErrorTable::Size(), ErrorTable::kCoreNames);  // no two names share a code
  EXPECT_EQ(ErrorTable::Get(FW_ERR_SUCCESS), "FW_ERR_SUCCESS");
  EXPECT_EQ(ErrorTable::Get(FW_ERROR_BASE), "FW_ERROR_BASE");
  for (const ErrorRow& row : kErrorRows) EXPECT_EQ(ErrorTable::Get(row.code), row.name);
  EXPECT_EQ(ErrorTable::Get(ErrorCode(0xFF, 0xB, 4)), "");  // the gap in the RPC server class
}

TEST_F(DefinitionTablesTest, CoreRegistrationNamesEveryMessageID) {
  MessageTable::RegisterCore();
  EXPECT_EQ(MessageTable::Size(), MessageTable::kCoreNames);  // no two names share an ID
  for (const TypeBaseRow& row : kTypeBaseRows) EXPECT_EQ(MessageTable::Get(row.id), row.name);
  for (const MessageRow& row : kMessageRows) EXPECT_EQ(MessageTable::Get(row.id), row.name);
}

TEST_F(DefinitionTablesTest, ErrorAndMessageNamesLiveInSeparateTables) {
  // The test needs a number used by both schemes; if the two bases ever differed, the lookups
  // below would prove nothing.
  ASSERT_EQ(MESSAGE_BASE, FW_ERROR_BASE);
  MessageTable::RegisterCore();
  EXPECT_EQ(ErrorTable::Get(FW_ERROR_BASE), "");
  // The lookup has just entered the number with an empty name, which a registration would leave as
  // it is. The release clears it so that the name can be set.
  ErrorTable::Release();
  ErrorTable::RegisterCore();
  EXPECT_EQ(ErrorTable::Get(FW_ERROR_BASE), "FW_ERROR_BASE");
  EXPECT_EQ(MessageTable::Get(MESSAGE_BASE), "MESSAGE_BASE");
  ErrorTable::Release();
  EXPECT_EQ(MessageTable::Get(MESSAGE_BASE), "MESSAGE_BASE");
}

// Each TYPED_TEST on this suite runs once for every type in Tables, with TypeParam standing for
// ErrorTable or MessageTable. The base class gives each run two empty tables.
template <typename Table>
class NameTableTest : public DefinitionTablesTest {};

using Tables = ::testing::Types<ErrorTable, MessageTable>;
TYPED_TEST_SUITE(NameTableTest, Tables);

TYPED_TEST(NameTableTest, FirstNameRegisteredStays) {
  TypeParam::Set(kUnknown, "FIRST");
  TypeParam::Set(kUnknown, "SECOND");
  EXPECT_EQ(TypeParam::Get(kUnknown), "FIRST");
  // The core's own registration leaves a name set before it alone.
  TypeParam::Set(TypeParam::kCoreCode, "EARLIER");
  TypeParam::RegisterCore();
  EXPECT_EQ(TypeParam::Get(TypeParam::kCoreCode), "EARLIER");
  // The entry for kCoreCode is one of the core's numbers, so only kUnknown comes on top: 80 for
  // errors, 67 for messages.
  EXPECT_EQ(TypeParam::Size(), TypeParam::kCoreNames + 1);
}

TYPED_TEST(NameTableTest, UnknownNumberIsEnteredEmptyAndStaysEmpty) {
  EXPECT_EQ(TypeParam::Get(kUnknown), "");
  // A lookup that finds nothing stores an empty name under the number; the second lookup finds
  // that entry and adds no other.
  EXPECT_EQ(TypeParam::Size(), 1u);
  EXPECT_EQ(TypeParam::Get(kUnknown), "");
  EXPECT_EQ(TypeParam::Size(), 1u);
  TypeParam::Set(kUnknown, "LATE");
  EXPECT_EQ(TypeParam::Get(kUnknown), "");
  // A core number looked up before registration stays empty too.
  EXPECT_EQ(TypeParam::Get(TypeParam::kCoreCode), "");
  // It follows that registration has to come before the first lookup: a number asked for too early
  // stays nameless until the table is released.
  TypeParam::RegisterCore();
  EXPECT_EQ(TypeParam::Get(TypeParam::kCoreCode), "");
}

TYPED_TEST(NameTableTest, ReturnedNameStaysValidWhileTheTableGrows) {
  TypeParam::RegisterCore();
  // The reference is held without copying the name. A container that moves its elements as it
  // grows would leave it dangling, so the address as well as the text is compared after 1000
  // insertions.
  const std::string& name = TypeParam::Get(TypeParam::kCoreCode);
  for (long n = 1; n <= 1000; ++n) TypeParam::Set(n, "FILLER");
  EXPECT_EQ(&TypeParam::Get(TypeParam::kCoreCode), &name);
  EXPECT_EQ(name, TypeParam::kCoreName);
}

TYPED_TEST(NameTableTest, ReleaseEmptiesTheTable) {
  TypeParam::RegisterCore();
  // A release clears names set by others too, not just those of the core.
  TypeParam::Set(kUnknown, "OTHER_LIBRARY");
  TypeParam::Release();
  EXPECT_EQ(TypeParam::Size(), 0u);
  EXPECT_EQ(TypeParam::Get(TypeParam::kCoreCode), "");
  EXPECT_EQ(TypeParam::Get(kUnknown), "");
  // Registration after a release starts afresh.
  TypeParam::Release();
  // The lookups above left empty names for both numbers; without the second release kCoreCode
  // would keep its empty one and this registration could not name it.
  TypeParam::RegisterCore();
  EXPECT_EQ(TypeParam::Get(TypeParam::kCoreCode), TypeParam::kCoreName);
}

TYPED_TEST(NameTableTest, DestroyingAnInstanceEmptiesTheTable) {
  TypeParam::RegisterCore();
  { TypeParam instance; }
  // The map is shared, but one instance going out of scope is enough to clear it; whoever creates
  // an instance has to keep it for as long as the names are needed.
  EXPECT_EQ(TypeParam::Size(), 0u);
}

// Lookups of known and unknown numbers and registrations from several threads
// at once; run under ThreadSanitizer as well.
TYPED_TEST(NameTableTest, ConcurrentLookupsAndRegistrationsAgree) {
  constexpr int kThreads = 8;
  constexpr long kRounds = 300;
  // Registered before the threads begin, as a lookup that came first would pin an empty name to
  // kCoreCode and the comparisons with kCoreName would fail.
  TypeParam::RegisterCore();
  std::mutex gateLock;
  std::condition_variable gate;
  // Guarded by gateLock. The gate holds the threads back until all have been created, so that
  // their rounds overlap and do not run one after another.
  bool open = false;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      {
        std::unique_lock<std::mutex> lock(gateLock);
        gate.wait(lock, [&] { return open; });
      }
      const std::string own = "THREAD_" + std::to_string(t);
      for (long i = 0; i < kRounds; ++i) {
        // Get() returns a reference, which is compared here while other threads insert, so entries
        // must neither move nor change once stored.
        if (TypeParam::Get(TypeParam::kCoreCode) != TypeParam::kCoreName) ++wrong;
        // The 300 numbers are the same for all threads: whichever asks first adds the empty entry,
        // and the others must find it without adding a second.
        if (!TypeParam::Get(kOtherUnknown + i).empty()) ++wrong;  // shared by all threads
        // A range for each thread: thread 0 uses 0x10000 to 0x1012B and thread 7 starts at
        // 0x80000. They stay apart while kRounds is at most 0x10000.
        const long mine = (t + 1) * 0x10000L + i;
        TypeParam::Set(mine, own);
        if (TypeParam::Get(mine) != own) ++wrong;
      }
    });
  }
  {
    // The flag is changed under the lock so that no waiting thread can miss it between its check
    // and its sleep.
    std::lock_guard<std::mutex> lock(gateLock);
    open = true;
  }
  gate.notify_all();
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  // Entries asked for by several threads must count once and none may be lost: 79 + 300 + 8 * 300
  // = 2779 for errors and 66 + 300 + 2400 = 2766 for messages.
  EXPECT_EQ(TypeParam::Size(), TypeParam::kCoreNames + kRounds + kThreads * kRounds);
}

}  // namespace
