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
};
