#include "CPoolObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "AMessageData.h"
#include "AObjectRetentionClass.h"
#include "FWLogIDs.h"
#include "PooledClassMacros.h"
#include "support/PoolsRunDry.h"
#include "support/RecordingLogger.h"

// The pools' bookkeeping (their map and free list) allocates with the
// throwing new, which this program replaces so that it can fail on demand.
// Every form goes to malloc and free, so the sanitizers see matching pairs.
namespace pooltest {
// How many more throwing allocations succeed; -1 means all of them.
int g_throwingAllocationsLeft = -1;
}  // namespace pooltest

// The compiler cannot see that these pair up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (pooltest::g_throwingAllocationsLeft == 0) throw std::bad_alloc();
  if (pooltest::g_throwingAllocationsLeft > 0) --pooltest::g_throwingAllocationsLeft;
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace pooltest {

// Lets the next `succeeding` throwing allocations through and fails the
// rest while it lives.
class BookkeepingRunsDry {
 public:
  explicit BookkeepingRunsDry(int succeeding) { g_throwingAllocationsLeft = succeeding; }
  ~BookkeepingRunsDry() { g_throwingAllocationsLeft = -1; }
  BookkeepingRunsDry(const BookkeepingRunsDry&) = delete;
  BookkeepingRunsDry& operator=(const BookkeepingRunsDry&) = delete;
};

using CoreFW::CPoolObject;

// A pooled class of the test's own, following the pooled skeleton.
class Item : public CoreFW::AMessageData {
  ORBELIN_POOLED_CLASS(Item, CoreFW::AMessageData)

 public:
  int value = 0;
};

ORBELIN_POOLED_LIFECYCLE(Item, CoreFW::AMessageData)
ORBELIN_POOLED_ACCESS(Item, CoreFW::AMessageData)
void Item::ReleaseItemData() { value = 0; }
void Item::CopyItemData(const Item& other) { value = other.value; }

using Pool = CPoolObject<Item>;

class PoolTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Pool::ReleaseAllocatedObjects();
    Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  }

  // Objects taken while pooling is on, then all given back.
  std::vector<Item*> TakeAndReturn(int count) {
    std::vector<Item*> items;
    for (int i = 0; i < count; ++i) items.push_back(Item::GetAvailable());
    for (Item* item : items) item->Release();
    return items;
  }
};

// The virtual table of a pooled object: the destructor first, then Release,
// ReleaseParameters and, for message data, Copy. Under the Itanium C++ ABI a
// pointer to a virtual member function holds one plus the function's byte
// offset in the table, and a virtual destructor fills two entries (the
// complete and the deleting destructor).
template <class PointerToMember>
std::ptrdiff_t VirtualSlot(PointerToMember member) {
  struct Representation {
    std::uintptr_t pointer;
    std::ptrdiff_t adjustment;
  } representation;
  static_assert(sizeof(member) == sizeof(representation), "an Itanium pointer to member function");
  std::memcpy(&representation, &member, sizeof(representation));
  if ((representation.pointer & 1) == 0) return -1;  // not virtual
  return static_cast<std::ptrdiff_t>((representation.pointer - 1) / sizeof(void*));
}

// Reaches the protected reset hook; never made.
class SlotProbe : public CoreFW::AMessageData {
 public:
  static std::ptrdiff_t ReleaseParametersSlot() { return VirtualSlot(&SlotProbe::ReleaseParameters); }
};

TEST(AObjectPoolClassTest, DestructorComesFirstInTheVirtualTable) {
  EXPECT_EQ(VirtualSlot(&CoreFW::AObjectPoolClass::Release), 2);
  EXPECT_EQ(SlotProbe::ReleaseParametersSlot(), 3);
  EXPECT_EQ(VirtualSlot(&CoreFW::AMessageData::Copy), 4);
  EXPECT_EQ(VirtualSlot(&Item::Release), 2);
  EXPECT_EQ(VirtualSlot(&Item::Copy), 4);
}

