/*
 * Keeps a Content-Length value as text through the shared single-value macros; nothing here
 * compares it with a body.
 */
#include "CSIPContentLengthParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPContentLengthParser, m_strContentLength, SetContentLength, GetContentLength,
                                   SIP_HEADER_CONTENT_LENGTH)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPContentLengthParser, m_strContentLength)

}  // namespace SIPParserFW
