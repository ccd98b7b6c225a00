#pragma once

// Shared pieces of the single-value header classes, which keep the header
// value as one text: written once here, named per class.

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "SIPParserErrorCodes.h"
#include "SIPTextWriter.h"

/// In the source file: the pooled skeleton, the setter and getter, the
/// writers and the header name of a class that keeps its value in `Member`.
#define VANTREL_DEFINE_SINGLE_VALUE_PARSER(Class, Member, Setter, Getter, Row) \
  ORBELIN_POOLED_LIFECYCLE(Class, ASIPParser)                                  \
  ORBELIN_POOLED_ACCESS(Class, ASIPParser)                                     \
  void Class::Release##Class##Data() { Member.clear(); }                       \
  void Class::Copy##Class##Data(const Class& other) { Member = other.Member; } \
  void Class::Setter(const std::string& value) { Member = value; }             \
  const std::string& Class::Getter() const { return Member; }                  \
  std::string Class::ToString() const { return Member; }                       \
  void Class::AppendTo(std::string& out) const { out += Member; }              \
  std::string Class::GetHeaderName() const { return GetRuntimeHeaderName(Row); }

/// In the source file: Parse keeps the text as given, replacing the value;
/// ParseText does the same from a view of a message's text.
#define VANTREL_DEFINE_SINGLE_VALUE_PARSE(Class, Member)          \
  long Class::Parse(const std::string& text) {                    \
    if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE; \
    Member = text;                                                \
    return SIP_ERR_SUCCESS;                                       \
  }                                                               \
  long Class::ParseText(std::string_view text) {                  \
    if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE; \
    SIPTextWriter::Assign(Member, text.data(), text.size());      \
    return SIP_ERR_SUCCESS;                                       \
  }
