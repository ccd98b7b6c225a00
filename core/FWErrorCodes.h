/*
 * Expands one table of rows into named long constants and leaves the table itself available, so
 * that another source can expand the same rows into name entries. A caller passes the name of a
 * macro, and each row invokes it with a constant and its number. The rows carry no separators, so
 * that macro must supply its own: a semicolon for declarations, a comma for list entries. The
 * numbers are written out in full and not counted from row position, so moving or inserting a row
 * changes no code; index 4 under 0xFFF0B000, for example, has no row.
 */
#pragma once

// Error codes of the framework library: 0 for success, otherwise
// 0xF0000000 + (project << 20) + (class << 12) + index, project 0xFF.
//
// One row per constant, X(NAME, value): the table declares the constants
// below and is the list of names CKvCoreErrorDefinition registers, so a
// constant and its registered name cannot drift apart. Keep the rows in
// registration order.
#define ORBELIN_FW_ERROR_CODES(X)                                                                    \
  X(FW_ERR_SUCCESS, 0)                                                                               \
  X(FW_ERROR_BASE, 0xF0000000)                                                                       \
  X(FW_ERROR_PROJECT_ORBELIN_BASE, 0xFFF00000)                                                       \
  X(FW_ERROR_CLASS_APPLICATION_STATE_BASE, 0xFFF01000)                                               \
  X(FW_ERR_APP_STATE_INITIALIZE, 0xFFF01001)                                                         \
  X(FW_ERR_APP_STATE_START, 0xFFF01002)                                                              \
  X(FW_ERR_APP_STATE_OPEN, 0xFFF01003)                                                               \
  X(FW_ERR_APP_STATE_CLOSE, 0xFFF01004)                                                              \
  X(FW_ERR_APP_STATE_STOP, 0xFFF01005)                                                               \
  X(FW_ERR_APP_STATE_MSG_PROC_STARTED, 0xFFF01006)                                                   \
  X(FW_ERR_APP_STATE_MSG_PROC_STOPPED, 0xFFF01007)                                                   \
  X(FW_ERR_APP_STATE_MANAGED_OBJ_OPENED, 0xFFF01008)                                                 \
  X(FW_ERR_APP_STATE_MANAGED_OBJ_CLOSED, 0xFFF01009)                                                 \
  X(FW_ERR_APP_STATE_APP_STARTED, 0xFFF0100A)                                                        \
  X(FW_ERROR_CLASS_LOG_CONFIGURATION_STATE_BASE, 0xFFF02000)                                         \
  X(FW_ERR_LOG_CONFIG_TOO_MANY_QUOTATION, 0xFFF02001)                                                \
  X(FW_ERR_LOG_CONFIG_TOO_MANY_DELIMITERS, 0xFFF02002)                                               \
  X(FW_ERR_LOG_CONFIG_NOT_ENOUGH_MEMORY, 0xFFF02003)                                                 \
  X(FW_ERR_LOG_CONFIG_ITEM_ALREADY_EXIST, 0xFFF02004)                                                \
  X(FW_ERROR_CLASS_LOGGER_BASE, 0xFFF03000)                                                          \
  X(FW_ERR_LOGGER_NOT_OPENED_WRITING, 0xFFF03001)                                                    \
  X(FW_ERR_LOGGER_START_NULL_MSG_PROC_OBJECT, 0xFFF03002)                                            \
  X(FW_ERR_LOGGER_NULL_LOGGER_FILE, 0xFFF03003)                                                      \
  X(FW_ERR_LOGGER_LOG_MSG_NULL_MSG_PROC_OBJECT, 0xFFF03004)                                          \
  X(FW_ERR_LOGGER_RESOURCE_NOT_FOUND, 0xFFF03005)                                                    \
  X(FW_ERR_LOGGER_NULL_LOGGER_MESSAGE_DATA_OBJECT, 0xFFF03006)                                       \
  X(FW_ERR_LOGGER_LOG_BUFFER_NOT_CREATED, 0xFFF03007)                                                \
  X(FW_ERR_LOGGER_LOG_FOLDER_NOT_CREATED, 0xFFF03008)                                                \
  X(FW_ERR_LOGGER_LOG_BUFFER_NOT_ALLOCATED, 0xFFF03009)                                              \
  X(FW_ERROR_CLASS_MESSAGE_BASE, 0xFFF04000)                                                         \
  X(FW_ERR_MSG_EXECUTE_NULL_MSG_HANDLER_OBJECT, 0xFFF04001)                                          \
  X(FW_ERROR_CLASS_MESSAGE_PROCESSOR_BASE, 0xFFF05000)                                               \
  X(FW_ERR_MSG_PROC_RESOURCE_NOT_FOUND, 0xFFF05001)                                                  \
  X(FW_ERR_MSG_PROC_NULL_MSG_OBJECT, 0xFFF05002)                                                     \
  X(FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED, 0xFFF05003)                                               \
  X(FW_ERROR_CLASS_QUEUE_CLASS_BASE, 0xFFF06000)                                                     \
  X(FW_ERR_Q_CLASS_NOT_ENOUGH_MEMORY, 0xFFF06001)                                                    \
  X(FW_ERR_Q_CLASS_Q_IS_EMPTY, 0xFFF06002)                                                           \
  X(FW_ERR_Q_CLASS_ITEM_NOT_FOUND, 0xFFF06003)                                                       \
  X(FW_ERR_Q_CLASS_NULL_Q_ITEM_OBJECT, 0xFFF06004)                                                   \
  X(FW_ERR_Q_CLASS_INVALID_Q_INDEX, 0xFFF06005)                                                      \
  X(FW_ERROR_CLASS_REGISTRATION_BASE, 0xFFF07000)                                                    \
  X(FW_ERR_REGISTRATION_NULL_MSG_HANDLER, 0xFFF07001)                                                \
  X(FW_ERR_REGISTRATION_MSG_HANDLER_NOT_FOUND, 0xFFF07002)                                           \
  X(FW_ERROR_CLASS_TIMER_PROCESSOR_BASE, 0xFFF08000)                                                 \
  X(FW_ERR_TIMER_PROC_PROCESSOR_NOT_CREATED, 0xFFF08001)                                             \
  X(FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_CREATED, 0xFFF08002)                                       \
  X(FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND, 0xFFF08003)                                         \
  X(FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_INSERTED, 0xFFF08004)                                      \
  X(FW_ERROR_CLASS_CONFIGURATION_BASE, 0xFFF09000)                                                   \
  X(FW_ERR_CONFIGURATION_FILE_NOT_OPEN, 0xFFF09001)                                                  \
  X(FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING, 0xFFF09002)                                      \
  X(FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED, 0xFFF09003)                                        \
  X(FW_ERROR_CLASS_PROCESSOR_CONTAINER_CONFIG_BASE, 0xFFF0A000)                                      \
  X(FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_CREATED, 0xFFF0A001)                                         \
  X(FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND, 0xFFF0A002)                                           \
  X(FW_ERR_PROCESSOR_TYPE_NOT_FOUND, 0xFFF0A003)                                                     \
  X(FW_ERROR_CLASS_RPC_SERVER_BASE, 0xFFF0B000)                                                      \
  X(FW_ERR_RPC_SERVER_EXCEPTION_IN_RPC_CONFIG_FILE, 0xFFF0B001)                                      \
  X(FW_ERR_RPC_SERVER_LISTENER_THREAD_NOT_CREATED, 0xFFF0B002)                                       \
  X(FW_ERR_RPC_CONFIG_FILE_NOT_OPEN, 0xFFF0B003)                                                     \
  X(FW_ERR_RPC_SERVER_RPC_PROTOCOL_NOT_SETTED, 0xFFF0B005)                                           \
  X(FW_ERR_RPC_SERVER_NOT_REGISTERED, 0xFFF0B006)                                                    \
  X(FW_ERR_RPC_SERVER_UNABLE_TO_STOP_LISTENING, 0xFFF0B007)                                          \
  X(FW_ERR_RPC_EXCEPTION_OCCURRED, 0xFFF0B008)                                                       \
  X(FW_ERR_RPC_SERVER_NOT_UNREGISTERED, 0xFFF0B009)                                                  \
  X(FW_ERROR_CLASS_RPC_CLIENT_BASE, 0xFFF0C000)                                                      \
  X(FW_ERR_RPC_STRING_BINDING_COMPOSITION_ERROR, 0xFFF0C001)                                         \
  X(FW_ERR_RPC_STRING_BINDING_ERROR, 0xFFF0C002)                                                     \
  X(FW_ERR_RPC_SERVER_NOT_LISTENING, 0xFFF0C003)                                                     \
  X(FW_ERR_RPC_STRING_FREE_ERROR, 0xFFF0C004)                                                        \
  X(FW_ERR_RPC_CLIENT_OBJECT_NOT_CREATED, 0xFFF0C005)                                                \
  X(FW_ERR_RPC_SERVER_OBJECT_NOT_CREATED, 0xFFF0C006)                                                \
  X(FW_ERR_RPC_SYSTEM_API_EXCEPTION_OCCURRED, 0xFFF0C007)                                            \
  X(FW_ERR_RPC_APPLICATION_API_EXCEPTION_OCCURRED, 0xFFF0C008)                                       \
  X(FW_ERROR_CLASS_CKvSocket_NOTIFIER_BASE, 0xFFF0D000)                                              \
  X(FW_ERR_KVSOCKET_INVALID_SOCKET, 0xFFF0D001)                                                      \
  X(FW_ERR_KVSOCKET_INSUFFICIENT_RECV_DATA_BUFFER_SIZE, 0xFFF0D002)                                  \
  X(FW_ERR_KVSOCKET_EXCEPTION, 0xFFF0D003)

