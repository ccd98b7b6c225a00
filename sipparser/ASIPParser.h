#pragma once

#include <string>

#include "AMessageData.h"
#include "VantrelExport.h"
#include "platform/FWTokenizer.h"

namespace SIPParserFW {

/// Rows of the header table; SIP_HEADER_NONE names no header.
enum _EnumSIPHeaderType : int {
  SIP_HEADER_ACCEPT = 0,
  SIP_HEADER_ACCEPT_ENCODING = 1,
  SIP_HEADER_ACCEPT_LANGUAGE = 2,
  SIP_HEADER_ALERT_INFO = 3,
  SIP_HEADER_ALLOW = 4,
  SIP_HEADER_AUTHENTICATION_INFO = 5,
  SIP_HEADER_AUTHORIZATION = 6,
  SIP_HEADER_CALL_ID = 7,
  SIP_HEADER_CALL_INFO = 8,
  SIP_HEADER_CONTACT = 9,
  SIP_HEADER_CONTENT_DISPOSITION = 10,
  SIP_HEADER_CONTENT_ENCODING = 11,
  SIP_HEADER_CONTENT_LANGUAGE = 12,
  SIP_HEADER_CONTENT_LENGTH = 13,
  SIP_HEADER_CONTENT_TYPE = 14,
  SIP_HEADER_CSEQ = 15,
  SIP_HEADER_DATE = 16,
  SIP_HEADER_ERROR_INFO = 17,
  SIP_HEADER_EXPIRES = 18,
  SIP_HEADER_FROM = 19,
  SIP_HEADER_IN_REPLY_TO = 20,
  SIP_HEADER_MAX_FORWARDS = 21,
  SIP_HEADER_MIN_EXPIRES = 22,
  SIP_HEADER_MIME_VERSION = 23,
  SIP_HEADER_ORGANIZATION = 24,
  SIP_HEADER_PRIORITY = 25,
  SIP_HEADER_PROXY_AUTHENTICATE = 26,
  SIP_HEADER_PROXY_AUTHORIZATION = 27,
  SIP_HEADER_PROXY_REQUIRE = 28,
  SIP_HEADER_RECORD_ROUTE = 29,
  SIP_HEADER_REPLY_TO = 30,
  SIP_HEADER_REQUIRE = 31,
  SIP_HEADER_RETRY_AFTER = 32,
  SIP_HEADER_ROUTE = 33,
  SIP_HEADER_SERVER = 34,
  SIP_HEADER_SUBJECT = 35,
  SIP_HEADER_SUPPORTED = 36,
  SIP_HEADER_TIMESTAMP = 37,
  SIP_HEADER_TO = 38,
  SIP_HEADER_UNSUPPORTED = 39,
  SIP_HEADER_USER_AGENT = 40,
  SIP_HEADER_VIA = 41,
  SIP_HEADER_WARNING = 42,
  SIP_HEADER_WWW_AUTHENTICATE = 43,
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
  /// same tokenising are joined to it with `delimiter` until it no longer
  /// does.
  static std::string GetQuotedString(const std::string& token, const std::string& delimiter,
                                     CoreFW::FWTokenizer* context);

  ASIPParser* Copy() override = 0;
  /// Parses one text; 0 or the first error code met.
  virtual long Parse(const std::string& text) = 0;
  virtual std::string ToString() const = 0;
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

  static const _StructSIPHeaderEntry m_SIPHeaderEntry[SIP_HEADER_NONE + 1];

  int m_iHeaderNameStyle;
};

}  // namespace SIPParserFW
