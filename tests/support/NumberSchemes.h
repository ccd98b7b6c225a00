#pragma once

// The numbering schemes of error codes and message IDs, written out for the
// tests rather than taken from the libraries.

constexpr long ErrorCode(long project, long cls, long index) {
  return 0xF0000000L + project * 0x100000L + cls * 0x1000L + index;
}

constexpr long MessageID(long type, long project, long cls, long index) {
  return 0xF0000000L + type * 0x1000000L + project * 0x10000L + cls * 0x100L + index;
}

// An error constant, its identifier's text and where the scheme puts it.
struct ErrorRow {
  long code;
  const char* name;
  long cls;
  long index;
};

#define ERROR_ROW(constant, cls, index) \
  ErrorRow { constant, #constant, cls, index }
