#pragma once

#include <fstream>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// Base of the text configuration files. Load reads the file line by line
/// (trimmed; empty and "$" comment lines skipped) into the class's map and
/// returns the number of item lines taken; failures are thrown as a
/// CBaseException pointer. Save writes the banner, then the items in key
/// order, each followed by "\n\n".
class ORBELIN_API AConfiguration {
 public:
  AConfiguration(const AConfiguration& other);
  AConfiguration& operator=(const AConfiguration& other);
  virtual ~AConfiguration();

  virtual int Load(const std::string& path, bool update) = 0;
  virtual void Unload() = 0;
  virtual long Save(const std::string& path) = 0;
  virtual int GetSize() const = 0;

 protected:
  AConfiguration();

  /// The next line of a configuration file, trimmed with CKvString::TrimAll;
  /// a CR before the line end is dropped first. False at the end of input.
  static bool ReadLine(std::istream& stream, std::string& line);
  /// Whether a trimmed line holds an item (it is neither empty nor a comment).
  static bool IsItemLine(const std::string& line);
  /// Gives `take` every item line of the file at `openPath`, trimmed. False
  /// when the file cannot be opened or read to its end (a read error, a
  /// folder, a line longer than FW_TEXT_LINE_MAX_LENGTH); what `take` throws
  /// passes through with the file closed.
  static bool TakeItemLines(const std::string& openPath, const std::function<void(const std::string&)>& take);
  /// TakeItemLines, throwing a CBaseException pointer "file <path> could not
  /// open" when it gives false.
  static void ReadItemLines(const std::string& path, const std::function<void(const std::string&)>& take);
  /// Creates or truncates the file, writes the banner, then lets `items` write
  /// the rest. False when the file cannot be opened or a write fails.
  bool WriteConfigurationFile(const std::string& path, const std::function<void(std::ostream&)>& items);

 private:
  virtual long WriteStaticDataToFile(std::ofstream& stream) = 0;
};

}  // namespace CoreFW
