#pragma once

#include <string>
#include <string_view>

#include "AMessageData.h"
#include "CPoolObject.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// One name/value item of a parameter list.
class VANTREL_API CSIPParam : public CoreFW::AMessageData {
  friend class CoreFW::CPoolObject<CSIPParam>;
  friend class CSIPParamListParser;

 public:
  /// An empty pair; NULL when the pool gives nothing.
  static CSIPParam* GetAvailable();
  /// A pair holding `name` and `value`; NULL when the pool gives nothing.
  static CSIPParam* GetAvailable(const std::string& name, const std::string& value);

  void SetParameter(const std::string& name, const std::string& value);
  const std::string& GetParameterName() const;
  const std::string& GetParameterValue() const;

  void Release() override;
  /// A deep copy from the pool; NULL when the pool gives nothing.
  CoreFW::AMessageData* Copy() override;

 protected:
  CSIPParam();
  CSIPParam(const CSIPParam& other);
  CSIPParam& operator=(const CSIPParam& other);
  ~CSIPParam() override;

 private:
  void ReleaseParameters() override;
  void ReleaseCSIPParmData();
  void CopyCSIPParmData(const CSIPParam& other);
  // The list stores the pieces of its text without building strings first.
  void AssignParameter(std::string_view name, std::string_view value);

  std::string m_strParameterName;
  std::string m_strParameterValue;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPParam);
