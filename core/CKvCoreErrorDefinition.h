#pragma once

#include <map>
#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The process-wide table from error code to name, shared by every library
/// that registers its codes here. The first name registered for a code stays.
/// Lookups and registrations may run on several threads at once; emptying
/// the table ends the life of every name returned before.
class ORBELIN_API CKvCoreErrorDefinition {
 public:
  CKvCoreErrorDefinition(const CKvCoreErrorDefinition&) = default;
  CKvCoreErrorDefinition& operator=(const CKvCoreErrorDefinition&) = default;

  /// Adds the name of `code`; a code already present keeps its name.
  static void SetErrorMapString(long code, const std::string& name);
  /// The name of `code`. An unknown code is entered with the empty name,
  /// which is returned and which a later SetErrorMapString leaves empty.
  /// The reference stays valid until the table is emptied (by
  /// ReleaseCoreErrorDefinitionMap or the destruction of an instance).
  static const std::string& GetErrorMapString(long code);
  /// Empties the whole table, the names of other libraries included.
  static void ReleaseCoreErrorDefinitionMap();
  /// Registers the framework library's own error names.
  static void SetCoreErrorDefinitionMap();

 protected:
  CKvCoreErrorDefinition();
  /// Empties the table.
  virtual ~CKvCoreErrorDefinition();

  static std::map<long, std::string> m_ErrorDefinitionMap;
};

}  // namespace CoreFW