TEST_F(PoolTest, PlainAllocationCreatesAndDeletesWithoutRecords) {
  Item* a = Item::GetAvailable();
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->IsPooled());
  a->Release();
  EXPECT_EQ(Pool::GetObjectPoolSize(), 0);
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 0);
}

TEST_F(PoolTest, PooledObjectIsResetAndHandedOutAgain) {
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  Item* a = Item::GetAvailable();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->IsPooled());
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 1);
  EXPECT_EQ(Pool::GetObjectPoolSize(), 0);
  a->value = 42;
  a->SetMessageDataStatus(3);
  a->Release();
  EXPECT_EQ(Pool::GetObjectPoolSize(), 1);

  Item* b = Item::GetAvailable();
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->value, 0);
  EXPECT_EQ(b->GetMessageDataStatus(), 0);
  EXPECT_TRUE(b->IsPooled());
  EXPECT_EQ(Pool::GetObjectPoolSize(), 0);
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 1);
  b->Release();
}

// Whatever order the objects come back in, and at every size of the free
// list (a few, past the places looked at one by one from the back, past the
// sorted list into the heap, and past the number of free objects a thread
// keeps once several threads share a pool: one thread alone keeps them all).
TEST_F(PoolTest, LowestAddressIsReusedFirst) {
  enum Order { kAsTaken, kReversed, kShuffled };
  for (int count : {5, 40, 300, static_cast<int>(CoreFW::kPoolShardLimit) + 8}) {
    for (Order order : {kAsTaken, kReversed, kShuffled}) {
      SCOPED_TRACE(testing::Message() << count << " objects, order " << order);
      Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
      std::vector<Item*> items;
      for (int i = 0; i < count; ++i) items.push_back(Item::GetAvailable());
      if (order == kReversed) std::reverse(items.begin(), items.end());
      if (order == kShuffled) std::shuffle(items.begin(), items.end(), std::mt19937(count));
      for (Item* item : items) item->Release();
      std::sort(items.begin(), items.end());
      // Half taken and given back again in another order, then all taken.
      std::vector<Item*> half;
      for (int i = 0; i < count / 2; ++i) half.push_back(Item::GetAvailable());
      ASSERT_TRUE(std::equal(half.begin(), half.end(), items.begin()));
      std::shuffle(half.begin(), half.end(), std::mt19937(count + 1));
      for (Item* item : half) item->Release();
      for (Item* expected : items) ASSERT_EQ(Item::GetAvailable(), expected);
      for (Item* item : items) item->Release();
      EXPECT_EQ(Pool::GetObjectPoolSize(), count);
      Pool::ReleaseAllocatedObjects();
    }
  }
}

// Threads taking and giving back objects of one pool at once: no object is
// handed to two holders at a time, and every object made is accounted for.
TEST_F(PoolTest, ThreadsShareOnePoolWithoutHandingAnObjectOutTwice) {
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  const int kThreads = 4;
  const int kHeld = 8;
  const int kRounds = 2000;
  std::mutex m;
  std::condition_variable cv;
  bool go = false;
  int clashes = 0;
  std::thread threads[kThreads];
  for (int t = 0; t < kThreads; ++t) {
    threads[t] = std::thread([&, t] {
      {
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return go; });
      }
      int ownClashes = 0;
      Item* held[kHeld];
      for (int round = 0; round < kRounds; ++round) {
        for (Item*& item : held) {
          item = Item::GetAvailable();
          // A reset object carries 0; anything else belongs to another holder.
          if (item->value != 0) ++ownClashes;
          item->value = t + 1;
        }
        for (Item* item : held) {
          if (item->value != t + 1) ++ownClashes;
          item->Release();
        }
      }
      std::lock_guard<std::mutex> g(m);
      clashes += ownClashes;
    });
  }
  {
    std::lock_guard<std::mutex> g(m);
    go = true;
  }
  cv.notify_all();
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(clashes, 0);
  EXPECT_LE(Pool::GetObjectAllocatedSize(), kThreads * kHeld);
  EXPECT_EQ(Pool::GetObjectPoolSize(), Pool::GetObjectAllocatedSize());
}

