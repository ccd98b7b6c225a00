#pragma once

#include <string>

#include "VantrelExport.h"

namespace SIPParserFW {

/// Enters the parser library's error names into the framework's process-wide
/// error-name table and looks them up there.
class VANTREL_API CSIPParserErrorDefinition {
 public:
  CSIPParserErrorDefinition(const CSIPParserErrorDefinition& other);
  CSIPParserErrorDefinition& operator=(const CSIPParserErrorDefinition& other);

  /// Registers the name of every parser error code; names already present stay.
  static void SetErrorDefinitionMap();
  /// The registered name of `code`, "" for a code without one. The reference
  /// stays valid until the table is emptied.
  static const std::string& GetErrorMapString(long code);
  /// Zeroes all 512 bytes of `buffer`, then writes the name of `code` into it
  /// (at most 511 characters). A NULL buffer is left alone.
  static void GetErrorMapString(long code, char* buffer);
  /// Empties the whole error-name table, the framework's own names included.
  static void ReleaseErrorDefinitionMap();

 protected:
  CSIPParserErrorDefinition();
  /// Empties the whole error-name table.
  virtual ~CSIPParserErrorDefinition();
};

}  // namespace SIPParserFW
