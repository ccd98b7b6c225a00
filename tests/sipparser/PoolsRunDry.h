#pragma once

// Makes the pools give nothing. Pools allocate with nothrow new, which this
// header replaces for the whole test program, so include it from exactly one
// source file per program.

#include <cstddef>
#include <new>

namespace {

// How many more nothrow allocations succeed; -1 means all of them.
int g_nothrowAllocationsLeft = -1;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_nothrowAllocationsLeft == 0) return nullptr;
  if (g_nothrowAllocationsLeft > 0) --g_nothrowAllocationsLeft;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

// Lets the next `succeeding` pool allocations through and fails the rest
// while it lives.
class PoolsRunDry {
 public:
  explicit PoolsRunDry(int succeeding) { g_nothrowAllocationsLeft = succeeding; }
  ~PoolsRunDry() { g_nothrowAllocationsLeft = -1; }
  PoolsRunDry(const PoolsRunDry&) = delete;
  PoolsRunDry& operator=(const PoolsRunDry&) = delete;
};

}  // namespace