// A pooled class that counts its living objects, so a test sees what a
// pool operation deleted.
class Counted : public CoreFW::AMessageData {
  ORBELIN_POOLED_CLASS(Counted, CoreFW::AMessageData)

 public:
  static std::atomic<int> living;
};

std::atomic<int> Counted::living(0);
ORBELIN_POOLED_ACCESS(Counted, CoreFW::AMessageData)
Counted::Counted() : AMessageData() { ++living; }
Counted::Counted(const Counted& other) : AMessageData(other) { ++living; }
Counted& Counted::operator=(const Counted& other) {
  AMessageData::operator=(other);
  return *this;
}
Counted::~Counted() { --living; }
void Counted::ReleaseParameters() { AMessageData::ReleaseParameters(); }
void Counted::ReleaseCountedData() {}
void Counted::CopyCountedData(const Counted&) {}

using CountedPool = CPoolObject<Counted>;

// Runs `work(t)` on `threads` threads at once and joins them.
template <class Work>
void OnThreads(int threads, Work work) {
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t) running.emplace_back(work, t);
  for (std::thread& thread : running) thread.join();
}

class SharedPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { CountedPool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL); }
  void TearDown() override {
    CountedPool::ReleaseAllocatedObjects();
    CountedPool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
    EXPECT_EQ(Counted::living.load(), 0);
  }

  // Each of `threads` threads takes `each` objects and gives them back.
  static void FreeOnThreads(int threads, int each) {
    OnThreads(threads, [each](int) {
      std::vector<Counted*> held;
      for (int i = 0; i < each; ++i) held.push_back(Counted::GetAvailable());
      for (Counted* c : held) c->Release();
    });
  }
};

// Objects given back on other threads, some of them beyond what one thread
// keeps: the counts are exact, and a trim and the release of all reach
// every one of them, wherever it waits.
TEST_F(SharedPoolTest, CountsTrimAndReleaseOfAllReachObjectsFreedOnOtherThreads) {
  const int kThreads = 4;
  const int kEach = static_cast<int>(CoreFW::kPoolShardLimit) + 50;
  for (bool trim : {true, false}) {
    SCOPED_TRACE(trim ? "trim" : "release of all");
    Counted* inUse = Counted::GetAvailable();
    FreeOnThreads(kThreads, kEach);
    // A thread may have reused what one that ended earlier gave back.
    const int made = CountedPool::GetObjectAllocatedSize();
    EXPECT_GT(made, kEach);
    EXPECT_LE(made, kThreads * kEach + 1);
    EXPECT_EQ(CountedPool::GetObjectPoolSize(), made - 1);
    EXPECT_EQ(Counted::living.load(), made);
    if (trim) {
      RecordingLogger logger;
      CountedPool::ReleasePooledObjects(50, &logger);
      ASSERT_EQ(logger.lines.size(), 2u);
      EXPECT_NE(logger.lines[1].text.find("POOLED_SIZE: " + std::to_string(made - 1) + "\t"), std::string::npos);
      EXPECT_NE(logger.lines[1].text.find("OBJECT_RELEASED: 1\t REMAIN_ALLOC_SIZE: 1\t"), std::string::npos);
      EXPECT_EQ(CountedPool::GetObjectPoolSize(), 0);
      EXPECT_EQ(CountedPool::GetObjectAllocatedSize(), 1);
      EXPECT_EQ(Counted::living.load(), 1);
      inUse->Release();
      EXPECT_EQ(CountedPool::GetObjectPoolSize(), 1);
    } else {
      CountedPool::ReleaseAllocatedObjects();
      EXPECT_EQ(CountedPool::GetObjectPoolSize(), 0);
      EXPECT_EQ(CountedPool::GetObjectAllocatedSize(), 0);
      EXPECT_EQ(Counted::living.load(), 0);
    }
    CountedPool::ReleaseAllocatedObjects();
  }
}

