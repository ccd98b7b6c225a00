#pragma once

// Makes the pools give nothing: pools allocate with nothrow new, which this
// header replaces for the whole test program. Include it in one source file
// of a program only (each test source is a program of its own).

#include <cstddef>
#include <new>

namespace testsupport {

// How many more nothrow allocations succeed; -1 means all of them.
inline int g_nothrowAllocationsLeft = -1;

// Lets the next `succeeding` pool allocations through and fails the rest
// while it lives.
class PoolsRunDry {
 public:
  explicit PoolsRunDry(int succeeding) { g_nothrowAllocationsLeft = succeeding; }
  ~PoolsRunDry() { g_nothrowAllocationsLeft = -1; }
  PoolsRunDry(const PoolsRunDry&) = delete;
  PoolsRunDry& operator=(const PoolsRunDry&) = delete;
};

}  // namespace testsupport

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (testsupport::g_nothrowAllocationsLeft == 0) return nullptr;
  if (testsupport::g_nothrowAllocationsLeft > 0) --testsupport::g_nothrowAllocationsLeft;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}
