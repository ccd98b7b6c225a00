/*
 * Presents a media range under the Content-Type header name. The state belongs to
 * CSIPAcceptRangeParser, and the accessors, Parse and ToString forward to it, so a type, subtype
 * or parameter set through either class is the same data.
 */
#include "CSIPContentTypeParser.h"

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPContentTypeParser, CSIPAcceptRangeParser)
ORBELIN_POOLED_ACCESS(CSIPContentTypeParser, ASIPParser)

// Every field lives in the media range.
void CSIPContentTypeParser::ReleaseCSIPContentTypeParserData() {}

// A field added to this class would have to be copied here and cleared in the release method
// above.
void CSIPContentTypeParser::CopyCSIPContentTypeParserData(const CSIPContentTypeParser&) {}

void CSIPContentTypeParser::SetMediaType(const std::string& mediaType) {
  CSIPAcceptRangeParser::SetMediaType(mediaType);
}

const std::string& CSIPContentTypeParser::GetMediaType() const { return CSIPAcceptRangeParser::GetMediaType(); }

void CSIPContentTypeParser::SetMediaSubType(const std::string& mediaSubType) {
  CSIPAcceptRangeParser::SetMediaSubType(mediaSubType);
}

const std::string& CSIPContentTypeParser::GetMediaSubType() const { return CSIPAcceptRangeParser::GetMediaSubType(); }

CSIPParamListParser* CSIPContentTypeParser::GetSIPContentTypeParameters() const {
  return GetSIPAcceptRangeParameters();
}

long CSIPContentTypeParser::QuerySIPContentTypeParameters(CSIPParamListParser** out) {
  return QuerySIPAcceptRangeParameters(out);
}

long CSIPContentTypeParser::Parse(const std::string& value) { return CSIPAcceptRangeParser::Parse(value); }

std::string CSIPContentTypeParser::ToString() const { return CSIPAcceptRangeParser::ToString(); }

// Not forwarded like the accessors: the name is what sets this class apart from a plain media
// range.
std::string CSIPContentTypeParser::GetHeaderName() const { return GetRuntimeHeaderName(SIP_HEADER_CONTENT_TYPE); }

}  // namespace SIPParserFW
