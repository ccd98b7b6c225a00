#pragma once

// The skeleton every pooled class shares, written once. A class names its
// own reset and copy pair (Release<Class>Data, Copy<Class>Data); these macros
// build construction, assignment, destruction, the reset chain and the pool
// access from them. The typed data classes and CKvSocketData name the pair
// after the class alone (ReleaseCLongTypeData, CopyCLongTypeData) through the
// ..._NAMED forms, which take the pair's name. The smallest complete example
// is CLongTypeData (core/CLongTypeData.h and .cpp).
//
// In the header, ORBELIN_POOLED_CLASS_NAMED(CLongTypeData, AMessageData,
// CLongTypeData) inside the class body declares:
//
//   friend class CoreFW::CPoolObject<CLongTypeData>;
//  public:
//   static CLongTypeData* GetAvailable();
//   void Release() override;
//   AMessageData* Copy() override;
//  protected:
//   CLongTypeData();
//   CLongTypeData(const CLongTypeData& other);
//   CLongTypeData& operator=(const CLongTypeData& other);
//   ~CLongTypeData() override;
//   void ReleaseParameters() override;
//  private:
//   void ReleaseCLongTypeData();
//   void CopyCLongTypeData(const CLongTypeData& other);
//
// (ORBELIN_POOLED_CLASS_NAMED(CLongTypeData, AMessageData, CLongTypeData);
// ORBELIN_POOLED_CLASS(CFoo, AMessageData) names the pair ReleaseCFooData and
// CopyCFooData.)
//
// In the source, ORBELIN_POOLED_LIFECYCLE_NAMED(CLongTypeData, AMessageData,
// CLongTypeData) and ORBELIN_POOLED_ACCESS(CLongTypeData, AMessageData)
// define all of those but the reset and copy pair, which the class writes
// itself.
//
// ReleaseParameters is protected in every class: a class's reset chain calls
// its direct base's, and several pooled classes are bases of others.

#include <cstddef>

#include "CPoolObject.h"

/// Inside the class body: the pool access and the protected lifecycle.
/// `CopyReturnType` is what Copy returns (the class or one of its bases).
/// Leaves the access at private.
#define ORBELIN_POOLED_CLASS(PooledClass, CopyReturnType) \
  ORBELIN_POOLED_CLASS_NAMED(PooledClass, CopyReturnType, PooledClass##Data)

/// As ORBELIN_POOLED_CLASS, with the reset and copy pair named
/// Release<DataName> and Copy<DataName>.
#define ORBELIN_POOLED_CLASS_NAMED(PooledClass, CopyReturnType, DataName) \
  friend class CoreFW::CPoolObject<PooledClass>;                          \
                                                                          \
 public:                                                                  \
  static PooledClass* GetAvailable();                                     \
  void Release() override;                                                \
  CopyReturnType* Copy() override;                                        \
                                                                          \
 protected:                                                               \
  PooledClass();                                                          \
  PooledClass(const PooledClass& other);                                  \
  PooledClass& operator=(const PooledClass& other);                       \
  ~PooledClass() override;                                                \
  void ReleaseParameters() override;                                      \
                                                                          \
 private:                                                                 \
  void Release##DataName();                                               \
  void Copy##DataName(const PooledClass& other);

/// In the source file: constructors, assignment (safe on itself), destructor
/// and ReleaseParameters, all made of the class's reset and copy pair and
/// the same members of `DirectBase`.
#define ORBELIN_POOLED_LIFECYCLE(PooledClass, DirectBase) \
  ORBELIN_POOLED_LIFECYCLE_NAMED(PooledClass, DirectBase, PooledClass##Data)

/// As ORBELIN_POOLED_LIFECYCLE, for a pair named Release<DataName> and
/// Copy<DataName>.
#define ORBELIN_POOLED_LIFECYCLE_NAMED(PooledClass, DirectBase, DataName)  \
  PooledClass::PooledClass() : DirectBase() { Release##DataName(); }       \
  PooledClass::PooledClass(const PooledClass& other) : DirectBase(other) { \
    Release##DataName();                                                   \
    Copy##DataName(other);                                                 \
  }                                                                        \
  PooledClass& PooledClass::operator=(const PooledClass& other) {          \
    if (this != &other) {                                                  \
      Release##DataName();                                                 \
      DirectBase::operator=(other);                                        \
      Copy##DataName(other);                                               \
    }                                                                      \
    return *this;                                                          \
  }                                                                        \
  PooledClass::~PooledClass() { Release##DataName(); }                     \
  void PooledClass::ReleaseParameters() {                                  \
    Release##DataName();                                                   \
    DirectBase::ReleaseParameters();                                       \
  }

/// In the source file: GetAvailable, Release and the deep Copy, which
/// returns the copy as `CopyReturnType`.
#define ORBELIN_POOLED_ACCESS(PooledClass, CopyReturnType)                                              \
  PooledClass* PooledClass::GetAvailable() { return CoreFW::CPoolObject<PooledClass>::GetAvailable(); } \
  void PooledClass::Release() {                                                                         \
    ReleaseParameters();                                                                                \
    CoreFW::CPoolObject<PooledClass>::Release(this);                                                    \
  }                                                                                                     \
  CopyReturnType* PooledClass::Copy() {                                                                 \
    PooledClass* copy = GetAvailable();                                                                 \
    if (copy == NULL) return NULL;                                                                      \
    *copy = *this;                                                                                      \
    return copy;                                                                                        \
  }
