// Quillon: runs every parser of the SIP parser library over the sample files
// of the data set and logs what each sample gave. No arguments are read; the
// sample files and the log folder are found relative to the working
// directory.
#include "Quillon.h"

#include <boost/thread/thread.hpp>
#include <cstdio>
#include <string>

#include "CLogger.h"
#include "CSIPParserErrorDefinition.h"
#include "HeaderTests.h"
#include "platform/FWPath.h"

namespace {

const char kLogFolder[] = "..\\..\\Log\\";

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  SIPParserFW::CSIPParserErrorDefinition::SetErrorDefinitionMap();

  // Without a log the run still takes place, but it is not reported as a
  // success: the exit code says nothing was logged.
  int exitCode = 0;
  g_pLogger = CoreFW::CLogger::Instance("ParseLog", NULL);
  if (g_pLogger == NULL) {
    std::fprintf(stderr, "Quillon: the logger ParseLog could not be created; nothing is logged\n");
    exitCode = 1;
  } else {
    g_pLogger->SetLogFolderPath(kLogFolder);
    g_pLogger->SetDateTimeLogging(false);
    g_pLogger->SetThreadIDLogging(false);
    g_pLogger->SetLogLevelTypeLogging(false);
    g_pLogger->SetApplicationNameLogging(false);
    g_pLogger->SetLogIDLogging(false);
    const long started = g_pLogger->Start();
    if (started != 0) {
      std::fprintf(stderr, "Quillon: the log could not be started in %s (error 0x%08x); nothing is logged\n",
                   CoreFW::FWToNativePath(kLogFolder).c_str(), static_cast<unsigned int>(started));
      exitCode = 1;
    }
  }

  RunAllTests();

  if (g_pLogger != NULL) {
    g_pLogger->Stop();
    boost::this_thread::sleep(boost::posix_time::milliseconds(2000));
    g_pLogger->Release();
  }
  return exitCode;
}
