#pragma once

// The skeleton every pooled class shares, written once. A class names its
// own reset and copy pair (Release<Class>Data, Copy<Class>Data); these macros
// build construction, assignment, destruction, the reset chain and the pool
// access from them. The smallest complete example is CLongTypeData
// (core/CLongTypeData.h and .cpp).
//
// In the header, ORBELIN_POOLED_CLASS(CLongTypeData, AMessageData) inside
// the class body declares:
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
//   void ReleaseCLongTypeDataData();
//   void CopyCLongTypeDataData(const CLongTypeData& other);
//
// In the source, ORBELIN_POOLED_LIFECYCLE(CLongTypeData, AMessageData) and
// ORBELIN_POOLED_ACCESS(CLongTypeData, AMessageData) define all of those but
// the reset and copy pair, which the class writes itself.
//
// ReleaseParameters is protected in every class: a class's reset chain calls
// its direct base's, and several pooled classes are bases of others.

#include <cstddef>

#include "CPoolObject.h"

/// Inside the class body: the pool access and the protected lifecycle.
/// `CopyReturnType` is what Copy returns (the class or one of its bases).
/// Leaves the access at private.
#define ORBELIN_POOLED_CLASS(PooledClass, CopyReturnType) \
  friend class CoreFW::CPoolObject<PooledClass>;          \
                                                          \
 public:                                                  \
  static PooledClass* GetAvailable();                     \
  void Release() override;                                \
  CopyReturnType* Copy() override;                        \
                                                          \
 protected:                                               \
  PooledClass();                                          \
  PooledClass(const PooledClass& other);                  \
  PooledClass& operator=(const PooledClass& other);       \
  ~PooledClass() override;                                \
  void ReleaseParameters() override;                      \
                                                          \
 private:                                                 \
  void Release##PooledClass##Data();                      \
  void Copy##PooledClass##Data(const PooledClass& other);

/// In the source file: constructors, assignment (safe on itself), destructor
/// and ReleaseParameters, all made of the class's reset and copy pair and
/// the same members of `DirectBase`.
#define ORBELIN_POOLED_LIFECYCLE(PooledClass, DirectBase)                     \
  PooledClass::PooledClass() : DirectBase() { Release##PooledClass##Data(); } \
  PooledClass::PooledClass(const PooledClass& other) : DirectBase(other) {    \
    Release##PooledClass##Data();                                             \
    Copy##PooledClass##Data(other);                                           \
  }                                                                           \
  PooledClass& PooledClass::operator=(const PooledClass& other) {             \
    if (this != &other) {                                                     \
      Release##PooledClass##Data();                                           \
      DirectBase::operator=(other);                                           \
      Copy##PooledClass##Data(other);                                         \
    }                                                                         \
    return *this;                                                             \
  }                                                                           \
  PooledClass::~PooledClass() { Release##PooledClass##Data(); }               \
  void PooledClass::ReleaseParameters() {                                     \
    Release##PooledClass##Data();                                             \
    DirectBase::ReleaseParameters();                                          \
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
