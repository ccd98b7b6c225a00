/*
 * Creates, copies, releases and fills the parameter list that an owner keeps as a raw pointer, and
 * reads and writes one token together with that list. ParseToken splits the value at the position
 * FindUnquoted gives for the semicolon, stores the head through the Parse template of the header
 * and leaves the tail to ParseParameters, which gets the list from Query. WriteToken joins the two
 * again. Nothing is kept here: the state is the caller's token and list pointer, and a NULL
 * pointer means that no list exists yet, so an owner must start with NULL.
 */
#include "SIPParameterOwner.h"

#include "SIPItemScanner.h"
#include "SIPOwnText.h"

#include <utility>

namespace SIPParserFW {
namespace SIPParameterOwner {

namespace {

// ParseToken looks for the same separator as the character ';', so the two must change together.
const char kParametersDelimiter[] = ";";
const char kNameValueDelimiter[] = "=";

// Tests the written text and not just the pointer, since a list made for blank parameters exists
// but writes nothing.
bool HasParameters(const CSIPParamListParser* list) { return list != NULL && list->HasWrittenText(); }

}  // namespace

// The owner keeps the list; out only borrows it and stays NULL on failure.
long Query(CSIPParamListParser*& list, CSIPParamListParser** out) {
  *out = NULL;
  if (list == NULL) {
    list = CSIPParamListParser::GetAvailable();
    // The owner's pointer is still NULL here, so a later call tries the pool again.
    if (list == NULL) return SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED;
    list->SetParametersDelimiter(kParametersDelimiter);
    list->SetParamAndValueDelimiter(kNameValueDelimiter);
  }
  *out = list;
  return SIP_ERR_SUCCESS;
}

void Release(CSIPParamListParser*& list) {
  if (list != NULL) list->Release();
  // Resetting the pointer makes a second Release harmless and lets Query create a new list.
  list = NULL;
}

// The result belongs to the caller, who gives it back through Release.
CSIPParamListParser* Copy(CSIPParamListParser* list) {
  if (list == NULL) return NULL;
  return static_cast<CSIPParamListParser*>(list->Copy());
}

// Runs after the head is stored, so an error from here leaves the new head in place.
long ParseParameters(CSIPParamListParser*& list, const std::string& tail) {
  CSIPParamListParser* params = NULL;
  long result = Query(list, &params);
  if (result != SIP_ERR_SUCCESS) return result;
  // Blank items are skipped like empty ones: the list stays, empty.
  result = params->Parse(tail, kParametersDelimiter, kNameValueDelimiter);
  return result == SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE ? SIP_ERR_SUCCESS : result;
}

// With nothing to write after it, "gzip ;" leaves the head "gzip " and becomes "gzip". When
// parameters follow, as in "gzip ;q=1", the blank stays, because the token is kept as written.
void TrimBeforeSkippedParameters(std::string& last, const CSIPParamListParser* list) {
  if (HasParameters(list)) return;
  while (!last.empty() && (last.back() == ' ' || last.back() == '\t')) last.pop_back();
}

// For "gzip;q=1" the split is 4, the head "gzip" and the tail "q=1". A value without a split
// leaves the list as it was.
long ParseToken(const std::string& value, std::string& token, CSIPParamListParser*& list, long emptyHeadCode) {
  // The head is a view into value, and the tail is cut from value after the token is assigned. If
  // both were one string holding "a;b", storing "a" would shorten it to one byte and substr(2)
  // would throw. The copy has another address, so the second call goes straight on.
  if (IsOwnText(value, token)) return ParseToken(std::string(value), token, list, emptyHeadCode);
  const std::size_t split = FindUnquoted(value, ';');
  const long result = Parse(value, split, list, [&token, emptyHeadCode](std::string_view head) {
    // The check comes before the assignment, so a refused head leaves the old token. With an
    // emptyHeadCode of 0, ";q=1" is accepted and the token becomes empty.
    if (head.empty() && emptyHeadCode != SIP_ERR_SUCCESS) return emptyHeadCode;
    token.assign(head);
    return SIP_ERR_SUCCESS;
  });
  // Only a value that had a split is trimmed; a plain "gzip " keeps its trailing blank.
  if (result == SIP_ERR_SUCCESS && split != std::string::npos) TrimBeforeSkippedParameters(token, list);
  // A value that leaves nothing to write (";" alone, or blank parameters
  // after an empty head) is as empty as "".
  if (result == SIP_ERR_SUCCESS && token.empty() && !HasParameters(list)) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  return result;
}

std::string WriteToken(const std::string& token, const CSIPParamListParser* list) {
  if (!HasParameters(list)) return token;
  const std::string params = list->ToString();
  // Sized once, instead of a copy of the token grown by the parameters.
  std::string out;
  // The extra 1 is for the semicolon: "gzip" with "q=1" needs 4 + 1 + 3 = 8 bytes.
  out.reserve(token.size() + 1 + params.size());
  out += token;
  out += kParametersDelimiter;
  out += params;
  return out;
}

std::string WriteToken(std::string&& token, const CSIPParamListParser* list) {
  if (HasParameters(list)) {
    const std::string params = list->ToString();
    token.reserve(token.size() + 1 + params.size());
    token += kParametersDelimiter;
    token += params;
  }
  // A named rvalue reference is an lvalue, so before C++20 a plain return would copy the string.
  // The caller's token is moved from even when there are no parameters.
  return std::move(token);
}

}  // namespace SIPParameterOwner
}  // namespace SIPParserFW
