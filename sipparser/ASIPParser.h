#pragma once

#include <string>

#include "AMessageData.h"
#include "SIPMessageHeaders.h"
#include "VantrelExport.h"
#include "platform/FWTokenizer.h"

namespace SIPParserFW {

/// Rows of the header table (SIPMessageHeaders.h gives each its number);
/// SIP_HEADER_NONE names no header.
enum _EnumSIPHeaderType : int {
#define VANTREL_HEADER_ENUMERATOR(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) Row = Number,
  VANTREL_SIP_MESSAGE_HEADERS(VANTREL_HEADER_ENUMERATOR)
#undef VANTREL_HEADER_ENUMERATOR
      SIP_HEADER_NONE = 44
};

/// One row of the header table.
struct _StructSIPHeaderEntry {
  int iHeaderType;
  const char* pszLowerName;
  const char* pszUpperName;
  const char* pszShortName;
};

/// Base of every parser class: the parser interface, the header table and
/// the helpers shared by the list and message parsers.
class VANTREL_API ASIPParser : public CoreFW::AMessageData {
 public:
  virtual ~ASIPParser();

  /// The row's lower-case name; "" for a row outside the table.
  static const char* GetHeaderLowerName(_EnumSIPHeaderType row);
  /// The row's canonical name; "" for a row outside the table.
  static const char* GetHeaderUpperName(_EnumSIPHeaderType row);
  /// The row's compact form ("" when it has none or the row is outside).
  static const char* GetHeaderShortName(_EnumSIPHeaderType row);
  /// The row's name in this object's naming style.
  const char* GetRuntimeHeaderName(_EnumSIPHeaderType row) const;

  /// Keeps a double-quoted item whole while a text is cut into items: when
  /// `token` ends inside a quoted string (quotes followed through the whole
  /// token, a backslash escaping the byte after it), further pieces of the
  /// same tokenising are joined to it, with the separators that stand
  /// between them in the text, until it no longer does.
  static std::string GetQuotedString(const std::string& token, const std::string& delimiter,
                                     CoreFW::FWTokenizer* context);

  ASIPParser* Copy() override = 0;
  /// Parses one text; 0 or the first error code met.
  virtual long Parse(const std::string& text) = 0;
  virtual std::string ToString() const = 0;
  /// Appends exactly what ToString gives to `out`. The classes a message
  /// holds most often override it and write in place, without a text of
  /// their own; a class that overrides ToString with another text overrides
  /// this as well.
  virtual void AppendTo(std::string& out) const;
  /// The header's name; "" for classes that name no header.
  virtual std::string GetHeaderName() const;

 protected:
  // Inline: every parser object passes through these each time it is made,
  // reset or copied.
  ASIPParser() : CoreFW::AMessageData(), m_iHeaderNameStyle(kStyleCanonical) { ReleaseASIPParserData(); }
  // The status is not copied by construction, only by assignment.
  ASIPParser(const ASIPParser& other) : CoreFW::AMessageData(), m_iHeaderNameStyle(kStyleCanonical) {
    ReleaseASIPParserData();
    CopyASIPParserData(other);
  }
  ASIPParser& operator=(const ASIPParser& other) {
    if (this == &other) return *this;
    ReleaseASIPParserData();
    CoreFW::AMessageData::operator=(other);
    CopyASIPParserData(other);
    return *this;
  }

  void ReleaseParameters() override {
    ReleaseASIPParserData();
    CoreFW::AMessageData::ReleaseParameters();
  }

  static const std::string m_strCRLFDelimiter;
  static const std::string m_strColonDelimiter;

 private:
  // Naming styles of an object's header name.
  static constexpr int kStyleLowerCase = 0;
  static constexpr int kStyleCanonical = 1;
  static constexpr int kStyleCompact = 2;

  void ReleaseASIPParserData() { m_iHeaderNameStyle = kStyleCanonical; }
  void CopyASIPParserData(const ASIPParser& other) { m_iHeaderNameStyle = other.m_iHeaderNameStyle; }

  /// The row's entry, made from SIPMessageHeaders.h; the empty names of
  /// SIP_HEADER_NONE for any other value.
  static _StructSIPHeaderEntry GetHeaderEntry(_EnumSIPHeaderType row);

  int m_iHeaderNameStyle;
};

}  // namespace SIPParserFW
