#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "ASIPParser.h"
#include "CMessageData.h"
#include "PooledClassMacros.h"
#include "SIPMessageHeaders.h"
#include "VantrelExport.h"
// Every class of SIPMessageHeaders.h, and the request URI.
#include "CSIPURIParser.h"
#include "SIPMessageHeaderClasses.h"

namespace SIPParserFW {

/// One whole SIP message: the parts of its start line, one parser object per
/// supported header and the body, each created when first needed and owned
/// by the message. Parse reads a message text (lines end in a single LF);
/// ToString writes it back in a fixed header order.
class VANTREL_API CSIPMessageParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPMessageParser, ASIPParser)

 public:
  /// Reads a message text into the object (without resetting it first);
  /// 0 or the first error code met.
  long Parse(const std::string& text) override;
  /// The message text: start line, the headers present, an empty line and
  /// the body exactly as stored.
  std::string ToString() const override;

  // Start line and body. A getter gives every stored byte, "" when absent.
  void SetSIPMethod(const std::string& method);
  void SetSIPVersion(const std::string& version);
  void SetSIPStatusCode(const std::string& statusCode);
  void SetSIPReasonPhrase(const std::string& reasonPhrase);
  void SetSIPMessageBody(const std::string& body);
  std::string GetSIPMethod() const;
  std::string GetSIPVersion() const;
  std::string GetSIPStatusCode() const;
  std::string GetSIPReasonPhrase() const;
  std::string GetSIPMessageBody() const;

  // Query functions get a member, creating it when absent; 0 or the
  // member's not-created code with *out NULL. Get functions never create.
  long QuerySIPMethodData(CoreFW::CMessageData** out);
  long QuerySIPRequestURIParser(CSIPURIParser** out);
  long QuerySIPVersionData(CoreFW::CMessageData** out);
  long QuerySIPStatusCodeData(CoreFW::CMessageData** out);
  long QuerySIPReasonPhraseData(CoreFW::CMessageData** out);
  long QuerySIPMessageBodyData(CoreFW::CMessageData** out);
  CSIPURIParser* GetSIPRequestURIParser() const;

#define VANTREL_DECLARE_MESSAGE_HEADER(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  long QuerySIP##Name##Parser(Class** out);                                                               \
  Class* GetSIP##Name##Parser() const;
  VANTREL_SIP_MESSAGE_HEADERS(VANTREL_DECLARE_MESSAGE_HEADER)
#undef VANTREL_DECLARE_MESSAGE_HEADER

  /// The branch parameter of the topmost Via; "" when there is none.
  std::string GetBranchID() const;
  /// True when the message has a status code.
  bool IsSIPResponse() const;
  bool IsSIPProvisionalResponse() const;
  /// A response whose status is not provisional (false for a request).
  bool IsSIPFinalResponse() const;
  bool IsSIP2XXFinalResponse() const;
  /// A final response other than 2xx (false for a request).
  bool IsSIPNon2XXFinalResponse() const;

 private:
  /// The start line of `length` bytes; `uriText` is a buffer for the URI.
  long ParseRequestLine(const char* line, std::size_t length, std::string& uriText);
  long ParseResponseStatusLine(const char* line, std::size_t length);
  /// Reads the header lines from `offset`; on success `offset` is where the
  /// body starts. `value` is a buffer reused from line to line.
  long ParseMessageHeaders(const std::string& text, std::size_t& offset, std::string& value);
  /// One header line of `length` bytes (folded lines already joined) whose
  /// first ":" is at `colon`: dispatched to its member by name, skipped when
  /// the name is not a supported header. `value` is a buffer reused from
  /// line to line.
  long ParseHeaderLine(const char* line, std::size_t length, std::size_t colon, std::string& value);
  long QueryHeaderMember(_EnumSIPHeaderType row, ASIPParser** out);
  /// Parses a header's value into its member. Lists and name-addr values
  /// read the view in place; the others get it through `buffer`.
  template <class T>
  static long ParseMemberText(T* member, std::string_view text, std::string& buffer);
  // Whether T declares a ParseText of its own, which reads what its Parse
  // reads.
  template <class T, class = void>
  struct DeclaresParseText : std::false_type {};
  template <class T>
  struct DeclaresParseText<T, std::enable_if_t<std::is_same_v<decltype(&T::ParseText), long (T::*)(std::string_view)>>>
      : std::true_type {};
  /// The leading decimal number of the status code, saturated; 0 without one.
  long long GetStatusNumber() const;

  CoreFW::CMessageData* m_pSIPMethodData = NULL;
  CSIPURIParser* m_pSIPRequestURIParser = NULL;
  CoreFW::CMessageData* m_pSIPVersionData = NULL;
  CoreFW::CMessageData* m_pSIPStatusCodeData = NULL;
  CoreFW::CMessageData* m_pSIPReasonPhraseData = NULL;
#define VANTREL_DECLARE_MESSAGE_MEMBER(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) \
  Class* m_pSIP##Name##Parser = NULL;
  VANTREL_SIP_MESSAGE_HEADERS(VANTREL_DECLARE_MESSAGE_MEMBER)
#undef VANTREL_DECLARE_MESSAGE_MEMBER
  CoreFW::CMessageData* m_pSIPMessageBodyData = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPMessageParser);
