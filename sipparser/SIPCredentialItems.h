#pragma once

// Shared pieces of the credential and challenge classes. Each item of their
// name=value lists that a class recognises fills one optional text field; a
// table per class names those items in the order in which keys are tried and
// items are written, and the functions below run over it.

#include <cstddef>
#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "CMessageData.h"
#include "CSIPParamListParser.h"
#include "SIPItemScanner.h"
#include "SIPOptionalText.h"
#include "SIPParserErrorCodes.h"

namespace SIPParserFW {

/// One recognised item: its name, which is also its key (its length known
/// once, so that keys are compared by length first), and its field.
template <class T>
struct SIPCredentialItem {
  std::string_view strName;
  CoreFW::CMessageData* T::*pField;
};

/// How an item's name selects a key.
enum _EnumSIPCredentialKeyRule {
  SIP_CREDENTIAL_KEY_EQUALS = 0,    ///< the name is the key (case-sensitive)
  SIP_CREDENTIAL_KEY_CONTAINED = 1  ///< the key occurs anywhere in the name
};

/// The first item whose key `name` selects; NULL when none does.
template <class T, std::size_t N>
const SIPCredentialItem<T>* FindCredentialItem(const SIPCredentialItem<T> (&items)[N], std::string_view name,
                                               _EnumSIPCredentialKeyRule rule) {
  for (const SIPCredentialItem<T>& item : items) {
    const bool selected =
        rule == SIP_CREDENTIAL_KEY_EQUALS ? name == item.strName : name.find(item.strName) != std::string_view::npos;
    if (selected) return &item;
  }
  return NULL;
}

/// Whether any field of `items` is present.
template <class T, std::size_t N>
bool HasCredentialItems(const T& object, const SIPCredentialItem<T> (&items)[N]) {
  for (const SIPCredentialItem<T>& item : items) {
    if (object.*item.pField != NULL) return true;
  }
  return false;
}

template <class T, std::size_t N>
void ReleaseCredentialItems(T& object, const SIPCredentialItem<T> (&items)[N]) {
  for (const SIPCredentialItem<T>& item : items) ReleaseOptionalText(object.*item.pField);
}

template <class T, std::size_t N>
void CopyCredentialItems(T& object, const T& source, const SIPCredentialItem<T> (&items)[N]) {
  for (const SIPCredentialItem<T>& item : items) CopyOptionalText(object.*item.pField, source.*item.pField);
}

/// Parses an item list into the fields of `items`. The list is cut at
/// `listDelimiter` (runs count as one, no empty item); an item's name is the
/// text before its first `nameValueDelimiter` and its value the text after
/// it (an item without one is both name and value); a quoted value is kept
/// whole across delimiters; the name is trimmed of blanks and tabs when
/// `trimName` is set, the value only of the blanks and tabs at its end. Items of blanks
/// alone are skipped. An item that selects no key goes to
/// `unknown(name, value)`, whose first non-zero result ends the parse and is
/// returned. An empty list gives SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE.
template <class T, std::size_t N, class Unknown>
long ParseCredentialItems(T& object, const SIPCredentialItem<T> (&items)[N], _EnumSIPCredentialKeyRule rule,
                          bool trimName, const std::string& text, const std::string& listDelimiter,
                          const std::string& nameValueDelimiter, Unknown unknown) {
  if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  if (!FitsOptionalText(text.size())) return SIP_PARSE_ERR_TEXT_TOO_LONG;
  SIPItemScanner scanner(text, listDelimiter);
  std::string_view piece;
  bool parsed = false;
  while (scanner.Next(piece)) {
    // An item that ends inside a quoted string takes the following pieces;
    // name and value are then read in place from the item.
    const std::string_view item = scanner.JoinQuoted(piece);
    const std::size_t split = item.find(nameValueDelimiter);
    std::string_view name(item);
    std::string_view value(item);
    if (split != std::string_view::npos) {
      name = name.substr(0, split);
      value = value.substr(split + nameValueDelimiter.size());
    }
    // An item of blanks and tabs alone names nothing, like a run of commas.
    if (TrimBlanksAndTabs(name).empty() && TrimBlanksAndTabs(value).empty()) continue;
    parsed = true;
    // A value keeps a blank after the "=", but not the blanks and tabs
    // before the next comma: writing may put it last on a header line,
    // whose end is trimmed when read.
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    // Blanks and tabs, as the list of other items trims the names it keeps,
    // so that a name reads back the same wherever it is written.
    if (trimName) name = TrimBlanksAndTabs(name);
    const SIPCredentialItem<T>* known = FindCredentialItem(items, name, rule);
    if (known != NULL) {
      // A later item of the same field replaces the earlier value.
      SetOptionalText(object.*known->pField, value.data(), value.size());
      continue;
    }
    const long result = unknown(name, value);
    if (result != SIP_ERR_SUCCESS) return result;
  }
  // A text of commas and blanks holds no item: it is as empty as "".
  return parsed ? SIP_ERR_SUCCESS : SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
}

/// Takes the list of other items when missing, with both delimiters; 0, or
/// SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED when none is had.
inline long QueryOtherCredentialItems(CSIPParamListParser*& list, const std::string& listDelimiter,
                                      const std::string& nameValueDelimiter, CSIPParamListParser** out) {
  *out = NULL;
  if (list == NULL) {
    list = CSIPParamListParser::GetAvailable();
    if (list == NULL) return SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED;
    list->SetParametersDelimiter(listDelimiter);
    list->SetParamAndValueDelimiter(nameValueDelimiter);
  }
  *out = list;
  return SIP_ERR_SUCCESS;
}

inline void ReleaseOtherCredentialItems(CSIPParamListParser*& list) {
  if (list != NULL) {
    list->Release();
    list = NULL;
  }
}

/// Makes `list` a copy of `source`: absent when the source is absent or no
/// copy can be had.
inline void CopyOtherCredentialItems(CSIPParamListParser*& list, CSIPParamListParser* source) {
  ReleaseOtherCredentialItems(list);
  if (source != NULL) list = static_cast<CSIPParamListParser*>(source->Copy());
}

/// The unknown-item handler of classes that keep other items: the item goes
/// to the list `query` gives, whose failure ends the parse. An item the list
/// refuses (a name it holds already, no pair object) is skipped.
template <class T>
struct SIPKeepOtherCredentialItem {
  T* object;
  long (T::*query)(CSIPParamListParser** out);

