// Every parser class writes the same text through AppendTo, which the message
// writer uses, as through ToString, over the sample values of each header.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CSIPMessageParser.h"
#include "CSIPURIParser.h"
#include "SIPParserErrorCodes.h"

namespace {

using namespace SIPParserFW;

// The values of one sample file: blank lines and "$" lines skipped, blanks
// trimmed at both ends.
std::vector<std::string> SampleValues(const std::string& file) {
  std::vector<std::string> values;
  std::ifstream in(std::string(ORBELIN_DATA_DIR) + "/DataSet/" + file);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == '$') continue;
    values.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
  }
  return values;
}

// Parses each value into a fresh object; returns how many parsed.
template <class T>
int ExpectAppendToWritesToString(const std::string& file) {
  SCOPED_TRACE(file);
  int parsed = 0;
  for (const std::string& value : SampleValues(file)) {
    SCOPED_TRACE(value);
    T* parser = T::GetAvailable();
    if (parser == nullptr) {
      ADD_FAILURE() << "no object";
      return parsed;
    }
    if (parser->Parse(value) == SIP_ERR_SUCCESS) {
      ++parsed;
      std::string appended = "prefix:";
      static_cast<const ASIPParser*>(parser)->AppendTo(appended);
      EXPECT_EQ(appended, "prefix:" + parser->ToString());
    }
    parser->Release();
  }
  return parsed;
}

TEST(WriteInPlace, EveryHeaderClassAppendsWhatToStringGives) {
#define WRITE_IN_PLACE_ROW(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  EXPECT_GT(ExpectAppendToWritesToString<Class>("SIP" #Name ".txt"), 0) << #Class;
  VANTREL_SIP_MESSAGE_HEADERS(WRITE_IN_PLACE_ROW)
#undef WRITE_IN_PLACE_ROW
}

TEST(WriteInPlace, URIAppendsWhatToStringGives) {
  EXPECT_GT(ExpectAppendToWritesToString<CSIPURIParser>("SIPURI.txt"), 0);
}

}  // namespace
