/*
 * Supplies what the parser classes have in common: the table of header names, lookups into it by
 * row, and the joining of quoted items that a tokenizer has cut apart. An object's naming style
 * decides which of a row's three names it writes, while the static lookups ignore the style. The
 * table is constant, so the style is the only state used here.
 */
#include "ASIPParser.h"

#include "SIPItemScanner.h"

#include <cstddef>
#include <cstring>

namespace SIPParserFW {

namespace {

// The enumeration has int as its underlying type, so a cast can give it a value outside the table.
// The lookups check here before they index.
bool IsTableRow(_EnumSIPHeaderType row) { return row >= SIP_HEADER_ACCEPT && row <= SIP_HEADER_NONE; }

}  // namespace

// Ends each header line when a list parser writes one header per element: name, colon, blank,
// element, then this.
const std::string ASIPParser::m_strCRLFDelimiter = "\n";
const std::string ASIPParser::m_strColonDelimiter = ":";

// Indexed directly by the enumerator's value, so each entry must stand at the position its number
// gives. SIP_HEADER_NONE is 44, which makes 45 entries with the nameless one last; an entry out of
// place would give another header's name.
const _StructSIPHeaderEntry ASIPParser::m_SIPHeaderEntry[SIP_HEADER_NONE + 1] = {
    {SIP_HEADER_ACCEPT, "accept", "Accept", ""},
    {SIP_HEADER_ACCEPT_ENCODING, "accept-encoding", "Accept-Encoding", ""},
    {SIP_HEADER_ACCEPT_LANGUAGE, "accept-language", "Accept-Language", ""},
    {SIP_HEADER_ALERT_INFO, "alert-info", "Alert-Info", ""},
    {SIP_HEADER_ALLOW, "allow", "Allow", ""},
    {SIP_HEADER_AUTHENTICATION_INFO, "authentication-info", "Authentication-Info", ""},
    {SIP_HEADER_AUTHORIZATION, "authorization", "Authorization", ""},
    {SIP_HEADER_CALL_ID, "call-id", "Call-ID", "i"},
    {SIP_HEADER_CALL_INFO, "call-info", "Call-Info", ""},
    {SIP_HEADER_CONTACT, "contact", "Contact", "m"},
    {SIP_HEADER_CONTENT_DISPOSITION, "content-disposition", "Content-Disposition", ""},
    {SIP_HEADER_CONTENT_ENCODING, "content-encoding", "Content-Encoding", "e"},
    {SIP_HEADER_CONTENT_LANGUAGE, "content-language", "Content-Language", ""},
    {SIP_HEADER_CONTENT_LENGTH, "content-length", "Content-Length", "l"},
    {SIP_HEADER_CONTENT_TYPE, "content-type", "Content-Type", "c"},
    {SIP_HEADER_CSEQ, "cseq", "CSeq", ""},
    {SIP_HEADER_DATE, "date", "Date", ""},
    {SIP_HEADER_ERROR_INFO, "error-info", "Error-Info", ""},
    {SIP_HEADER_EXPIRES, "expires", "Expires", ""},
    {SIP_HEADER_FROM, "from", "From", "f"},
    {SIP_HEADER_IN_REPLY_TO, "in-reply-to", "In-Reply-To", ""},
    {SIP_HEADER_MAX_FORWARDS, "max-forwards", "Max-Forwards", ""},
    {SIP_HEADER_MIN_EXPIRES, "min-expires", "Min-Expires", ""},
    {SIP_HEADER_MIME_VERSION, "mime-version", "Mime-Version", ""},
    {SIP_HEADER_ORGANIZATION, "organization", "Organization", ""},
    {SIP_HEADER_PRIORITY, "priority", "Priority", ""},
    {SIP_HEADER_PROXY_AUTHENTICATE, "proxy-authenticate", "Proxy-Authenticate", ""},
    {SIP_HEADER_PROXY_AUTHORIZATION, "proxy-authorization", "Proxy-Authorization", ""},
    {SIP_HEADER_PROXY_REQUIRE, "proxy-require", "Proxy-Require", ""},
    {SIP_HEADER_RECORD_ROUTE, "record-route", "Record-Route", ""},
    {SIP_HEADER_REPLY_TO, "reply-to", "Reply-To", ""},
    {SIP_HEADER_REQUIRE, "require", "Require", ""},
    {SIP_HEADER_RETRY_AFTER, "retry-after", "Retry-After", ""},
    {SIP_HEADER_ROUTE, "route", "Route", ""},
    {SIP_HEADER_SERVER, "server", "Server", ""},
    {SIP_HEADER_SUBJECT, "subject", "Subject", "s"},
    {SIP_HEADER_SUPPORTED, "supported", "Supported", "k"},
    {SIP_HEADER_TIMESTAMP, "timestamp", "Timestamp", ""},
    {SIP_HEADER_TO, "to", "To", "t"},
    {SIP_HEADER_UNSUPPORTED, "unsupported", "Unsupported", ""},
    {SIP_HEADER_USER_AGENT, "user-agent", "User-Agent", ""},
    {SIP_HEADER_VIA, "via", "Via", "v"},
    {SIP_HEADER_WARNING, "warning", "Warning", ""},
    {SIP_HEADER_WWW_AUTHENTICATE, "www-authenticate", "WWW-Authenticate", ""},
    {SIP_HEADER_NONE, "", "", ""},
};

ASIPParser::~ASIPParser() { ReleaseASIPParserData(); }

const char* ASIPParser::GetHeaderLowerName(_EnumSIPHeaderType row) {
  return IsTableRow(row) ? m_SIPHeaderEntry[row].pszLowerName : "";
}

const char* ASIPParser::GetHeaderUpperName(_EnumSIPHeaderType row) {
  return IsTableRow(row) ? m_SIPHeaderEntry[row].pszUpperName : "";
}

const char* ASIPParser::GetHeaderShortName(_EnumSIPHeaderType row) {
  return IsTableRow(row) ? m_SIPHeaderEntry[row].pszShortName : "";
}

// The compact style does not fall back to a longer name: Via gives "v", but Allow, which has no
// short form, gives "".
const char* ASIPParser::GetRuntimeHeaderName(_EnumSIPHeaderType row) const {
  switch (m_iHeaderNameStyle) {
    case kStyleLowerCase:
      return GetHeaderLowerName(row);
    case kStyleCanonical:
      return GetHeaderUpperName(row);
    case kStyleCompact:
      return GetHeaderShortName(row);
    default:
      return "";
  }
}

// The names of this row are empty in all three styles, so the result is "" until a class overrides
// the method.
std::string ASIPParser::GetHeaderName() const { return GetRuntimeHeaderName(SIP_HEADER_NONE); }

// Takes `"Brandt, Ada" <sip:a>` cut at ",": the token `"Brandt` ends inside a quote, so the piece
// ` Ada" <sip:a>` is fetched and the whole item is restored. The pieces joined are consumed from
// the context, so the caller's next call continues after them.
std::string ASIPParser::GetQuotedString(const std::string& token, const std::string& delimiter,
                                        CoreFW::FWTokenizer* context) {
  SIPEnclosure enclosure(false);
  if (!enclosure.MayOpen(token) || !enclosure.IsOpenAtEnd(token)) return token;
  std::string item(token);
  std::string piece;
  // With no context, or when the pieces run out, the item is returned with its quote still open;
  // no error is reported.
  while (context != NULL && context->Next(piece, delimiter)) {
    // The tokenizer removed the delimiter when cutting, so it is put back before the piece.
    item += delimiter;
    item += piece;
    if (!enclosure.IsOpenAtEnd(item)) break;
  }
  return item;
}

}  // namespace SIPParserFW
