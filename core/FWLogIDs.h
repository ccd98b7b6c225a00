/*
 * Turns one macro list of names and numbers into compile-time constants in namespace CoreFW. The
 * list applies whatever two-argument macro it is given to each row; a helper for this is defined
 * at the end, used once and removed. The list macro itself stays defined, so including code can
 * run it again with another helper, such as FW_DEFINITION_TABLE_ROW, to get rows of code and name.
 * Notes between the rows must be block comments: the backslashes join all rows into one line, and
 * a line comment would swallow everything after it.
 */
#pragma once

// Log IDs of the framework library: 0xFF000000 + (class << 16) + index, one
// class byte per logging class (listed in the table). Every line a class logs
// carries its ID; a log configuration file chooses lines by it, so the values
// never change.
//
// One row per constant, X(NAME, value), named after the line the ID logs, in
// the order of the values; a gap is an ID no longer logged. ID 0 is the ID of
// lines that have none of their own (a logger's complaint about an ID missing
// from its log configuration is logged under it and never complains itself).
#define ORBELIN_FW_LOG_IDS(X)                                             \
  X(FW_LOG_ID_NONE, 0)                                                    \
  /* 0xFF01...: CRegistration */                                          \
  X(FW_LOG_REGISTRATION_NO_MEMORY, 0xFF010001)                            \
  X(FW_LOG_REGISTRATION_NULL_HANDLER, 0xFF010002)                         \
  X(FW_LOG_REGISTRATION_UNREGISTER_NOT_FOUND, 0xFF010003)                 \
  X(FW_LOG_REGISTRATION_RESOURCE_NOT_FOUND, 0xFF010004)                   \
  /* 0xFF02...: CPoolCoreInformation, one line per pool */                \
  X(FW_LOG_POOL_SIZES_END, 0xFF020000)                                    \
  X(FW_LOG_POOL_SIZE_CMessage, 0xFF020001)                                \
  X(FW_LOG_POOL_SIZE_CMessageData, 0xFF020002)                            \
  X(FW_LOG_POOL_SIZE_CLoggerMessageData, 0xFF020003)                      \
  X(FW_LOG_POOL_SIZE_CMessageProcessor, 0xFF020004)                       \
  X(FW_LOG_POOL_SIZE_CLongTypeData, 0xFF020005)                           \
  X(FW_LOG_POOL_SIZE_CTimerDataItem, 0xFF020006)                          \
  X(FW_LOG_POOL_SIZE_CDateTimeTypeData, 0xFF020007)                       \
  X(FW_LOG_POOL_SIZE_CUnsignedLongTypeData, 0xFF020008)                   \
  X(FW_LOG_POOL_SIZE_CLogger, 0xFF020009)                                 \
  X(FW_LOG_POOL_SIZE_CKvSocketData, 0xFF02000A)                           \
  /* 0xFF03...: CMessageProcessor */                                      \
  X(FW_LOG_MSG_PROC_THREAD_NOT_CREATED, 0xFF030001)                       \
  X(FW_LOG_MSG_PROC_NULL_MESSAGE, 0xFF030002)                             \
  X(FW_LOG_MSG_PROC_EXECUTE_THREW_TEXT, 0xFF030003)                       \
  X(FW_LOG_MSG_PROC_EXECUTE_THREW_UNKNOWN, 0xFF030004)                    \
  X(FW_LOG_MSG_PROC_RELEASE_THREW_TEXT, 0xFF030005)                       \
  X(FW_LOG_MSG_PROC_RELEASE_THREW_UNKNOWN, 0xFF030006)                    \
  X(FW_LOG_MSG_PROC_STARTED, 0xFF030007)                                  \
  X(FW_LOG_MSG_PROC_STOP, 0xFF030008)                                     \
  X(FW_LOG_MSG_PROC_UNKNOWN_MESSAGE, 0xFF030009)                          \
  /* 0xFF04...: AApplicationState: a command the current state refuses */ \
  X(FW_LOG_APP_STATE_INVALID_INITIALIZE, 0xFF040001)                      \
  X(FW_LOG_APP_STATE_INVALID_START, 0xFF040002)                           \
  X(FW_LOG_APP_STATE_INVALID_OPEN, 0xFF040003)                            \
  X(FW_LOG_APP_STATE_INVALID_CLOSE, 0xFF040004)                           \
  X(FW_LOG_APP_STATE_INVALID_STOP, 0xFF040005)                            \
  X(FW_LOG_APP_STATE_INVALID_MSG_PROC_STARTED, 0xFF040006)                \
  X(FW_LOG_APP_STATE_INVALID_MSG_PROC_STOPPED, 0xFF040007)                \
  X(FW_LOG_APP_STATE_INVALID_MANAGED_OBJ_OPENED, 0xFF040008)              \
  X(FW_LOG_APP_STATE_INVALID_MANAGED_OBJ_CLOSED, 0xFF040009)              \
  X(FW_LOG_APP_STATE_INVALID_APP_STARTED, 0xFF04000A)                     \
  /* 0xFF05...: AApplication: traces of the lifecycle steps */            \
  X(FW_LOG_APP_STOP, 0xFF050001)                                          \
  X(FW_LOG_APP_CLOSE, 0xFF050002)                                         \
  X(FW_LOG_APP_CREATE_MANAGED_OBJECTS, 0xFF050004)                        \
  X(FW_LOG_APP_MAKE_RUNNING, 0xFF050005)                                  \
  X(FW_LOG_APP_INITIALIZE_MANAGED_OBJECTS, 0xFF050006)                    \
  X(FW_LOG_APP_OPEN_MANAGED_OBJECTS, 0xFF050007)                          \
  X(FW_LOG_APP_PRIM_START, 0xFF050008)                                    \
  X(FW_LOG_APP_PRIM_OPEN, 0xFF050009)                                     \
  X(FW_LOG_APP_PRIM_ON_MSG_PROC_STARTED, 0xFF05000A)                      \
  X(FW_LOG_APP_PRIM_ON_MSG_PROC_STOPPED, 0xFF05000B)                      \
  X(FW_LOG_APP_PRIM_ON_MANAGED_OBJ_OPENED, 0xFF05000C)                    \
  X(FW_LOG_APP_PRIM_ON_MANAGED_OBJ_CLOSED, 0xFF05000D)                    \
  X(FW_LOG_APP_UNKNOWN_MESSAGE, 0xFF05000E)                               \
  X(FW_LOG_APP_HANDLE_MESSAGE, 0xFF05000F)                                \
  X(FW_LOG_APP_ON_CLOSE, 0xFF050010)                                      \
  X(FW_LOG_APP_ON_OPENED, 0xFF050011)                                     \
  X(FW_LOG_APP_OPEN, 0xFF050012)                                          \
  X(FW_LOG_APP_ON_MSG_PROC_STARTED, 0xFF050013)                           \
  X(FW_LOG_APP_ON_MSG_PROC_STARTING, 0xFF050014)                          \
  X(FW_LOG_APP_ON_MSG_PROC_STOPPED, 0xFF050015)                           \
  X(FW_LOG_APP_ON_MSG_PROC_STOPPING, 0xFF050016)                          \
  /* 0xFF06...: CTimerProcessor */                                        \
  X(FW_LOG_TIMER_PROC_THREAD_NOT_CREATED, 0xFF060001)                     \
  X(FW_LOG_TIMER_PROC_NULL_TIMER_DATA, 0xFF060002)                        \
  X(FW_LOG_TIMER_PROC_EVENT_NOT_POSTED, 0xFF060003)                       \
  X(FW_LOG_TIMER_PROC_SET_TIMER_NOT_POSITIVE, 0xFF060004)                 \
  X(FW_LOG_TIMER_PROC_SET_TIMER_ITEM_NOT_CREATED, 0xFF060005)             \
  X(FW_LOG_TIMER_PROC_SET_TIMER_IN, 0xFF060006)                           \
  X(FW_LOG_TIMER_PROC_SET_TIMER_OUT, 0xFF060007)                          \
  X(FW_LOG_TIMER_PROC_KILL_TIMER_WITHOUT_SYNC_IN, 0xFF060008)             \
  X(FW_LOG_TIMER_PROC_KILL_TIMER_WITHOUT_SYNC_OUT, 0xFF060009)            \
  X(FW_LOG_TIMER_PROC_NULL_TIMER_HANDLER, 0xFF06000A)                     \
  X(FW_LOG_TIMER_PROC_POSTING_EVENT, 0xFF06000B)                          \
  X(FW_LOG_TIMER_PROC_POSTED_EVENT, 0xFF06000C)                           \
  X(FW_LOG_TIMER_PROC_KILL_TIMER_ALL_IN, 0xFF06000D)                      \
  X(FW_LOG_TIMER_PROC_KILL_TIMER_ALL_OUT, 0xFF06000E)                     \
  X(FW_LOG_TIMER_PROC_KILL_TIMER_IN, 0xFF06000F)                          \
  X(FW_LOG_TIMER_PROC_KILL_TIMER_OUT, 0xFF060010)                         \
  X(FW_LOG_TIMER_PROC_SET_TIMER_ITEM_NOT_INSERTED, 0xFF060011)            \
  X(FW_LOG_TIMER_PROC_WAITING_FOR_EVENT, 0xFF060012)                      \
  X(FW_LOG_TIMER_PROC_USAGE_TIMER, 0xFF060013)                            \
  X(FW_LOG_TIMER_PROC_USAGE, 0xFF060014)                                  \
  /* 0xFF07...: CPoolObject<T>::ReleasePooledObjects */                   \
  X(FW_LOG_POOL_RELEASE_POOLED_OBJECTS_IN, 0xFF070006)                    \
  X(FW_LOG_POOL_RELEASE_POOLED_OBJECTS_OUT, 0xFF070007)                   \
  /* 0xFF08...: CProcessorContainer */                                    \
  X(FW_LOG_PROC_CONTAINER_PROCESSOR_TYPE, 0xFF080001)                     \
  X(FW_LOG_PROC_CONTAINER_PROCESSOR_TYPE_END, 0xFF080002)                 \
  /* 0xFF09...: CProcessorContainerItem */                                \
  X(FW_LOG_PROC_CONTAINER_ITEM_USAGE, 0xFF090001)                         \
  /* 0xFF0A...: CRPCServer */                                             \
  X(FW_LOG_RPC_SERVER_INITIALIZE_IN, 0xFF0A0001)                          \
  X(FW_LOG_RPC_SERVER_CONFIG_EXCEPTION, 0xFF0A0002)                       \
  X(FW_LOG_RPC_SERVER_NOT_ENABLED, 0xFF0A0003)                            \
  X(FW_LOG_RPC_SERVER_NOT_CREATED, 0xFF0A0004)                            \
  X(FW_LOG_RPC_SERVER_NOT_REGISTERED, 0xFF0A0005)                         \
  X(FW_LOG_RPC_SERVER_INITIALIZE_OUT, 0xFF0A0007)                         \
  X(FW_LOG_RPC_SERVER_STOP_IN, 0xFF0A0008)                                \
  X(FW_LOG_RPC_SERVER_LISTENING_NOT_STOPPED, 0xFF0A0009)                  \
  X(FW_LOG_RPC_SERVER_STOP_EXCEPTION, 0xFF0A000A)                         \
  X(FW_LOG_RPC_SERVER_STOP_OUT, 0xFF0A000B)                               \
  X(FW_LOG_RPC_SERVER_START_IN, 0xFF0A000C)                               \
  X(FW_LOG_RPC_SERVER_LISTEN_THREAD_NOT_CREATED, 0xFF0A000D)              \
  X(FW_LOG_RPC_SERVER_START_OUT, 0xFF0A000E)                              \
  X(FW_LOG_RPC_SERVER_LISTEN_IN, 0xFF0A000F)                              \
  X(FW_LOG_RPC_SERVER_NOT_LISTENING, 0xFF0A0010)                          \
  X(FW_LOG_RPC_SERVER_LISTEN_EXCEPTION, 0xFF0A0011)                       \
  X(FW_LOG_RPC_SERVER_LISTEN_OUT, 0xFF0A0012)                             \
  X(FW_LOG_RPC_SERVER_RELEASE_IN, 0xFF0A0013)                             \
  X(FW_LOG_RPC_SERVER_INTERFACE_NOT_UNREGISTERED, 0xFF0A0014)             \
  X(FW_LOG_RPC_SERVER_RELEASE_EXCEPTION, 0xFF0A0015)                      \
  X(FW_LOG_RPC_SERVER_RELEASE_OUT, 0xFF0A0016)                            \
  X(FW_LOG_RPC_SERVER_INITIALIZE_INFO, 0xFF0A0017)                        \
  X(FW_LOG_RPC_SERVER_SERVICE_IN, 0xFF0A0018)                             \
  X(FW_LOG_RPC_SERVER_SERVICE_NOT_CREATED, 0xFF0A0019)                    \
  X(FW_LOG_RPC_SERVER_SERVICE_NOT_INITIALIZED, 0xFF0A001A)                \
  X(FW_LOG_RPC_SERVER_SERVICE_OUT, 0xFF0A001B)                            \
  X(FW_LOG_RPC_SERVER_RELEASE_SERVICE_IN, 0xFF0A001C)                     \
  X(FW_LOG_RPC_SERVER_RELEASE_SERVICE_OUT, 0xFF0A001D)                    \
  /* 0xFF0B...: CRPCClient */                                             \
  X(FW_LOG_RPC_CLIENT_CONNECT_IN, 0xFF0B0001)                             \
  X(FW_LOG_RPC_CLIENT_BINDING_NOT_COMPOSED, 0xFF0B0002)                   \
  X(FW_LOG_RPC_CLIENT_NO_BINDING_HANDLE, 0xFF0B0003)                      \
  X(FW_LOG_RPC_CLIENT_NOT_CONNECTED, 0xFF0B0004)                          \
  X(FW_LOG_RPC_CLIENT_CONNECT_EXCEPTION, 0xFF0B0005)                      \
  X(FW_LOG_RPC_CLIENT_CONNECT_OUT, 0xFF0B0006)                            \
  X(FW_LOG_RPC_CLIENT_CLOSE_IN, 0xFF0B0007)                               \
  X(FW_LOG_RPC_CLIENT_CLOSE_EXCEPTION, 0xFF0B000A)                        \
  X(FW_LOG_RPC_CLIENT_CLOSE_OUT, 0xFF0B000B)                              \
  X(FW_LOG_RPC_CLIENT_SERVICE_IN, 0xFF0B000C)                             \
  X(FW_LOG_RPC_CLIENT_SERVICE_NOT_CREATED, 0xFF0B000D)                    \
  X(FW_LOG_RPC_CLIENT_SERVICE_OUT, 0xFF0B000E)                            \
  X(FW_LOG_RPC_CLIENT_RELEASE_SERVICE_IN, 0xFF0B000F)                     \
  X(FW_LOG_RPC_CLIENT_RELEASE_SERVICE_OUT, 0xFF0B0010)

