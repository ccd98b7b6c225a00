#pragma once

// Makes the pools give nothing, for the not-created paths. Pools allocate
// with nothrow new, which this header replaces for the whole test program:
// include it in one source file of a program only. The switches are atomic,
// since worker threads of the program allocate too.

#include <atomic>
#include <cstddef>
#include <new>

namespace testsupport {

// How many more nothrow allocations succeed; -1 means all of them.
std::atomic<int> g_nothrowAllocationsLeft(-1);
// How many of the next nothrow allocations fail before they succeed again.
std::atomic<int> g_nothrowAllocationsToFail(0);

/// Lets the next `succeeding` pool allocations through and fails the rest
/// while it lives.
class PoolsRunDry {
 public:
  explicit PoolsRunDry(int succeeding) { g_nothrowAllocationsLeft = succeeding; }
  ~PoolsRunDry() { g_nothrowAllocationsLeft = -1; }
  PoolsRunDry(const PoolsRunDry&) = delete;
  PoolsRunDry& operator=(const PoolsRunDry&) = delete;
};

/// Fails the next `failing` pool allocations, then lets them through again;
/// `Left()` tells how many failures were not used up.
class PoolsFailNext {
 public:
  explicit PoolsFailNext(int failing) { g_nothrowAllocationsToFail = failing; }
  ~PoolsFailNext() { g_nothrowAllocationsToFail = 0; }
  int Left() const { return g_nothrowAllocationsToFail.load(); }
  PoolsFailNext(const PoolsFailNext&) = delete;
  PoolsFailNext& operator=(const PoolsFailNext&) = delete;
};

}  // namespace testsupport

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  int toFail = testsupport::g_nothrowAllocationsToFail.load();
  while (toFail > 0) {
    if (testsupport::g_nothrowAllocationsToFail.compare_exchange_weak(toFail, toFail - 1)) return nullptr;
  }
  int left = testsupport::g_nothrowAllocationsLeft.load();
  while (left >= 0) {
    if (left == 0) return nullptr;
    if (testsupport::g_nothrowAllocationsLeft.compare_exchange_weak(left, left - 1)) break;
  }
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}
