#pragma once

// The nodes of the parser's maps and lists, kept for reuse by the thread that
// gave them back: a parameter list or an element list that is filled again
// after a reset takes its nodes from there instead of the heap. A thread
// keeps at most SIPNodeCache::kKeptPerSize nodes of each size and frees them
// when it ends. Builds with AddressSanitizer keep nothing, so that every use
// of a freed node is still seen.

#include <cstddef>
#include <list>
#include <new>

#include "VantrelExport.h"

namespace SIPParserFW {

class ASIPParser;

class VANTREL_API SIPNodeCache {
 public:
  /// The most nodes of one size a thread keeps.
  static constexpr std::size_t kKeptPerSize = 4096;
  /// The largest node kept; larger ones always come from the heap.
  static constexpr std::size_t kLargestKept = 128;

  /// A block of at least `size` bytes: a kept one, else a new one. Throws
  /// std::bad_alloc as operator new does.
  static void* Take(std::size_t size);
  /// Keeps or frees a block that Take gave for `size`.
  static void Give(void* block, std::size_t size) noexcept;

  /// Appends `element` to `list`, on a kept list node when there is one.
  /// Throws std::bad_alloc as push_back does.
  static void Append(std::list<ASIPParser*>& list, ASIPParser* element);
  /// Removes the first node of a list that is not empty, keeping the node
  /// when there is room.
  static void PopFront(std::list<ASIPParser*>& list) noexcept;
};

/// An allocator whose single objects go through SIPNodeCache: every node of
/// a node-based container, which allocates one object at a time.
template <class T>
class SIPNodeAllocator {
 public:
  typedef T value_type;

  SIPNodeAllocator() noexcept {}
  template <class U>
  SIPNodeAllocator(const SIPNodeAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n == 1) return static_cast<T*>(SIPNodeCache::Take(sizeof(T)));
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1) {
      SIPNodeCache::Give(p, sizeof(T));
    } else {
      ::operator delete(p);
    }
  }

  template <class U>
  bool operator==(const SIPNodeAllocator<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const SIPNodeAllocator<U>&) const noexcept {
    return false;
  }
};

}  // namespace SIPParserFW