// A thread that gives back more than it takes (objects made on another
// thread) keeps only a bounded number: the rest are found by the thread that
// takes them, which makes no new ones while those wait.
TEST_F(SharedPoolTest, ObjectsGivenBackElsewhereReachTheThreadThatTakes) {
  const int kRounds = 3;
  const int kBatch = static_cast<int>(CoreFW::kPoolShardLimit) * 2;
  std::vector<Counted*> batch;
  for (int round = 0; round < kRounds; ++round) {
    // Made (or reused) here, given back on another thread.
    for (int i = 0; i < kBatch; ++i) batch.push_back(Counted::GetAvailable());
    OnThreads(1, [&batch](int) {
      for (Counted* c : batch) c->Release();
    });
    batch.clear();
  }
  // The giving thread kept at most its share; this thread made the first
  // batch, and after that only what the giving thread kept back.
  EXPECT_LE(CountedPool::GetObjectAllocatedSize(), kBatch + (kRounds - 1) * static_cast<int>(CoreFW::kPoolShardLimit));
  EXPECT_EQ(CountedPool::GetObjectPoolSize(), CountedPool::GetObjectAllocatedSize());
}

// While threads take and give back, the counts read on another thread are
// always a state the pool was in: never more free objects than made ones.
TEST_F(SharedPoolTest, CountsReadDuringUseAreConsistent) {
  const int kThreads = 4;
  std::atomic<int> running(kThreads);
  std::atomic<int> inconsistent(0);
  std::thread reader([&] {
    while (running.load() > 0) {
      // Objects are only added while the threads run: the made count never
      // falls, and a free count above a made count read after it is wrong.
      const int before = CountedPool::GetObjectAllocatedSize();
      const int free = CountedPool::GetObjectPoolSize();
      const int after = CountedPool::GetObjectAllocatedSize();
      if (free > after || before > after) ++inconsistent;
    }
  });
  OnThreads(kThreads, [&running](int t) {
    std::vector<Counted*> held;
    for (int round = 0; round < 200; ++round) {
      for (int i = 0; i < 8 + t; ++i) held.push_back(Counted::GetAvailable());
      for (Counted* c : held) c->Release();
      held.clear();
    }
    --running;
  });
  reader.join();
  EXPECT_EQ(inconsistent.load(), 0);
  EXPECT_EQ(CountedPool::GetObjectPoolSize(), CountedPool::GetObjectAllocatedSize());
}

TEST_F(PoolTest, ObjectMadeWhilePoolingWasOffIsDeletedNotKept) {
  Item* plain = Item::GetAvailable();
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  plain->Release();
  EXPECT_EQ(Pool::GetObjectPoolSize(), 0);
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 0);
}

TEST_F(PoolTest, SwitchingBackToPlainAllocationNeverDeletesTwice) {
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  Item* inUse = Item::GetAvailable();
  TakeAndReturn(2);
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  // Given back now, it is deleted at once and forgotten by the pool ...
  inUse->Release();
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 2);
  // ... so emptying the pool later deletes only the two free ones (ASan
  // reports a second delete).
  Pool::ReleaseAllocatedObjects();
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 0);
  EXPECT_EQ(Pool::GetObjectPoolSize(), 0);
}

TEST_F(PoolTest, ReleaseAllocatedObjectsDeletesFreeAndInUse) {
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  Item::GetAvailable();  // still in use
  TakeAndReturn(3);
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 4);
  Pool::ReleaseAllocatedObjects();
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 0);
  EXPECT_EQ(Pool::GetObjectPoolSize(), 0);
}

TEST_F(PoolTest, CopyIsADeepCopyFromThePool) {
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  Item* a = Item::GetAvailable();
  a->value = 7;
  a->SetMessageDataStatus(9);
  CoreFW::AMessageData* copy = a->Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, a);
  EXPECT_EQ(static_cast<Item*>(copy)->value, 7);
  EXPECT_EQ(copy->GetMessageDataStatus(), 9);
  EXPECT_TRUE(copy->IsPooled());
  a->Release();
  copy->Release();
}

struct TrimCase {
  const char* name;
  int allocated;
  int free;
  double percent;
  int pooledLogged;
  long released;
  int remaining;
};

