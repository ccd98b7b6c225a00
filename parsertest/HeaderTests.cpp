/*
 * Runs one test per row of the QUILLON_PARSER_TESTS table, each row tying a parser class to a
 * sample file. A test first prints the object built from the class's fixed values, if it has some,
 * then reads the file and takes each sample through parse, deep copy and release. Results go to
 * the shared logger, which may be NULL: the samples are then still parsed and copied, but nothing
 * is logged. RunAllTests calls the tests one after another in table order.
 */
#include "HeaderTests.h"

#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "CKvString.h"
#include "CLogger.h"
#include "CSIPAcceptEncodingParser.h"
#include "CSIPAcceptLanguageParser.h"
#include "CSIPAcceptParser.h"
#include "CSIPAlertInfoParser.h"
#include "CSIPAllowParser.h"
#include "CSIPAuthenticationInfoParser.h"
#include "CSIPAuthorizationParser.h"
#include "CSIPCSeqParser.h"
#include "CSIPCallIDParser.h"
#include "CSIPCallInfoParser.h"
#include "CSIPContactParser.h"
#include "CSIPContentDispositionParser.h"
#include "CSIPContentEncodingParser.h"
#include "CSIPContentLanguageParser.h"
#include "CSIPContentLengthParser.h"
#include "CSIPContentTypeParser.h"
#include "CSIPDateParser.h"
#include "CSIPErrorInfoParser.h"
#include "CSIPExpiresParser.h"
#include "CSIPFromParser.h"
#include "CSIPInReplyToParser.h"
#include "CSIPMaxForwardsParser.h"
#include "CSIPMessageParser.h"
#include "CSIPMimeVersionParser.h"
#include "CSIPMinExpiresParser.h"
#include "CSIPOrganizationParser.h"
#include "CSIPPriorityParser.h"
#include "CSIPProxyAuthenticateParser.h"
#include "CSIPProxyAuthorizationParser.h"
#include "CSIPProxyRequireParser.h"
#include "CSIPRecordRouteParser.h"
#include "CSIPReplyToParser.h"
#include "CSIPRequireParser.h"
#include "CSIPRetryAfterParser.h"
#include "CSIPRouteParser.h"
#include "CSIPServerParser.h"
#include "CSIPSubjectParser.h"
#include "CSIPSupportedParser.h"
#include "CSIPTimestampParser.h"
#include "CSIPToParser.h"
#include "CSIPURIParser.h"
#include "CSIPUnSupportedParser.h"
#include "CSIPUserAgentParser.h"
#include "CSIPViaParser.h"
#include "CSIPWWWAuthenticateParser.h"
#include "CSIPWarningParser.h"
#include "FWLogIDs.h"
#include "Quillon.h"
#include "TestFileReaders.h"

CoreFW::CLogger* g_pLogger = NULL;

