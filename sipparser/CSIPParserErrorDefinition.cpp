/*
 * Feeds the parser's table of codes and names into the error-name table of CKvCoreErrorDefinition
 * and reads names back from there. The class holds no state of its own, so copying and assigning
 * do nothing. SetErrorDefinitionMap has to run before lookups can find the parser's names.
 */
#include "CSIPParserErrorDefinition.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "CKvCoreErrorDefinition.h"
#include "FWDefinitionEntry.h"
#include "SIPParserErrorCodes.h"

namespace SIPParserFW {

namespace {

// The caller's buffer for a name: the name and its terminating zero fit.
constexpr std::size_t kErrorNameBufferSize = 512;

// Every code the library returns, in ascending order.
const CoreFW::FWDefinitionEntry kParserErrors[] = {VANTREL_SIP_PARSER_ERROR_CODES(FW_DEFINITION_TABLE_ROW)};

}  // namespace

CSIPParserErrorDefinition::CSIPParserErrorDefinition() {}

CSIPParserErrorDefinition::CSIPParserErrorDefinition(const CSIPParserErrorDefinition&) {}

CSIPParserErrorDefinition& CSIPParserErrorDefinition::operator=(const CSIPParserErrorDefinition&) { return *this; }

// The table is shared, so destroying one instance removes the names for all users until they are
// registered again.
CSIPParserErrorDefinition::~CSIPParserErrorDefinition() { ReleaseErrorDefinitionMap(); }

void CSIPParserErrorDefinition::SetErrorDefinitionMap() {
  for (const CoreFW::FWDefinitionEntry& entry : kParserErrors) {
    CoreFW::CKvCoreErrorDefinition::SetErrorMapString(entry.code, entry.name);
  }
}

const std::string& CSIPParserErrorDefinition::GetErrorMapString(long code) {
  return CoreFW::CKvCoreErrorDefinition::GetErrorMapString(code);
}

void CSIPParserErrorDefinition::GetErrorMapString(long code, char* buffer) {
  if (buffer == nullptr) return;
  std::memset(buffer, 0, kErrorNameBufferSize);
  // The "%s" format keeps a percent sign in a name from being read as a conversion; a longer name
  // is cut.
  std::snprintf(buffer, kErrorNameBufferSize, "%s", GetErrorMapString(code).c_str());
}

void CSIPParserErrorDefinition::ReleaseErrorDefinitionMap() {
  CoreFW::CKvCoreErrorDefinition::ReleaseCoreErrorDefinitionMap();
}

}  // namespace SIPParserFW
