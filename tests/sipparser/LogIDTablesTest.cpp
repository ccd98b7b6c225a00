// The log-ID tables of both libraries: every ID once, each of its library's
// form (the parser's tests see the framework's headers as well).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FWLogIDs.h"
#include "SIPParserLogIDs.h"

namespace {

struct LogIDRow {
  const char* name;
  unsigned long value;
};

#define LOG_ID_ROW(name, value) {#name, value},
const std::vector<LogIDRow> kFramework = {ORBELIN_FW_LOG_IDS(LOG_ID_ROW)};
const std::vector<LogIDRow> kParser = {VANTREL_SIP_PARSER_LOG_IDS(LOG_ID_ROW)};
#undef LOG_ID_ROW

struct TableCase {
  const char* library;
  const std::vector<LogIDRow>& rows;
  size_t first;        // the row after the ID of none, where there is one
  unsigned long high;  // the value's upper 16 bits...
  unsigned long mask;  // ...under this mask
};

TEST(LogIDTablesTest, RowsAscendSoNoIDIsGivenTwiceAndEachHasItsLibrarysForm) {
  ASSERT_STREQ(kFramework[0].name, "FW_LOG_ID_NONE");
  EXPECT_EQ(kFramework[0].value, 0u);
  // The framework's: 0xFF, a class byte below 0x10 (0xFFF... are error codes), the index.
  const TableCase cases[] = {{"Orbelin", kFramework, 1, 0xFF00, 0xFFF0}, {"Vantrel", kParser, 0, 0x2101, 0xFFFF}};
  for (const TableCase& c : cases) {
    for (size_t i = c.first; i < c.rows.size(); ++i) {
      SCOPED_TRACE(std::string(c.library) + " " + c.rows[i].name);
      EXPECT_EQ((c.rows[i].value >> 16) & c.mask, c.high);
      if (i > c.first) {
        EXPECT_LT(c.rows[i - 1].value, c.rows[i].value);
      }
    }
  }
}

}  // namespace
