/*
 * Declares the numbers that identify messages, from a row table that a second expansion can turn
 * into name entries. The top byte tells the kind of message, the next the project, then the class,
 * then the index within that class. The rows ending in BASE mark the start of a range, and the
 * three MESSAGE_TYPE rows are addends without the leading 0xF, not complete IDs. The failure and
 * exception rows continue the top byte from 0xF4 to 0xF7 and leave the project, class and index
 * bytes zero.
 */
#pragma once

// Message IDs of the framework library: 0xF0000000 + type base + (project << 16)
// + (class << 8) + index, project 0xFF; type bases 1 command, 2 event,
// 3 notification (shifted left by 24).
//
// One row per constant, X(NAME, value): the table declares the constants
// below and is the list of names CKvCoreMessageDefinition registers, so a
// constant and its registered name cannot drift apart. Keep the rows in
// registration order.
#define ORBELIN_FW_MESSAGE_IDS(X)                                                                    \
  X(MESSAGE_BASE, 0xF0000000)                                                                        \
  X(MESSAGE_TYPE_COMMAND_BASE, 0x01000000)                                                           \
  X(MESSAGE_TYPE_EVENT_BASE, 0x02000000)                                                             \
  X(MESSAGE_TYPE_NOTIFY_BASE, 0x03000000)                                                            \
  X(EVENT_FAILURE, 0xF4000000)                                                                       \
  X(NOTIFY_FAILURE, 0xF5000000)                                                                      \
  X(EVENT_EXCEPTION, 0xF6000000)                                                                     \
  X(NOTIFY_EXCEPTION, 0xF7000000)                                                                    \
  X(PROJECT_ORBELIN_MESSAGE_BASE, 0xF0FF0000)                                                        \
  X(MESSAGE_PROCESSOR_BASE, 0xF0FF0100)                                                              \
  X(MESSAGE_PROCESSOR_COMMAND_BASE, 0xF1FF0100)                                                      \
  X(MESSAGE_PROCESSOR_EVENT_BASE, 0xF2FF0100)                                                        \
  X(MESSAGE_PROCESSOR_NOTIFY_BASE, 0xF3FF0100)                                                       \
  X(CMD_MESSAGE_PROCESSOR_STOP, 0xF1FF0101)                                                          \
  X(EVENT_MESSAGE_PROCESSOR_STARTED, 0xF2FF0101)                                                     \
  X(NOTIFY_MESSAGE_PROCESSOR_STARTED, 0xF3FF0101)                                                    \
  X(NOTIFY_MESSAGE_PROCESSOR_STOPPED, 0xF3FF0102)                                                    \
  X(LOGGER_MESSAGE_BASE, 0xF0FF0200)                                                                 \
  X(LOGGER_COMMAND_BASE, 0xF1FF0200)                                                                 \
  X(LOGGER_EVENT_BASE, 0xF2FF0200)                                                                   \
  X(LOGGER_NOTIFY_BASE, 0xF3FF0200)                                                                  \
  X(CMD_LOGGER_START, 0xF1FF0201)                                                                    \
  X(CMD_LOGGER_STOP, 0xF1FF0202)                                                                     \
  X(CMD_LOGGER_LOG_ENTRY, 0xF1FF0203)                                                                \
  X(EVENT_LOGGER_STARTED, 0xF2FF0201)                                                                \
  X(NOTIFY_LOGGER_STARTED, 0xF3FF0201)                                                               \
  X(NOTIFY_LOGGER_STOPPED, 0xF3FF0202)                                                               \
  X(NOTIFY_LOGGER_LOGGED_ENTRY, 0xF3FF0203)                                                          \
  X(MANAGED_OBJECT_MESSAGE_BASE, 0xF0FF0300)                                                         \
  X(MANAGED_OBJECT_COMMAND_BASE, 0xF1FF0300)                                                         \
  X(MANAGED_OBJECT_EVENT_BASE, 0xF2FF0300)                                                           \
  X(MANAGED_OBJECT_NOTIFY_BASE, 0xF3FF0300)                                                          \
  X(CMD_MANAGED_OBJECT_INITIALIZE, 0xF1FF0301)                                                       \
  X(CMD_MANAGED_OBJECT_OPEN, 0xF1FF0302)                                                             \
  X(CMD_MANAGED_OBJECT_CLOSE, 0xF1FF0303)                                                            \
  X(EVENT_MANAGED_OBJECT_OPENED, 0xF2FF0301)                                                         \
  X(EVENT_MANAGED_OBJECT_CLOSED, 0xF2FF0302)                                                         \
  X(NOTIFY_MANAGED_OBJECT_INITIALIZED, 0xF3FF0301)                                                   \
  X(NOTIFY_MANAGED_OBJECT_OPENED, 0xF3FF0302)                                                        \
  X(NOTIFY_MANAGED_OBJECT_CLOSED, 0xF3FF0303)                                                        \
  X(APPLICATION_MESSAGE_BASE, 0xF0FF0400)                                                            \
  X(APPLICATION_COMMAND_BASE, 0xF1FF0400)                                                            \
  X(APPLICATION_EVENT_BASE, 0xF2FF0400)                                                              \
  X(APPLICATION_NOTIFY_BASE, 0xF3FF0400)                                                             \
  X(EVENT_APPLICATION_STARTED, 0xF2FF0401)                                                           \
  X(EVENT_APPLICATION_STOPPING, 0xF2FF0402)                                                          \
  X(NOTIFY_APPLICATION_STARTED, 0xF3FF0401)                                                          \
  X(NOTIFY_APPLICATION_STOPPING, 0xF3FF0402)                                                         \
  X(TIMER_PROCESSOR_BASE, 0xF0FF0500)                                                                \
  X(TIMER_PROCESSOR_COMMAND_BASE, 0xF1FF0500)                                                        \
  X(TIMER_PROCESSOR_EVENT_BASE, 0xF2FF0500)                                                          \
  X(TIMER_PROCESSOR_NOTIFY_BASE, 0xF3FF0500)                                                         \
  X(EVENT_TIMER_PROCESSOR_TIME_ELAPSED, 0xF2FF0501)                                                  \
  X(NOTIFY_TIMER_PROCESSOR_TIME_ELAPSED, 0xF3FF0501)                                                 \
  X(NOTIFY_TIMER_PROCESSOR_STARTED, 0xF3FF0502)                                                      \
  X(NOTIFY_TIMER_PROCESSOR_STOPPED, 0xF3FF0503)                                                      \
  X(FW_SOCKET_BASE, 0xF0FF0600)                                                                      \
  X(FW_SOCKET_COMMAND_BASE, 0xF1FF0600)                                                              \
  X(FW_SOCKET_EVENT_BASE, 0xF2FF0600)                                                                \
  X(FW_SOCKET_NOTIFY_BASE, 0xF3FF0600)                                                               \
  X(NOTIFY_SOCKET_NOTIFY_NONE, 0xF3FF0601)                                                           \
  X(NOTIFY_SOCKET_NOTIFY_ACCEPT, 0xF3FF0602)                                                         \
  X(NOTIFY_SOCKET_NOTIFY_CLOSE, 0xF3FF0603)                                                          \
  X(NOTIFY_SOCKET_NOTIFY_CONNECTED, 0xF3FF0604)                                                      \
  X(NOTIFY_SOCKET_NOTIFY_RECEIVED, 0xF3FF0605)                                                       \
  X(NOTIFY_SOCKET_NOTIFY_ERROR, 0xF3FF0606)

