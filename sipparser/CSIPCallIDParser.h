#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace CoreFW {
class CMessageData;
}

namespace SIPParserFW {

/// The Call-ID header (RFC 3261 20.8: callid = word ["@" word]). Family:
/// single value, split at the first "@" into the call identifier and the
/// host; the word grammar is not checked. Also the element of In-Reply-To.
class VANTREL_API CSIPCallIDParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPCallIDParser, ASIPParser)

 public:
  void SetCallID(const std::string& callID);
  const std::string& GetCallID() const;
  /// Makes the host present, even when `host` is empty.
  void SetHost(const std::string& host);
  /// "" when the host is absent or empty.
  std::string GetHost() const;

  /// Splits at the first "@"; without one the host is left as it was.
  long Parse(const std::string& value) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

  /// A random version-4 UUID from the system's entropy, then "@" and `host`
  /// when `host` is not empty. Throws boost::uuids::entropy_error when the
  /// system gives no random bytes.
  static std::string GenerateCallID(const std::string& host);

 private:
  std::string m_strCallID;
  CoreFW::CMessageData* m_pHost = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPCallIDParser);
