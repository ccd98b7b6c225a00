#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The CSeq header (RFC 3261 20.16: 1*DIGIT LWS Method). Family: single
/// value, split at the first blank into the number and the method; neither
/// part is checked (a number that is not numeric, or an empty method, is kept).
class VANTREL_API CSIPCSeqParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPCSeqParser, ASIPParser)

 public:
  void SetNumber(const std::string& number);
  const std::string& GetNumber() const;
  void SetMethod(const std::string& method);
  const std::string& GetMethod() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  std::string m_strNumber;
  std::string m_strMethod;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPCSeqParser);