namespace CoreFW {

// Works on one row at a time and ends it with a semicolon, because the table puts nothing between
// its rows. The table is a single macro, so a row added at the end needs a backslash on the row
// before it, while the last row has none. The value stays a plain literal converted to long: with
// 64 bits CMD_MESSAGE_PROCESSOR_STOP, 0xF1FF0101, is 4060020993, but read back from a 32-bit int
// it would typically be -234946303 and match no constant.
#define ORBELIN_DECLARE_CONSTANT(name, value) constexpr long name = value;
// CMD_LOGGER_LOG_ENTRY is 0xF0000000 + 0x01000000 + 0x00FF0000 + 0x0200 + 3 = 0xF1FF0203. The
// index has one byte, so 0xFF is the last usable one: adding 0x100 to LOGGER_COMMAND_BASE gives
// 0xF1FF0300, which is already MANAGED_OBJECT_COMMAND_BASE. An event and its notification do not
// always share an index: EVENT_LOGGER_STARTED and NOTIFY_LOGGER_STARTED both use 1, but
// EVENT_MANAGED_OBJECT_OPENED uses 1 and NOTIFY_MANAGED_OBJECT_OPENED 2. Go by the constants,
// therefore, and do not derive one ID from another by adding 0x01000000.
ORBELIN_FW_MESSAGE_IDS(ORBELIN_DECLARE_CONSTANT)
#undef ORBELIN_DECLARE_CONSTANT

}  // namespace CoreFW
