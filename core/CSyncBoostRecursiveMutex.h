/*
 * Declares a lock backed by boost::recursive_mutex, for code whose locked methods call one another
 * on one thread.
 */
#pragma once

#include <boost/thread/recursive_mutex.hpp>

#include "ASyncronizationClass.h"

namespace CoreFW {

class CSyncronizationClassFactory;

/// Lock kind 4: boost::recursive_mutex, re-entrant.
class ORBELIN_API CSyncBoostRecursiveMutex : public ASyncronizationClass {
 public:
  virtual ~CSyncBoostRecursiveMutex();

  bool Lock() override;
  bool Unlock() override;

 protected:
  friend class CSyncronizationClassFactory;
  // Reached through the friend factory, which returns the new lock as its base type.
  explicit CSyncBoostRecursiveMutex(const std::string& name);

 private:
  CSyncBoostRecursiveMutex(const CSyncBoostRecursiveMutex&) = delete;
  CSyncBoostRecursiveMutex& operator=(const CSyncBoostRecursiveMutex&) = delete;

  boost::recursive_mutex m_mutex;
};

}  // namespace CoreFW