namespace CoreFW {

// Supplies the semicolon itself, because the list puts no separator between its rows. The row for
// FW_LOG_RPC_SERVER_NOT_LISTENING, for example, becomes a constexpr unsigned long equal to
// 0xFF0A0010: 0xFF000000 plus class 0x0A shifted left by 16 plus index 0x10, or 4278845456. The
// type has to be unsigned or wider than 32 bits, as each ID except 0 has its top bit set and would
// not fit a signed 32-bit number. Being constexpr at namespace scope, the constants have internal
// linkage, so several sources can include them without a clash at link time.
#define ORBELIN_DECLARE_LOG_ID(name, value) constexpr unsigned long name = value;
// A name used twice in the list stops the build here as a redefinition, but a value used twice
// compiles without complaint, so unique values have to be kept by hand. Indexes count in
// hexadecimal: 0xFF050009 is followed by 0xFF05000A, and 0xFF05000F by 0xFF050010. An index has 16
// bits; one above 0xFFFF would carry into the class byte. A new line of a class takes an index
// after its last row, not a gap such as 0xFF0A0006, since a configuration file may still choose
// lines by the old number.
ORBELIN_FW_LOG_IDS(ORBELIN_DECLARE_LOG_ID)
#undef ORBELIN_DECLARE_LOG_ID

}  // namespace CoreFW