namespace CoreFW {

// Turns one row into a definition, its semicolon included. constexpr at namespace scope has
// internal linkage, so several sources can include this header without duplicate symbols, and the
// constants can serve as case labels. They must stay variables and not become #define names:
// FW_DEFINITION_TABLE_ROW hands the name through a second macro before it is turned into text, so
// a macro name would be replaced by its number and registered as that. The helper is undefined
// right after the table, which keeps it out of the files that include this one.
#define ORBELIN_DECLARE_CONSTANT(name, value) constexpr long name = value;
// Needs no semicolon, since each row brings one. A repeated name fails to compile here, but a
// repeated number does not, so check that a new value is unused. With class 0x0B and index 5 the
// sum is 0xF0000000 + 0x0FF00000 + 0xB000 + 5 = 0xFFF0B005; clearing the low 12 bits gives back
// the class base, 0xFFF0B000. Where long has 64 bits the codes are positive: 0xFFF01001 is
// 4293922817. Passed through a 32-bit int it typically returns as -1044479 and no longer equals
// its constant, so keep codes in a long and do not test for failure with "< 0".
ORBELIN_FW_ERROR_CODES(ORBELIN_DECLARE_CONSTANT)
#undef ORBELIN_DECLARE_CONSTANT

}  // namespace CoreFW
