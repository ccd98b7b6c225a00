// The sample messages under data/messages and its mix folder (also the two
// benchmark corpora and the message fuzzer's seeds): each parses, its
// written text parses again, and Call-ID, CSeq and body come through the
// round trip unchanged.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CSIPMessageParser.h"
#include "SIPParserErrorCodes.h"

namespace {

using namespace SIPParserFW;

// Loads the sample files in name order and sends each one through two message parsers: the first
// reads the file's text, the second reads what the first wrote. Comparing the two objects shows
// whether anything is lost between reading and writing. The check at the end that some sample had
// a body keeps the body comparison from passing on empty strings alone.
struct Sample {
  std::string name;
  std::string text;
};

// Every ".sip" file of one folder under the sample data, in name order.
void LoadSamples(const std::string& subfolder, std::vector<Sample>& samples) {
  const std::string folder = std::string(ORBELIN_DATA_DIR) + "/" + subfolder;
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".sip") == 0) names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    samples.push_back(Sample{subfolder + "/" + name, text.str()});
  }
}

std::vector<Sample> LoadSamples() {
  std::vector<Sample> samples;
  LoadSamples("messages", samples);
  LoadSamples("messages/mix", samples);
  return samples;
}

// A message object given back when the test ends.
struct Message {
  CSIPMessageParser* parser = CSIPMessageParser::GetAvailable();
  // Runs on a failed ASSERT too, which returns from the test early.
  ~Message() {
    if (parser != nullptr) parser->Release();
  }
};

std::string Written(const ASIPParser* member) { return member == nullptr ? "<absent>" : member->ToString(); }

TEST(SampleMessages, EachParsesAndReadsBackWithItsCallIDCSeqAndBody) {
  const std::vector<Sample> samples = LoadSamples();
  ASSERT_GE(samples.size(), 13u) << "sample messages missing under " << ORBELIN_DATA_DIR;
  int withBody = 0;
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.name);
    Message first;
    ASSERT_NE(first.parser, nullptr);
    ASSERT_EQ(first.parser->Parse(sample.text), SIP_ERR_SUCCESS);
    ASSERT_NE(first.parser->GetSIPCallIDParser(), nullptr);
    ASSERT_NE(first.parser->GetSIPCSeqParser(), nullptr);
    if (!first.parser->GetSIPMessageBody().empty()) ++withBody;
    const std::string written = first.parser->ToString();

    Message again;
    ASSERT_NE(again.parser, nullptr);
    ASSERT_EQ(again.parser->Parse(written), SIP_ERR_SUCCESS) << written;
    EXPECT_EQ(Written(again.parser->GetSIPCallIDParser()), Written(first.parser->GetSIPCallIDParser()));
    EXPECT_EQ(Written(again.parser->GetSIPCSeqParser()), Written(first.parser->GetSIPCSeqParser()));
    EXPECT_EQ(again.parser->GetSIPMessageBody(), first.parser->GetSIPMessageBody());
    EXPECT_EQ(again.parser->ToString(), written);
  }
  EXPECT_GT(withBody, 0) << "no sample carries a body";
}

}  // namespace
