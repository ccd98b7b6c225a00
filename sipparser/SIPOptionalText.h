#pragma once

// Optional text fields of the parser classes, written once: a text lives in
// an owned CMessageData holder that is NULL while the text is absent. A
// present text may be empty; presence, not emptiness, is what owners test.

#include <cstddef>
#include <string>

#include "CMessageData.h"

namespace SIPParserFW {

/// Makes the text present (taking a holder on first use) and stores the
/// `length` bytes at `text`; when no holder can be had the text stays absent.
inline void SetOptionalText(CoreFW::CMessageData*& holder, const char* text, std::size_t length) {
  if (holder == NULL) holder = CoreFW::CMessageData::GetAvailable();
  if (holder != NULL) holder->SetData(text, static_cast<unsigned int>(length));
}

inline void SetOptionalText(CoreFW::CMessageData*& holder, const std::string& text) {
  SetOptionalText(holder, text.data(), text.size());
}

/// Every byte held; "" when the text is absent or empty.
inline std::string GetOptionalText(const CoreFW::CMessageData* holder) {
  if (holder == NULL || holder->GetData() == NULL) return "";
  return std::string(static_cast<const char*>(holder->GetData()), holder->GetDataLength());
}

/// The number of bytes held; 0 when the text is absent.
inline std::size_t GetOptionalTextLength(const CoreFW::CMessageData* holder) {
  return holder == NULL || holder->GetData() == NULL ? 0 : holder->GetDataLength();
}

/// Appends every byte held, without a copy in between; nothing when the text
/// is absent or empty.
inline void AppendOptionalText(std::string& out, const CoreFW::CMessageData* holder) {
  if (holder != NULL && holder->GetData() != NULL) {
    out.append(static_cast<const char*>(holder->GetData()), holder->GetDataLength());
  }
}

/// Gives the holder back and makes the text absent.
inline void ReleaseOptionalText(CoreFW::CMessageData*& holder) {
  if (holder == NULL) return;
  holder->Release();
  holder = NULL;
}

/// A copy of the holder; NULL when the text is absent or no copy can be had.
inline CoreFW::CMessageData* CopyOptionalText(CoreFW::CMessageData* holder) {
  return holder == NULL ? NULL : static_cast<CoreFW::CMessageData*>(holder->Copy());
}

/// Makes `holder` a copy of `source`: absent when the source is absent or
/// no copy can be had.
inline void CopyOptionalText(CoreFW::CMessageData*& holder, CoreFW::CMessageData* source) {
  ReleaseOptionalText(holder);
  holder = CopyOptionalText(source);
}

}  // namespace SIPParserFW

/// In the source file: the setter and getter of an optional text field.
#define VANTREL_DEFINE_OPTIONAL_TEXT(Class, Setter, Getter, Member)                           \
  void Class::Setter(const std::string& text) { SIPParserFW::SetOptionalText(Member, text); } \
  std::string Class::Getter() const { return SIPParserFW::GetOptionalText(Member); }
