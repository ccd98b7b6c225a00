#pragma once

#include <string>

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Allow header (RFC 3261 20.5: [Method *(COMMA Method)]). Family: token
/// list (CSIPStringDataParser elements). Methods are kept as written (trimmed),
/// not checked against the method grammar. Unlike the other lists its
/// assignment is public.
class VANTREL_API CSIPAllowParser : public ASIPParserListParser {
  friend class CoreFW::CPoolObject<CSIPAllowParser>;

 public:
  static CSIPAllowParser* GetAvailable();
  void Release() override;
  ASIPParserListParser* Copy() override;
  CSIPAllowParser& operator=(const CSIPAllowParser& other);

  std::string GetHeaderName() const override;
  long QueryAvailableParser(ASIPParser** out) override;

 protected:
  CSIPAllowParser();
  CSIPAllowParser(const CSIPAllowParser& other);
  ~CSIPAllowParser() override;

 private:
  void ReleaseCSIPAllowParserData();
  void CopyCSIPAllowParserData(const CSIPAllowParser& other);
  void ReleaseParameters() override;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAllowParser);