const TrimCase kTrim[] = {
    {"below the share keeps all", 10, 4, 50, 4, 0, 0},
    {"at the share trims all free", 10, 5, 50, 5, 1, 5},
    {"zero percent trims any free", 3, 1, 0, 1, 1, 2},
    {"above hundred never trims", 4, 4, 101, 4, 0, 0},
    {"no free object", 2, 0, 0, 0, 0, 0},
    {"empty pool", 0, 0, 0, 0, 0, 0},
};

TEST_F(PoolTest, TrimIsAllOrNothingAndLogsBothLines) {
  for (const TrimCase& c : kTrim) {
    SCOPED_TRACE(c.name);
    Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
    std::vector<Item*> inUse;
    for (int i = 0; i < c.allocated; ++i) inUse.push_back(Item::GetAvailable());
    for (int i = 0; i < c.free; ++i) inUse[i]->Release();

    RecordingLogger logger;
    Pool::ReleasePooledObjects(c.percent, &logger);

    ASSERT_EQ(logger.lines.size(), 2u);
    EXPECT_EQ(logger.lines[0].logID, CoreFW::FW_LOG_POOL_RELEASE_POOLED_OBJECTS_IN);
    EXPECT_EQ(logger.lines[0].level, CoreFW::LOG_LEVEL_INFO);
    char expectedIn[256];
    snprintf(expectedIn, sizeof(expectedIn),
             "CPoolObject<%s>::ReleasePooledObjects():IN\tPOOL_OBJ_SIZE_IN_PERCENT: %.2f\t", "pooltest::Item",
             c.percent);
    EXPECT_EQ(logger.lines[0].text, expectedIn);
    char expectedOut[512];
    snprintf(expectedOut, sizeof(expectedOut),
             "CPoolObject<%s>::ReleasePooledObjects():OUT\tPOOL_OBJ_SIZE_IN_PERCENT: %.2f\tPOOLED_SIZE: %d\t "
             "ALLOCATED_SIZE: %d\tOBJECT_RELEASED: %ld\t REMAIN_ALLOC_SIZE: %d\t",
             "pooltest::Item", c.percent, c.pooledLogged, c.allocated, c.released, c.remaining);
    EXPECT_EQ(logger.lines[1].logID, CoreFW::FW_LOG_POOL_RELEASE_POOLED_OBJECTS_OUT);
    EXPECT_EQ(logger.lines[1].text, expectedOut);

    EXPECT_EQ(Pool::GetObjectPoolSize(), c.released ? 0 : c.free);
    EXPECT_EQ(Pool::GetObjectAllocatedSize(), c.released ? c.allocated - c.free : c.allocated);
    for (int i = c.free; i < c.allocated; ++i) inUse[i]->Release();
    Pool::ReleaseAllocatedObjects();
  }
}

TEST_F(PoolTest, PoolWithoutALockStaysAtPlainAllocation) {
  {
    // The factory cannot make the critical section pooling needs.
    testsupport::PoolsRunDry dry(0);
    Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  }
  Item* a = Item::GetAvailable();
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->IsPooled());
  a->Release();
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 0);
  EXPECT_EQ(Pool::GetObjectPoolSize(), 0);
  Pool::ReleasePooledObjects(0, nullptr);
  Pool::ReleaseAllocatedObjects();
  // Once a lock can be had again, pooling works.
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  Item* b = Item::GetAvailable();
  EXPECT_TRUE(b->IsPooled());
  b->Release();
  EXPECT_EQ(Pool::GetObjectPoolSize(), 1);
}

// Given back twice, an object is still listed once: it cannot be handed to
// two holders later.
TEST_F(PoolTest, SecondReleaseOfOneObjectListsItOnce) {
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  Item* a = Item::GetAvailable();
  a->Release();
  a->Release();
  EXPECT_EQ(Pool::GetObjectPoolSize(), 1);
  Item* first = Item::GetAvailable();
  Item* second = Item::GetAvailable();
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 2);
  // Also once pooling is off again: the free object is not deleted under the
  // pool's record of it.
  first->Release();
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  first->Release();
  EXPECT_EQ(Pool::GetObjectPoolSize(), 1);
  second->Release();
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 1);
}

