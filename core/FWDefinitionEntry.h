#pragma once

// One row of a name table: a code or message ID and the text of its
// constant's identifier. Building rows with FW_DEFINITION_ENTRY keeps the
// registered name from drifting away from the constant it names.

namespace CoreFW {

struct FWDefinitionEntry {
  long code;
  const char* name;
};

}  // namespace CoreFW

#define FW_DEFINITION_ENTRY(constant) \
  ::CoreFW::FWDefinitionEntry { (constant), #constant }

/// The entry of one row of a constants table (X(NAME, value), as in
/// FWErrorCodes.h), followed by a comma: `{ TABLE(FW_DEFINITION_TABLE_ROW) }`.
#define FW_DEFINITION_TABLE_ROW(constant, value) FW_DEFINITION_ENTRY(constant),
