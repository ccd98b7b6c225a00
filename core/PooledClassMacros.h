#pragma once

// The skeleton every pooled class shares, written once. A class names its
// own reset and copy pair (Release<Class>Data, Copy<Class>Data); these macros
// build construction, assignment, destruction, the reset chain and the pool
// access from them.

#include <cstddef>

#include "CPoolObject.h"

/// Inside the class body: the pool access and the protected lifecycle.
/// Leaves the access at private.
#define ORBELIN_POOLED_CLASS(Class, CopyType) \
  friend class CoreFW::CPoolObject<Class>;    \
                                              \
 public:                                      \
  static Class* GetAvailable();               \
  void Release() override;                    \
  CopyType* Copy() override;                  \
                                              \
 protected:                                   \
  Class();                                    \
  Class(const Class& other);                  \
  Class& operator=(const Class& other);       \
  ~Class() override;                          \
                                              \
 private:                                     \
  void Release##Class##Data();                \
  void Copy##Class##Data(const Class& other);

/// In the source file: constructors, assignment (safe on itself), destructor
/// and ReleaseParameters, all made of the class's reset and copy pair.
#define ORBELIN_POOLED_LIFECYCLE(Class, Base)     \
  Class::Class() : Base() { Release##Class##Data(); } \
  Class::Class(const Class& other) : Base(other) { \
    Release##Class##Data();                        \
    Copy##Class##Data(other);                      \
  }                                                \
  Class& Class::operator=(const Class& other) {    \
    if (this != &other) {                          \
      Release##Class##Data();                      \
      Base::operator=(other);                      \
      Copy##Class##Data(other);                    \
    }                                              \
    return *this;                                  \
  }                                                \
  Class::~Class() { Release##Class##Data(); }      \
  void Class::ReleaseParameters() {                \
    Release##Class##Data();                        \
    Base::ReleaseParameters();                     \
  }

/// In the source file: GetAvailable, Release and the deep Copy.
#define ORBELIN_POOLED_ACCESS(Class, CopyType)                                          \
  Class* Class::GetAvailable() { return CoreFW::CPoolObject<Class>::GetAvailable(); } \
  void Class::Release() {                                                             \
    ReleaseParameters();                                                              \
    CoreFW::CPoolObject<Class>::Release(this);                                        \
  }                                                                                   \
  CopyType* Class::Copy() {                                                           \
    Class* copy = GetAvailable();                                                     \
    if (copy == NULL) return NULL;                                                    \
    *copy = *this;                                                                    \
    return copy;                                                                      \
  }
