#pragma once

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

/// One element of a Via header: a sent-protocol ("SIP/2.0/UDP"), a blank, a
/// sent-by (host, optionally ":" and a port) and optional ";" via-params.
class VANTREL_API CSIPViaParmParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPViaParmParser, ASIPParser)

 public:
  void SetProtocolName(const std::string& name);
  const std::string& GetProtocolName() const;
  void SetProtocolVersion(const std::string& version);
  const std::string& GetProtocolVersion() const;
  void SetTransport(const std::string& transport);
  const std::string& GetTransport() const;
  void SetHost(const std::string& host);
  const std::string& GetHost() const;
  /// Makes the port present, even when `port` is empty.
  void SetPortA(const std::string& port);
  /// "" when the port is absent or empty.
  std::string GetPort() const;

  /// The via-params, or NULL when none were parsed or queried.
  CSIPParamListParser* GetSIPViaParmParameters();
  /// The via-params, created (delimiters ";" and "=") when there are none.
  long QuerySIPViaParmParameters(CSIPParamListParser** out);

  /// Fields are replaced, the port only when the sent-by has one, and
  /// via-params are added to those held.
  long Parse(const std::string& viaParm) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;

 private:
  // The Via list hands its items over as views of its text.
  friend class ASIPParserListParser;
  long ParseText(std::string_view viaParm);

  std::string m_strProtocolName;
  std::string m_strProtocolVersion;
  std::string m_strTransport;
  std::string m_strHost;
  CoreFW::CMessageData* m_pPort = NULL;
  CSIPParamListParser* m_pViaParams = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPViaParmParser);