namespace {

using namespace SIPParserFW;

// Every line of the tests: log ID 0 at the information level.
#define QUILLON_LOG(...)                                                                                       \
  do {                                                                                                         \
    if (g_pLogger != NULL) g_pLogger->LogMessage(CoreFW::FW_LOG_ID_NONE, CoreFW::LOG_LEVEL_INFO, __VA_ARGS__); \
  } while (0)

// Picks the reader and the trimming: kMessages takes marked blocks that may span lines, the other
// two read one sample per line. Only kTrimmedLines trims the sample again before it is parsed.
enum SampleKind { kTrimmedLines, kLines, kMessages };

// Values a test parses into one object before its samples; the object, which
// keeps what each value added, is written to standard output.
template <class Parser>
std::vector<std::string> BuiltInValues() {
  return {};
}

// A specialization has to stand before the first use that instantiates the template for its class,
// here the test definitions further down. The three texts hold four contacts: two in the first,
// one in each of the others.
template <>
std::vector<std::string> BuiltInValues<CSIPContactParser>() {
  return {
      "\"Ada Brandt\" <sip:ada@pc33.example.com>;q=0.7; expires=3600, \"Ben Carver\" <sip:ben@desk.example.org> ;q=0.1",
      "<sips:192.0.2.14>;expires=1800",
      "<sip:carol@198.51.100.7;method=REGISTER>;description=\"front desk\";expires=600",
  };
}

// Three texts with five addresses: one, two and two. The second text gives the same relay address
// twice, with and without maddr.
template <>
std::vector<std::string> BuiltInValues<CSIPRecordRouteParser>() {
  return {
      "<sip:edge_proxy@p1.example.com:5070;maddr=192.0.2.40>;zone-=west;hop=7e2a",
      "<sip:relay@p2.example.net;maddr=core.example.net>,<sip:relay@p2.example.net>",
      "<sip:p3.example.org;lr>, <sip:p4.example.org;lr>",
  };
}

template <class Parser>
void ParseBuiltInValues() {
  const std::vector<std::string> values = BuiltInValues<Parser>();
  if (values.empty()) return;
  Parser* parser = Parser::GetAvailable();
  if (parser == NULL) return;
  for (const std::string& value : values) {
    // TrimAll changes its argument in place, so the const value is copied first.
    std::string text(value);
    CoreFW::CKvString::TrimAll(text);
    parser->Parse(text);
  }
  std::printf("%s\n", parser->ToString().c_str());
  parser->Release();
}

// The shared test: each sample goes through a fresh object of the class and
// is logged with what a deep copy of that object writes, or a failure line.
template <class Parser>
void RunParserTest(const std::string& path, SampleKind kind) {
  ParseBuiltInValues<Parser>();

  std::list<std::string> samples;
  if (kind == kMessages) {
    // The begin marker includes its line end, so a message starts on the line after it: the block
    // "#BEGIN\nA\n#END" gives "A\n".
    ReadTestMessages(path, "#BEGIN\n", "#END", samples);
  } else {
    ReadTestLines(path, samples);
  }
  // A file that could not be read leaves the list empty, and the log then shows just the start and
  // end lines.
  QUILLON_LOG("Start Parsing : %s***************", path.c_str());
  for (const std::string& sample : samples) {
    std::string text(sample);
    Parser* parser = Parser::GetAvailable();
    if (kind == kTrimmedLines) CoreFW::CKvString::TrimAll(text);
    // Stays 0 when no object was available, so it is the NULL copy that marks such a sample as
    // failed.
    long result = 0;
    ASIPParser* copy = NULL;
    if (parser != NULL) {
      result = parser->Parse(text);
      // The copy is taken whatever Parse returned. The original is released before the copy is
      // written, so the copy has to stand on its own.
      copy = parser->Copy();
      parser->Release();
    }
    QUILLON_LOG("STRING: %s", text.c_str());
    // A sample without an object, or without its copy, counts as not parsed.
    if (result != 0 || copy == NULL) {
      QUILLON_LOG("PARSE ERROR: ");
    } else {
      // The temporary string lives until LogMessage returns, which keeps its c_str pointer valid.
      QUILLON_LOG("PARSE : %s", copy->ToString().c_str());
    }
    if (copy != NULL) copy->Release();
  }
  QUILLON_LOG("End Parsing : %s***************", path.c_str());
}

}  // namespace

// File has to be a string literal, since it is joined to the folder by standing next to it.
#define QUILLON_DEFINE_TEST(Test, Class, File, Kind) \
  void Test() { RunParserTest<Class>(QUILLON_DATA_SET_FOLDER File, Kind); }
QUILLON_PARSER_TESTS(QUILLON_DEFINE_TEST)
#undef QUILLON_DEFINE_TEST

void RunAllTests() {
// Expands the same table as the definitions, so a row added there is both defined and run.
#define QUILLON_CALL_TEST(Test, Class, File, Kind) Test();
  QUILLON_PARSER_TESTS(QUILLON_CALL_TEST)
#undef QUILLON_CALL_TEST
}
