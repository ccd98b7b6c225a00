#pragma once

// Optional text fields of parser classes: an owned CMessageData holder, NULL
// while the field is absent. Present once set, even to the empty text.

#include <cstddef>
#include <string>

#include "CMessageData.h"

namespace SIPParserFW {

/// Makes the field present and stores `text`; stores nothing when no holder
/// can be had.
inline void SetOptionalText(CoreFW::CMessageData*& holder, const std::string& text) {
  if (holder == NULL) holder = CoreFW::CMessageData::GetAvailable();
  if (holder != NULL) holder->SetData(text.data(), static_cast<unsigned int>(text.size()));
}

/// Every stored byte; "" when the field is absent or empty.
inline std::string GetOptionalText(const CoreFW::CMessageData* holder) {
  if (holder == NULL || holder->GetData() == NULL) return "";
  return std::string(static_cast<const char*>(holder->GetData()), holder->GetDataLength());
}

/// Gives the holder back; the field is absent afterwards.
inline void ReleaseOptionalText(CoreFW::CMessageData*& holder) {
  if (holder != NULL) {
    holder->Release();
    holder = NULL;
  }
}

/// Makes `holder` a copy of `source`: absent when the source is absent or
/// no copy can be had.
inline void CopyOptionalText(CoreFW::CMessageData*& holder, CoreFW::CMessageData* source) {
  ReleaseOptionalText(holder);
  if (source != NULL) holder = static_cast<CoreFW::CMessageData*>(source->Copy());
}

}  // namespace SIPParserFW

/// In the source file: the setter and getter of an optional text field.
#define VANTREL_DEFINE_OPTIONAL_TEXT(Class, Setter, Getter, Member)                           \
  void Class::Setter(const std::string& text) { SIPParserFW::SetOptionalText(Member, text); } \
  std::string Class::Getter() const { return SIPParserFW::GetOptionalText(Member); }
