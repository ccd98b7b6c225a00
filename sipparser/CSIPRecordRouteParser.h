#pragma once

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Record-Route header: a comma list of addresses (From values).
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
