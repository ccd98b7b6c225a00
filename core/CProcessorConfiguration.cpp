#include "CProcessorConfiguration.h"

#include <cctype>
#include <new>

#include "CBaseException.h"
#include "FWDiagnostic.h"
#include "FWErrorCodes.h"
#include "FWNumberText.h"

namespace CoreFW {

namespace {

// The five columns of an entry line, with the widths the file allows.
struct Column {
  const char* name;
  // The most characters a field may have once its trailing comma is dropped.
  std::string::size_type width;
};

// A row's index is also the field's index in Load, so the order here must match the order in which
// Load converts the fields and Save writes them.
const Column kColumns[] = {
    {"ProcessorType", 31},
    {"ProcessorName", 63},
    {"Number of channels per Processor", 7},
    {"Alternate Processor Type", 31},
    {"Processor Runtime Allocation", 7},
};
const int kColumnCount = sizeof(kColumns) / sizeof(kColumns[0]);

// The name is padded to this width after its comma, so the columns line up.
const std::string::size_type kNameColumnWidth = 41;

// Up to `count` white-space-separated fields; missing ones stay empty, any
// further text is ignored.
void SplitFields(const std::string& line, std::string* fields, int count) {
  std::string::size_type i = 0;
  // White space alone separates fields and commas stay attached: "3,  Alpha, 5," gives "3,",
  // "Alpha,", "5," and two empty fields. A name must therefore hold no blank, or it would fill two
  // columns and shift the rest.
  for (int field = 0; field < count; ++field) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::string::size_type start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // At the end of the line start equals the line's size, for which substr still returns an empty
    // string.
    fields[field] = line.substr(start, i - start);
  }
}

_EnumMessageProcessorType TextToType(const std::string& text) {
  return static_cast<_EnumMessageProcessorType>(FWTextToInt(text));
}

}  // namespace

CProcessorConfiguration::CProcessorConfiguration() {}

CProcessorConfiguration::~CProcessorConfiguration() { Unload(); }

int CProcessorConfiguration::Load(const std::string& path, bool) {
  int count = 0;
  ReadItemLines(path, [&](const std::string& line) {
    std::string fields[kColumnCount];
    SplitFields(line, fields, kColumnCount);
    for (int column = 0; column < kColumnCount; ++column) {
      // The field's own comma is no part of its width.
      std::string& field = fields[column];
      if (!field.empty() && field[field.size() - 1] == ',') field.erase(field.size() - 1);
      if (field.size() > kColumns[column].width) {
        throw new CBaseException("Buffer Overflow : in Column " + std::string(kColumns[column].name) +
                                     " ( Column no. " + std::to_string(column + 1) + " ) in file " + path,
                                 0);
      }
    }

    CProcessorConfigurationItem* item = new (std::nothrow) CProcessorConfigurationItem(
        TextToType(fields[0]), fields[1], FWTextToInt(fields[2]), TextToType(fields[3]), FWTextToLong(fields[4]) != 0);
    if (item == NULL) {
      const char* message = "Not Enough Memory to Create CProcessorConfigurationItem Object \r\n";
      FWPrintDiagnostic("%s", message);
      throw new CBaseException(message, 0);
    }
    AddProcessorConfigurationItem(item->GetMessageProcessorType(), item);
    // A type already held keeps its first item; the repeated one goes.
    if (Find(item->GetMessageProcessorType()) != item) delete item;
    ++count;
  });
  return count;
}

void CProcessorConfiguration::Unload() {
  // Pointers obtained from Find are dead after this. The map is left empty, so a second call, such
  // as the destructor's, deletes nothing.
  for (ItemMap::value_type& entry : m_ProcessorConfigurationItemMap) delete entry.second;
  m_ProcessorConfigurationItemMap.clear();
}

