#pragma once

// Shared pieces of the classes whose value is a leading token followed by
// ";"-separated parameters: the owned parameter list, the parse frame and
// the written parameters, written once here. Internal to the library.

#include <cstddef>
#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "CSIPParamListParser.h"
#include "PooledClassMacros.h"
#include "SIPParserErrorCodes.h"

namespace SIPParserFW {
namespace SIPParameterOwner {

/// Hands out the owner's list, creating it on first need. A new list holds
/// ";" and "=" at once, so parameters added through the API write as
/// "name=value".
long Query(CSIPParamListParser*& list, CSIPParamListParser** out);
/// Gives the list back and forgets it.
void Release(CSIPParamListParser*& list);
/// A deep copy of `list`; NULL when there is none or the pool gives none.
CSIPParamListParser* Copy(CSIPParamListParser* list);
/// Parses `tail` into the list (created on first need) as ";" parameters.
long ParseParameters(CSIPParamListParser*& list, const std::string& tail);

/// The parse frame: an empty value is rejected; `storeHead` checks and stores
/// the text before `split` (the whole value when there is no split), handed
/// over in place as a std::string_view; the text after `split` then goes
/// into the list.
template <class StoreHead>
long Parse(const std::string& value, std::size_t split, CSIPParamListParser*& list, StoreHead storeHead) {
  if (value.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  long result = storeHead(std::string_view(value).substr(0, split));
  // An empty parameter item at the end is skipped like one in the middle.
  if (result != SIP_ERR_SUCCESS || split == std::string::npos || split + 1 == value.size()) return result;
  return ParseParameters(list, value.substr(split + 1));
}

/// When the parameters after a head write nothing (";" and blanks alone),
/// the blanks and tabs before that ";" go too: the head's `last` field would
/// end the written text with them.
void TrimBeforeSkippedParameters(std::string& last, const CSIPParamListParser* list);

/// The frame for a value whose head is one token, stored as written in
/// `token`; an empty head gives `emptyHeadCode` unless that is 0.
long ParseToken(const std::string& value, std::string& token, CSIPParamListParser*& list, long emptyHeadCode);
/// The token, then ";" and the parameters when the list holds any.
std::string WriteToken(const std::string& token, const CSIPParamListParser* list);
/// The same, growing the token's own buffer instead of a copy.
std::string WriteToken(std::string&& token, const CSIPParamListParser* list);

}  // namespace SIPParameterOwner
}  // namespace SIPParserFW

/// In the source file: everything of a class that holds one token text in
/// `Token` and its parameters in `Params`, except Parse and ToString.
#define VANTREL_DEFINE_TOKEN_PARAMETERS_PARSER(Class, Token, SetToken, GetToken, Params, GetParams, QueryParams) \
  ORBELIN_POOLED_LIFECYCLE(Class, ASIPParser)                                                                    \
  ORBELIN_POOLED_ACCESS(Class, ASIPParser)                                                                       \
  void Class::Release##Class##Data() {                                                                           \
    Token.clear();                                                                                               \
    SIPParameterOwner::Release(Params);                                                                          \
  }                                                                                                              \
  void Class::Copy##Class##Data(const Class& other) {                                                            \
    Token = other.Token;                                                                                         \
    Params = SIPParameterOwner::Copy(other.Params);                                                              \
  }                                                                                                              \
  void Class::SetToken(const std::string& value) { Token = value; }                                              \
  const std::string& Class::GetToken() const { return Token; }                                                   \
  CSIPParamListParser* Class::GetParams() const { return Params; }                                               \
  long Class::QueryParams(CSIPParamListParser** out) { return SIPParameterOwner::Query(Params, out); }
