/*
 * Tests the timer item: its sort order, its sharing by reference count, its return to the pool and
 * its deep copy. GetAvailable hands out an item with one reference, Copy adds one and Release
 * takes one away; the last Release also releases the message data and resets the item. The pool is
 * static and shared between tests, so the fixture puts it back after each one.
 */
#include "CTimerDataItem.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "AMessageData.h"
#include "CPoolObject.h"

namespace {

using CoreFW::AMessageData;
using CoreFW::AMessageHandler;
using CoreFW::CTimerDataItem;
using CoreFW::FWTimeB64;
using Pool = CoreFW::CPoolObject<CTimerDataItem>;

// The address is made up and must never be dereferenced; the items here only compare it and give
// it back.
AMessageHandler* FakeHandler(std::uintptr_t address) { return reinterpret_cast<AMessageHandler*>(address); }

// Stores the milliseconds as given, without carrying, so that At(99, 1500) reaches the comparison
// unnormalised.
FWTimeB64 At(std::int64_t seconds, std::uint16_t milliseconds) {
  FWTimeB64 time{};
  time.time = seconds;
  time.millitm = milliseconds;
  return time;
}

// Message data that counts the copies taken of it and the releases.
class CountedData : public AMessageData {
 public:
  CountedData() {}
  ~CountedData() override {}
  // Returns the same object, so the counts of all holders add up in one place. Release therefore
  // must not delete it; the tests keep it on the stack.
  AMessageData* Copy() override {
    ++copies;
    return this;
  }
  void Release() override { ++releases; }
  int copies = 0;
  int releases = 0;
};

class CTimerDataItemTest : public ::testing::Test {
 protected:
  // The allocation type would outlive the test that switches it to pooling.
  void TearDown() override {
    Pool::ReleaseAllocatedObjects();
    Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  }
};

TEST_F(CTimerDataItemTest, OrdersByExpiryThenHandlerAddressThenSignedID) {
  struct Case {
    const char* name;
    // Compared as a total: 99 s and 1500 ms equal the reference's 100.500, while 90 s and 9999 ms
    // make 99.999 and come earlier. Several rows give the later keys the opposite tendency, so
    // they fail if a handler or ID outweighs the expiry.
    FWTimeB64 expiry;
    // Ordered as an unsigned number: read as signed, UINTPTR_MAX would be -1 and sort below
    // 0x1000.
    std::uintptr_t handler;
    long id;
    // Both false means that the item sorts after the reference.
    bool less, equal;  // of this item against the reference item
  };
  // The reference: expiry 100.500, handler 0x1000, ID 0.
  const Case cases[] = {
      {"earlier by a millisecond", At(100, 499), UINTPTR_MAX, 9, true, false},
      {"earlier across a second", At(99, 999), 0x1000, 0, true, false},
      {"later by a millisecond", At(100, 501), 0x1, -9, false, false},
      {"same expiry, lower handler", At(100, 500), 0xFFF, 9, true, false},
      {"same expiry, handler with the top bit set", At(100, 500), UINTPTR_MAX, -9, false, false},
      {"same expiry and handler, negative ID", At(100, 500), 0x1000, -1, true, false},
      {"same expiry and handler, higher ID", At(100, 500), 0x1000, 1, false, false},
      {"equal in all three", At(100, 500), 0x1000, 0, false, true},
      // Milliseconds of a second or more count as the time they add up to.
      {"a second carried in the milliseconds", At(99, 1500), 0x1000, 0, false, true},
      {"later through the carried milliseconds", At(99, 1501), 0x1, -9, false, false},
      {"earlier despite many milliseconds", At(90, 9999), UINTPTR_MAX, 9, true, false},
  };
  CTimerDataItem* reference = CTimerDataItem::GetAvailable(FakeHandler(0x1000), 0, 5, At(1, 0), At(100, 500), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Interval and request time take no part.
    CTimerDataItem* item = CTimerDataItem::GetAvailable(FakeHandler(c.handler), c.id, 77, At(3, 3), c.expiry, nullptr);
    EXPECT_EQ(*item < *reference, c.less);
    EXPECT_EQ(*item >= *reference, !c.less);
    EXPECT_EQ(*item == *reference, c.equal);
    // Swapping the sides checks that exactly one of less, equal and greater holds.
    EXPECT_EQ(*reference < *item, !c.less && !c.equal);
    item->Release();
  }
  reference->Release();
}

TEST_F(CTimerDataItemTest, SharedByReferenceAndResetWhenTheLastGoes) {
  // Must come before the first GetAvailable, so that the released item lands in the pool, where
  // its size can be checked.
  Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  CountedData data;
  CTimerDataItem* item = CTimerDataItem::GetAvailable(FakeHandler(0x20), 7, 250, At(1, 0), At(1, 250), &data);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetRetentionCount(), 1);
  EXPECT_EQ(data.copies, 0) << "the data is kept as given";
  EXPECT_EQ(item->Copy(), item);
  EXPECT_EQ(item->GetRetentionCount(), 2);
  item->Release();
  // One of two references is gone, so neither the item nor its data may be released yet.
  EXPECT_EQ(Pool::GetObjectPoolSize(), 0);
  EXPECT_EQ(data.releases, 0);
  item->Release();
  EXPECT_EQ(Pool::GetObjectPoolSize(), 1);
  EXPECT_EQ(data.releases, 1);

  CTimerDataItem* again = CTimerDataItem::GetAvailable(nullptr, 0, 0, At(-1, 0), At(-1, 0), nullptr);
  // The pool held one object, so the same one comes back, counting from 1 again.
  ASSERT_EQ(again, item);
  EXPECT_EQ(again->GetRetentionCount(), 1);
  again->Release();
  // The reset state as the pool keeps it.
  EXPECT_EQ(item->GetTimerHandler(), nullptr);
  // Reading the item after its last release works only because the pool still holds it. Cleared
  // times have -1 seconds, not 0.
  EXPECT_EQ(item->GetTimerID(), 0);
  EXPECT_EQ(item->GetElapsedTimeInMSec(), 0);
  EXPECT_EQ(item->GetRequestTime().time, -1);
  EXPECT_EQ(item->GetElapsedTime().time, -1);
  EXPECT_EQ(item->GetMessageData(), nullptr);
}

TEST_F(CTimerDataItemTest, DeepCopyTakesItsOwnDataCopy) {
  CountedData data;
  for (AMessageData* held : {static_cast<AMessageData*>(&data), static_cast<AMessageData*>(nullptr)}) {
    SCOPED_TRACE(held == nullptr ? "without data" : "with data");
    CTimerDataItem* item = CTimerDataItem::GetAvailable(FakeHandler(0x20), -4, 30, At(5, 1), At(5, 31), held);
    // With two references the original needs the two releases below, while the copy starts at 1
    // and needs one.
    item->Copy();  // a second reference, which the copy must not inherit
    CTimerDataItem* copy = item->DeepCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, item);
    EXPECT_EQ(copy->GetRetentionCount(), 1);
    EXPECT_TRUE(*copy == *item);
    EXPECT_EQ(copy->GetElapsedTimeInMSec(), 30);
    EXPECT_EQ(copy->GetRequestTime().millitm, 1);
    // CountedData returns itself as its copy, hence the same pointer; without data the copy holds
    // null too.
    EXPECT_EQ(copy->GetMessageData(), held);
    copy->Release();
    item->Release();
    item->Release();
  }
  // Totals over both rounds; the round without data adds nothing.
  EXPECT_EQ(data.copies, 1);
  EXPECT_EQ(data.releases, 2) << "one release by the copy, one by the original";
}

}  // namespace