long CProcessorConfiguration::Save(const std::string& path) {
  bool written = WriteConfigurationFile(path, [this](std::ostream& file) {
    for (const ItemMap::value_type& entry : m_ProcessorConfigurationItemMap) {
      const CProcessorConfigurationItem& item = *entry.second;
      // The name ends at its comma and is padded after it, so a reader that
      // splits at white space and drops one comma per field gets it back.
      std::string name = item.GetMessageProcessorName() + ",";
      // Pads but never cuts: "Alpha," grows from 6 to 41 characters, while a 50-character name is
      // written whole. An empty name still leaves its comma, which holds the column's place when
      // the line is split again.
      if (name.size() < kNameColumnWidth) name.resize(kNameColumnWidth, ' ');
      file << static_cast<int>(item.GetMessageProcessorType()) << ",\t" << name << "\t"
           << item.GetNoOfChannelPerProcessor() << ",\t" << static_cast<int>(item.GetAlternateMessageProcessorType())
           << ",\t" << (item.IsRuntimeAllocated() ? 1 : 0) << "\n\n";
    }
  });
  if (!written) throw new CBaseException("file " + path + " could not open for writing", 0);
  return FW_ERR_SUCCESS;
}

int CProcessorConfiguration::GetSize() const { return static_cast<int>(m_ProcessorConfigurationItemMap.size()); }

// The column numbers in this text follow kColumns and match those in Load's error message, so a
// changed column has to be changed in both places.
long CProcessorConfiguration::WriteStaticDataToFile(std::ofstream& stream) {
  stream << "$           ------------- : Processor Configuration File : --------------------------"
         << "\n\n";
  stream << "$ Brief Info :  The goal of this configuration file is to the processor which are taking fewer number "
            "of channels,"
         << "\n";
  stream << "$               instead of generating seperate processor for them, any alternate running processor "
            "could be assign."
         << "\n";
  stream << "$               These would lessen the thread requirement and hence the resources."
         << "\n\n";
  stream << "$  Column No.- 1  :  Processor Type"
         << "\n";
  stream << "$  Column No.- 2  :  Processor Name"
         << "\n";
  stream << "$  Column No.- 3  :  Number of channels per Processor"
         << "\n";
  stream << "$  Column No.- 4  :  Alternate Processor Type"
         << "\n";
  stream << "$  Column No.- 5  :  Processor Runtime Allocation"
         << "\n\n";
  stream << "$" << std::string(113, '*') << "\n\n";
  return FW_ERR_SUCCESS;
}

long CProcessorConfiguration::AddProcessorConfigurationItem(_EnumMessageProcessorType type,
                                                            CProcessorConfigurationItem* item) {
  // A held NULL would be read as an item by Save and the lookups.
  if (item == NULL) return FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED;
  // insert leaves an existing entry alone, and success is returned either way. The map owns the
  // item only if it was inserted; otherwise it stays with the caller.
  m_ProcessorConfigurationItemMap.insert(ItemMap::value_type(type, item));
  return FW_ERR_SUCCESS;
}

// The item still belongs to the map; the caller must not delete it.
const CProcessorConfigurationItem* CProcessorConfiguration::Find(_EnumMessageProcessorType type) const {
  ItemMap::const_iterator found = m_ProcessorConfigurationItemMap.find(type);
  return found == m_ProcessorConfigurationItemMap.end() ? NULL : found->second;
}

int CProcessorConfiguration::GetNoOfChannelPerProcessor(_EnumMessageProcessorType type) const {
  const CProcessorConfigurationItem* item = Find(type);
  // -1 marks a type without an entry.
  return item == NULL ? -1 : item->GetNoOfChannelPerProcessor();
}

_EnumMessageProcessorType CProcessorConfiguration::GetAlternateMessageProcessorType(
    _EnumMessageProcessorType type) const {
  const CProcessorConfigurationItem* item = Find(type);
  return item == NULL ? MESSAGE_PROCESSOR_TYPE_UNKNOWN : item->GetAlternateMessageProcessorType();
}

bool CProcessorConfiguration::IsRuntimeAllocated(_EnumMessageProcessorType type) const {
  const CProcessorConfigurationItem* item = Find(type);
  // False covers both a missing entry and one whose fifth column was 0.
  return item != NULL && item->IsRuntimeAllocated();
}

std::string CProcessorConfiguration::GetMessageProcessorName(_EnumMessageProcessorType type) const {
  const CProcessorConfigurationItem* item = Find(type);
  return item == NULL ? std::string() : item->GetMessageProcessorName();
}

}  // namespace CoreFW
