#pragma once

// Shared pieces of the concrete list classes, which add to the list base only
// their element class and their header row: written once here, named per
// class.

#include <cstddef>
#include <string>

#include "ASIPParserListParser.h"
#include "PooledClassMacros.h"
#include "SIPParserErrorCodes.h"

/// Inside the class body: the pooled skeleton (Copy returning the list base),
/// the header name and the element query. Leaves the access at private.
#define VANTREL_LIST_PARSER_CLASS(Class)                \
  ORBELIN_POOLED_CLASS(Class, ASIPParserListParser)     \
                                                        \
 public:                                                \
  std::string GetHeaderName() const override;           \
  long QueryAvailableParser(ASIPParser** out) override; \
                                                        \
 private:

/// In the source file: the header name of `Row` and an element query that
/// takes an `Element` from its pool or gives `NotCreatedCode`.
#define VANTREL_DEFINE_LIST_PARSER_ELEMENT(Class, Row, Element, NotCreatedCode)  \
  std::string Class::GetHeaderName() const { return GetRuntimeHeaderName(Row); } \
  long Class::QueryAvailableParser(ASIPParser** out) {                           \
    *out = Element::GetAvailable();                                              \
    return *out == NULL ? NotCreatedCode : SIP_ERR_SUCCESS;                      \
  }

/// In the source file: everything of a list class without fields of its own.
#define VANTREL_DEFINE_LIST_PARSER(Class, Row, Element, NotCreatedCode) \
  ORBELIN_POOLED_LIFECYCLE(Class, ASIPParserListParser)                 \
  ORBELIN_POOLED_ACCESS(Class, ASIPParserListParser)                    \
  void Class::Release##Class##Data() {}                                 \
  void Class::Copy##Class##Data(const Class&) {}                        \
  VANTREL_DEFINE_LIST_PARSER_ELEMENT(Class, Row, Element, NotCreatedCode)