  long operator()(std::string_view name, std::string_view value) const {
    CSIPParamListParser* others = NULL;
    const long result = (object->*query)(&others);
    if (result != SIP_ERR_SUCCESS) return result;
    others->AddParameter(std::string(name), std::string(value));
    return SIP_ERR_SUCCESS;
  }
};

/// The unknown-item handler of classes that drop other items.
struct SIPDropOtherCredentialItem {
  long operator()(std::string_view, std::string_view) const { return SIP_ERR_SUCCESS; }
};

/// Appends the item text: name, name/value delimiter and text of every
/// present field in table order, then the other items unless there are none,
/// joined by `listDelimiter`. Nothing when nothing is present.
template <class T, std::size_t N>
void AppendCredentialItems(std::string& out, const T& object, const SIPCredentialItem<T> (&items)[N],
                           const CSIPParamListParser* others, const std::string& listDelimiter,
                           const std::string& nameValueDelimiter) {
  const std::size_t start = out.size();
  for (const SIPCredentialItem<T>& item : items) {
    const CoreFW::CMessageData* holder = object.*item.pField;
    if (holder == NULL) continue;
    out += item.strName;
    out += nameValueDelimiter;
    AppendOptionalText(out, holder);
    out += listDelimiter;
  }
  // An empty list of other items adds nothing, so no delimiter dangles.
  const std::string otherText = others == NULL ? std::string() : others->ToString();
  if (!otherText.empty()) {
    out += otherText;
    out += listDelimiter;
  }
  // Drop the delimiter after the last item; an empty item text stays empty.
  if (out.size() != start) out.erase(out.size() - listDelimiter.size());
}

/// The item text AppendCredentialItems appends, in a buffer of its own.
template <class T, std::size_t N>
std::string CredentialItemsToString(const T& object, const SIPCredentialItem<T> (&items)[N],
                                    const CSIPParamListParser* others, const std::string& listDelimiter,
                                    const std::string& nameValueDelimiter) {
  std::string out;
  AppendCredentialItems(out, object, items, others, listDelimiter, nameValueDelimiter);
  return out;
}

}  // namespace SIPParserFW
