// Diagnostics on standard output: the text exactly as formatted, out at once.
#include "FWDiagnostic.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Points standard output's descriptor at a file; the file is read without
// flushing the stream, so only what the diagnostic flushed itself is there.
class StdoutToFile {
 public:
  StdoutToFile() : path_(std::filesystem::temp_directory_path() / ("fwdiagnostic_" + std::to_string(getpid()))) {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    int file = open(path_.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    dup2(file, STDOUT_FILENO);
    close(file);
  }
  ~StdoutToFile() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    std::filesystem::remove(path_);
  }
  std::string Written() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path path_;
  int saved_;
};

TEST(FWDiagnosticTest, WritesTheFormattedTextAsItIsAndFlushes) {
  StdoutToFile out;
  CoreFW::FWPrintDiagnostic("CLogger::Instance():ERR\tNot Enough memory to create CLogger %s\r\n", "Log");
  CoreFW::FWPrintDiagnostic("%s", "100% as given\r\n");
  CoreFW::FWPrintDiagnostic("NULL Observer for NotificationID: %ld\r\n", -7L);
  EXPECT_EQ(out.Written(),
            "CLogger::Instance():ERR\tNot Enough memory to create CLogger Log\r\n"
            "100% as given\r\n"
            "NULL Observer for NotificationID: -7\r\n");
}

}  // namespace
