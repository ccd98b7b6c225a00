/*
 * Declares a lock backed by boost::mutex, for code that does not lock twice on one thread.
 */
#pragma once

#include <boost/thread/mutex.hpp>

#include "ASyncronizationClass.h"

namespace CoreFW {

class CSyncronizationClassFactory;

/// Lock kind 3: boost::mutex, not re-entrant.
class ORBELIN_API CSyncBoostMutex : public ASyncronizationClass {
 public:
  virtual ~CSyncBoostMutex();

  bool Lock() override;
  bool Unlock() override;

 protected:
  friend class CSyncronizationClassFactory;
  // Protected, so outside code gets this lock from the factory, which is a friend.
  explicit CSyncBoostMutex(const std::string& name);

 private:
  CSyncBoostMutex(const CSyncBoostMutex&) = delete;
  CSyncBoostMutex& operator=(const CSyncBoostMutex&) = delete;

  boost::mutex m_mutex;
};

}  // namespace CoreFW
