#include "CSIPParam.h"

#include "SIPTextWriter.h"

#include <cstddef>

namespace SIPParserFW {

// The pooled skeleton by hand: this class's reset and copy pair is named
// after "Parm", which the shared macros cannot spell.
CSIPParam::CSIPParam() : CoreFW::AMessageData() { ReleaseCSIPParmData(); }

CSIPParam::CSIPParam(const CSIPParam& other) : CoreFW::AMessageData(other) {
  ReleaseCSIPParmData();
  CopyCSIPParmData(other);
}

CSIPParam& CSIPParam::operator=(const CSIPParam& other) {
  // Without this test, self-assignment would clear both strings before copying them from itself,
  // and the pair would be lost.
  if (this != &other) {
    ReleaseCSIPParmData();
    CoreFW::AMessageData::operator=(other);
    CopyCSIPParmData(other);
  }
  return *this;
}

CSIPParam::~CSIPParam() { ReleaseCSIPParmData(); }

void CSIPParam::ReleaseParameters() {
  ReleaseCSIPParmData();
  CoreFW::AMessageData::ReleaseParameters();
}

void CSIPParam::ReleaseCSIPParmData() {
  m_strParameterName.clear();
  m_strParameterValue.clear();
}

void CSIPParam::CopyCSIPParmData(const CSIPParam& other) {
  m_strParameterName = other.m_strParameterName;
  m_strParameterValue = other.m_strParameterValue;
}

CSIPParam* CSIPParam::GetAvailable() { return CoreFW::CPoolObject<CSIPParam>::GetAvailable(); }

CSIPParam* CSIPParam::GetAvailable(const std::string& name, const std::string& value) {
  CSIPParam* param = GetAvailable();
  if (param != NULL) param->SetParameter(name, value);
  return param;
}

void CSIPParam::Release() {
  // Clearing comes first so that the pair goes back to the pool without its old texts; the caller
  // must not use the pointer afterwards.
  ReleaseParameters();
  CoreFW::CPoolObject<CSIPParam>::Release(this);
}

CoreFW::AMessageData* CSIPParam::Copy() {
  CSIPParam* copy = GetAvailable();
  // The caller owns the copy and gives it back with Release.
  if (copy == NULL) return NULL;
  *copy = *this;
  return copy;
}

void CSIPParam::SetParameter(const std::string& name, const std::string& value) {
  m_strParameterName = name;
  m_strParameterValue = value;
}

void CSIPParam::AssignParameter(std::string_view name, std::string_view value) {
  SIPTextWriter::Assign(m_strParameterName, name.data(), name.size());
  SIPTextWriter::Assign(m_strParameterValue, value.data(), value.size());
}

const std::string& CSIPParam::GetParameterName() const { return m_strParameterName; }

const std::string& CSIPParam::GetParameterValue() const { return m_strParameterValue; }

}  // namespace SIPParserFW
