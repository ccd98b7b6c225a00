#pragma once

// Optional text fields of the parser classes, written once: a text lives in
// an owned CMessageData holder that is NULL while the text is absent. A
// present text may be empty; presence, not emptiness, is what owners test.

#include <cstddef>
#include <limits>
#include <string>

#include "CMessageData.h"
#include "SIPParserErrorCodes.h"

namespace SIPParserFW {

/// The longest text a holder keeps: it counts its bytes in an unsigned int.
constexpr std::size_t kMaxOptionalTextLength = std::numeric_limits<unsigned int>::max();

/// Whether a text of `length` bytes, or any part of it, fits a holder. A
/// Parse that keeps parts of its text in holders refuses a longer text
/// with SIP_PARSE_ERR_TEXT_TOO_LONG before it stores anything.
inline bool FitsOptionalText(std::size_t length) { return length <= kMaxOptionalTextLength; }

/// Makes the text present (taking a holder on first use) and stores the
/// `length` bytes at `text`; when no holder can be had the text stays absent.
/// A text longer than a holder keeps is refused, not cut: nothing is read or
/// changed and SIP_PARSE_ERR_TEXT_TOO_LONG is returned.
inline long SetOptionalText(CoreFW::CMessageData*& holder, const char* text, std::size_t length) {
  if (!FitsOptionalText(length)) return SIP_PARSE_ERR_TEXT_TOO_LONG;
  if (holder == NULL) holder = CoreFW::CMessageData::GetAvailable();
  if (holder != NULL) holder->SetData(text, static_cast<unsigned int>(length));
  return SIP_ERR_SUCCESS;
}

inline long SetOptionalText(CoreFW::CMessageData*& holder, const std::string& text) {
  return SetOptionalText(holder, text.data(), text.size());
}

/// Every byte held; "" when the text is absent or empty.
inline std::string GetOptionalText(const CoreFW::CMessageData* holder) {
  if (holder == NULL || holder->GetData() == NULL) return "";
  return std::string(static_cast<const char*>(holder->GetData()), holder->GetDataLength());
}

/// How many bytes GetOptionalText gives, without building the text.
inline std::size_t OptionalTextLength(const CoreFW::CMessageData* holder) {
  return holder == NULL || holder->GetData() == NULL ? 0 : holder->GetDataLength();
}

/// Appends what GetOptionalText gives, without building the text first.
inline void AppendOptionalText(std::string& out, const CoreFW::CMessageData* holder) {
  if (OptionalTextLength(holder) != 0) out.append(static_cast<const char*>(holder->GetData()), holder->GetDataLength());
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
