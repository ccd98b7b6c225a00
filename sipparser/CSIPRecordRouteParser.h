#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Record-Route header (RFC 3261 20.30: rec-route *(COMMA rec-route),
/// rec-route = name-addr *(SEMI rr-param)). Family: name-addr list
/// (CSIPFromParser elements); a bare URI without brackets is accepted too.
class VANTREL_API CSIPRecordRouteParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPRecordRouteParser)

 public:
  /// A new Record-Route from the pool holding copies of the elements in
  /// reverse order, with the same delimiter and header format; NULL when the
  /// pool gives none. The caller releases it.
  ASIPParserListParser* ReverseCopy();

 private:
  void ReverseCopyCSIPRecordRouteParserData(const CSIPRecordRouteParser& other);
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPRecordRouteParser);
