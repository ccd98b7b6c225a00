#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace CoreFW {
class CMessageData;
}

namespace SIPParserFW {

class CSIPParamListParser;

/// One URI: scheme ":" [user [":" password] "@"] host [":" port]
/// [";" parameters] ["?" headers]. Every part is kept exactly as written:
/// nothing is unescaped, case-folded or checked, and nothing is trimmed but
/// the blanks and tabs at the end of the host part, and the blanks and tabs
/// around parameter names and values. Parameters and
/// headers are written back in name order, joined by ";" and "&" without
/// blanks ("sip:h;lr;transport=udp?a=1&b=2").
class VANTREL_API CSIPURIParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPURIParser, ASIPParser)

 public:
  /// Splits `uri` into its parts. 0, or the code for an empty text, a
  /// missing ":", a scheme not 3, 4 or 6 characters long (kept all the
  /// same), or no list object. Parts the text lacks keep their old values,
  /// and parameters and headers are added to those held.
  long Parse(const std::string& uri) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;

  void SetScheme(const std::string& scheme);
  const std::string& GetScheme() const;
  /// Makes the user present, even when `user` is empty.
  void SetUserName(const std::string& user);
  /// "" when the user is absent or empty.
  std::string GetUserNameA() const;
  /// Makes the password present, even when `password` is empty.
  void SetPassword(const std::string& password);
  /// "" when the password is absent or empty.
  std::string GetPassword() const;
  void SetHostName(const std::string& host);
  const std::string& GetHostName() const;
  /// Makes the port present, even when `port` is empty.
  void SetPortA(const std::string& port);
  /// "" when the port is absent or empty.
  std::string GetPort() const;

  /// The parameter list, or NULL when none was made.
  CSIPParamListParser* GetSIPURIParameters();
  /// The header list, or NULL when none was made.
  CSIPParamListParser* GetSIPURIHeaders();
  /// The parameter list, made (";" and "=") on first use; 0, or the code
  /// for no list object with `*out` NULL.
  long QuerySIPURIParameters(CSIPParamListParser** out);
  /// The header list, made ("&" and "=") on first use; 0, or the code for
  /// no list object with `*out` NULL.
  long QuerySIPURIHeaders(CSIPParamListParser** out);

 private:
  // The address classes parse the URI out of their own text and write it
  // into their own text, without a string of its own in between.
  friend class CSIPFromParser;

  // Parse on a view of the text.
  long ParseText(std::string_view uri);
  // At least the length ToString gives.
  std::size_t WrittenLengthBound() const;

  std::string m_strScheme;
  CoreFW::CMessageData* m_pUserName = NULL;
  CoreFW::CMessageData* m_pPassword = NULL;
  std::string m_strHostName;
  CoreFW::CMessageData* m_pPort = NULL;
  CSIPParamListParser* m_pSIPURIParameters = NULL;
  CSIPParamListParser* m_pSIPURIHeaders = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPURIParser);
