#pragma once

#include <map>
#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The process-wide table from message ID to name, used to name messages in
/// log lines. The first name registered for an ID stays. Lookups and
/// registrations may run on several threads at once; emptying the table ends
/// the life of every name returned before.
class ORBELIN_API CKvCoreMessageDefinition {
 public:
  CKvCoreMessageDefinition(const CKvCoreMessageDefinition&) = default;
  CKvCoreMessageDefinition& operator=(const CKvCoreMessageDefinition&) = default;

  /// Adds the name of `id`; an ID already present keeps its name.
  static void SetMessageMapString(long id, const std::string& name);
  /// The name of `id`. An unknown ID is entered with the empty name, which
  /// is returned and which a later SetMessageMapString leaves empty.
  /// The reference stays valid until the table is emptied (by
  /// ReleaseCoreMessageDefinitionMap or the destruction of an instance).
  static const std::string& GetMessageMapString(long id);
  /// Empties the whole table.
  static void ReleaseCoreMessageDefinitionMap();
  /// Registers the framework library's own message names.
  static void SetCoreMessageDefinitionMap();

 protected:
  CKvCoreMessageDefinition();
  /// Empties the table.
  virtual ~CKvCoreMessageDefinition();

  static std::map<long, std::string> m_MessageDefinitionMap;
};

}  // namespace CoreFW
