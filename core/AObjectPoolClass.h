#pragma once

#include "OrbelinExport.h"

namespace CoreFW {

template <class T>
class CPoolObject;

/// Base of every pooled object: whether its pool made it while pooling was
/// on, and the hooks its pool and owners call.
///
/// The small members are inline: every pooled object passes through them
/// each time it is made, reset or given back.
class ORBELIN_API AObjectPoolClass {
  template <class T>
  friend class CPoolObject;

 protected:
  // The first virtual slot of every pooled class; the pool deletes through it.
  virtual ~AObjectPoolClass();

 public:
  AObjectPoolClass(const AObjectPoolClass& other) : m_bPooled(other.m_bPooled), m_bFree(false) {}
  AObjectPoolClass& operator=(const AObjectPoolClass& other) {
    m_bPooled = other.m_bPooled;
    return *this;
  }

  bool IsPooled() const { return m_bPooled; }
  /// Gives the object back: it is reset, then kept by its pool or deleted.
  virtual void Release() = 0;

 protected:
  AObjectPoolClass() : m_bPooled(false), m_bFree(false) { ReleaseAObjectPoolClassData(); }

  void SetPooled(bool pooled) { m_bPooled = pooled; }
  /// The reset hook; the pooled flag survives every reset.
  virtual void ReleaseParameters() { ReleaseAObjectPoolClassData(); }

 private:
  void ReleaseAObjectPoolClassData() {}

  bool m_bPooled;
  // Set by the pool while the object is among its free ones, so a second
  // Release cannot list it twice. Neither copied nor reset.
  bool m_bFree;
};

}  // namespace CoreFW