// When the pool cannot record a new object, the caller gets NULL and the
// counts stay true; nothing is thrown.
TEST_F(PoolTest, NewObjectThatCannotBeRecordedIsNotHandedOut) {
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  Item* a = nullptr;
  {
    BookkeepingRunsDry dry(1);  // the object itself, not its record
    EXPECT_NO_THROW(a = Item::GetAvailable());
  }
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 0);
  EXPECT_EQ(Pool::GetObjectPoolSize(), 0);
  Item* b = Item::GetAvailable();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 1);
  b->Release();
}

// When the free list cannot grow, an object given back leaves the pool
// instead (deleted and forgotten); nothing is thrown and the counts agree.
TEST_F(PoolTest, ObjectThatCannotBeListedFreeLeavesThePool) {
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  // A free list keeps the room it once grew to, and earlier tests of this
  // program may have grown this thread's list to any size: objects are
  // given back in batches that double until one no longer fits.
  std::size_t taken = 0;
  for (std::size_t batch = 256; batch <= (std::size_t(1) << 20); batch *= 2) {
    SCOPED_TRACE(batch);
    // Every free object is taken again, and new ones are made up to the batch.
    std::vector<Item*> items;
    for (std::size_t i = 0; i < batch; ++i) items.push_back(Item::GetAvailable());
    taken = items.size();
    ASSERT_EQ(Pool::GetObjectAllocatedSize(), static_cast<int>(taken));
    {
      BookkeepingRunsDry dry(0);
      for (Item* item : items) EXPECT_NO_THROW(item->Release());
    }
    if (Pool::GetObjectAllocatedSize() < static_cast<int>(taken)) break;
  }
  EXPECT_LT(Pool::GetObjectAllocatedSize(), static_cast<int>(taken)) << "the list never had to grow";
  EXPECT_EQ(Pool::GetObjectPoolSize(), Pool::GetObjectAllocatedSize());
}

// Every allocation type other than 0 pools, so each needs the pool's real
// lock: with none to be had, the pool stays at plain allocation.
TEST_F(PoolTest, EveryPoolingTypeTakesARealLock) {
  for (int type : {1, 2, -1}) {
    SCOPED_TRACE(type);
    {
      testsupport::PoolsRunDry dry(0);
      Pool::SetObjectAllocationType(static_cast<CoreFW::_EnumObjectAllocationType>(type));
    }
    Item* a = Item::GetAvailable();
    EXPECT_FALSE(a->IsPooled());
    a->Release();
    Pool::SetObjectAllocationType(static_cast<CoreFW::_EnumObjectAllocationType>(type));
    Item* b = Item::GetAvailable();
    EXPECT_TRUE(b->IsPooled());
    b->Release();
    EXPECT_EQ(Pool::GetObjectPoolSize(), 1);
    Pool::ReleaseAllocatedObjects();
    Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  }
}

TEST_F(PoolTest, TrimWithoutLoggerStillTrims) {
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  TakeAndReturn(2);
  Pool::ReleasePooledObjects(100, nullptr);
  EXPECT_EQ(Pool::GetObjectAllocatedSize(), 0);
}

// A shared object: the last reference given back deallocates it.
class Shared : public CoreFW::AObjectRetentionClass {
 public:
  int deallocations = 0;
  long Retain() { return RetainObject(); }
  long Drop() { return ReleaseObject(); }

 protected:
  void DeallocateObject() override { ++deallocations; }
};

TEST(AObjectRetentionClassTest, LastReferenceDeallocatesOnce) {
  Shared shared;
  EXPECT_EQ(shared.Retain(), 1);
  EXPECT_EQ(shared.Retain(), 2);
  EXPECT_EQ(shared.Drop(), 1);
  EXPECT_EQ(shared.deallocations, 0);
  EXPECT_EQ(shared.Drop(), 0);
  EXPECT_EQ(shared.deallocations, 1);
  // One release too many goes below zero and never deallocates again.
  EXPECT_EQ(shared.Drop(), -1);
  EXPECT_EQ(shared.GetRetentionCount(), -1);
  EXPECT_EQ(shared.deallocations, 1);
}

}  // namespace pooltest
