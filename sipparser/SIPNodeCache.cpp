#include "SIPNodeCache.h"

#include <cstdint>

namespace SIPParserFW {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepNodes = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepNodes = false;
#else
constexpr bool kKeepNodes = true;
#endif
#else
constexpr bool kKeepNodes = true;
#endif

// Sizes are kept in steps of 16 bytes; a block is made with the whole step,
// so that any block of a step serves any size of it.
constexpr std::size_t kStep = 16;
constexpr std::size_t kSteps = SIPNodeCache::kLargestKept / kStep;

constexpr std::size_t StepOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

struct Block {
  Block* next;
};

typedef std::list<ASIPParser*> ElementList;

// What a thread keeps. Plain data in the library's dynamic thread storage
// (not the static block: a library that is loaded and unloaded many times
// must not use that up); the thread's first give arranges for it to be freed
// at the thread's end, after which nothing more is kept.
struct KeptNodes {
  Block* head[kSteps];
  std::uint32_t count[kSteps];
  // The kept element list nodes, in `listStorage` once made.
  ElementList* list;
  alignas(ElementList) unsigned char listStorage[sizeof(ElementList)];
  bool armed;
  bool gone;
};

thread_local KeptNodes t_Kept;

// Frees what the thread keeps when it ends.
struct KeptNodesEnd {
  ~KeptNodesEnd() {
    t_Kept.gone = true;
    for (std::size_t step = 0; step < kSteps; ++step) {
      while (t_Kept.head[step] != nullptr) {
        Block* block = t_Kept.head[step];
        t_Kept.head[step] = block->next;
        ::operator delete(block);
      }
      t_Kept.count[step] = 0;
    }
    if (t_Kept.list != nullptr) {
      t_Kept.list->~ElementList();
      t_Kept.list = nullptr;
    }
  }
};

// The thread's kept nodes, ready to keep more; NULL once it is ending.
KeptNodes* Keeping() {
  KeptNodes& kept = t_Kept;
  if (kept.gone) return nullptr;
  if (!kept.armed) {
    static thread_local KeptNodesEnd end;
    (void)end;
    kept.list = new (kept.listStorage) ElementList();
    kept.armed = true;
  }
  return &kept;
}

}  // namespace

// Every small block is made with its whole step, whichever thread gives it
// back later and whether or not that one keeps it.
void* SIPNodeCache::Take(std::size_t size) {
  if (size == 0 || size > kLargestKept) return ::operator new(size);
  const std::size_t step = StepOf(size);
  if (kKeepNodes) {
    KeptNodes& kept = t_Kept;
    if (Block* block = kept.head[step]) {
      kept.head[step] = block->next;
      --kept.count[step];
      return block;
    }
  }
  return ::operator new((step + 1) * kStep);
}

void SIPNodeCache::Give(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (kKeepNodes && size != 0 && size <= kLargestKept) {
    const std::size_t step = StepOf(size);
    KeptNodes* kept = Keeping();
    if (kept != nullptr && kept->count[step] < kKeptPerSize) {
      Block* given = static_cast<Block*>(block);
      given->next = kept->head[step];
      kept->head[step] = given;
      ++kept->count[step];
      return;
    }
  }
  ::operator delete(block);
}

void SIPNodeCache::Append(std::list<ASIPParser*>& list, ASIPParser* element) {
  if (kKeepNodes) {
    ElementList* kept = t_Kept.list;
    if (kept != nullptr && !kept->empty()) {
      list.splice(list.end(), *kept, kept->begin());
      list.back() = element;
      return;
    }
  }
  list.push_back(element);
}

void SIPNodeCache::PopFront(std::list<ASIPParser*>& list) noexcept {
  if (kKeepNodes) {
    KeptNodes* kept = Keeping();
    if (kept != nullptr && kept->list->size() < kKeptPerSize) {
      kept->list->splice(kept->list->end(), list, list.begin());
      return;
    }
  }
  list.pop_front();
}

}  // namespace SIPParserFW
