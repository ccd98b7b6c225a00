#pragma once

// The pools of several classes switched or emptied together, for fixtures
// that turn pooling on and restore it in TearDown.

#include "CPoolObject.h"

template <class... T>
struct PoolSet {
  static void SetObjectAllocationType(CoreFW::_EnumObjectAllocationType type) {
    (CoreFW::CPoolObject<T>::SetObjectAllocationType(type), ...);
  }
  static void ReleaseAllocatedObjects() { (CoreFW::CPoolObject<T>::ReleaseAllocatedObjects(), ...); }
  /// Objects made by the pools and not given back.
  static int InUse() {
    return ((CoreFW::CPoolObject<T>::GetObjectAllocatedSize() - CoreFW::CPoolObject<T>::GetObjectPoolSize()) + ...);
  }
  static int Allocated() { return (CoreFW::CPoolObject<T>::GetObjectAllocatedSize() + ...); }
};
