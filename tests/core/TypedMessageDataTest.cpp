/*
 * Runs one set of lifecycle tests over three message data classes, then checks on their own how
 * the two number classes convert values. A traits struct per class supplies the setter, the
 * comparison and the reset check, so the typed tests name no concrete value. Objects come from
 * GetAvailable or Copy and go back through Release. The allocation type and the pool are static
 * state that outlives a test, so the fixture's teardown empties the pool and goes back to plain
 * allocation.
 */
#include <gtest/gtest.h>

#include <climits>

#include "CDateTimeTypeData.h"
#include "CLongTypeData.h"
#include "CUnsignedLongTypeData.h"
#include "support/PoolSet.h"

namespace {

using CoreFW::CDateTimeTypeData;
using CoreFW::CLongTypeData;
using CoreFW::CUnsignedLongTypeData;
using CoreFW::FWTimeB64;

// What the shared tests need to know of each class: a value that differs
// from the reset value in every field, and how to compare.
struct LongTraits {
  typedef CLongTypeData Data;
  static void SetValue(Data* data) { data->SetLongData(LONG_MIN); }
  static bool HoldsValue(const Data* data) { return data->GetLongData() == LONG_MIN; }
  static bool IsReset(const Data* data) { return data->GetLongData() == -1; }
};

struct UnsignedLongTraits {
  typedef CUnsignedLongTypeData Data;
  static void SetValue(Data* data) { data->SetUnsignedLongData(7); }
  static bool HoldsValue(const Data* data) { return data->GetUnsignedLongData() == 7; }
  // The reset value is -1 cut to 32 bits, not ULONG_MAX, which is larger where long has 64 bits.
  static bool IsReset(const Data* data) { return data->GetUnsignedLongData() == 0xFFFFFFFFUL; }
};

struct DateTimeTraits {
  typedef CDateTimeTypeData Data;
  // Each field differs from its reset value (-1, 0, 0, 0), so a copy that drops any one of them
  // fails HoldsValue.
  static void SetValue(Data* data) { data->SetDateTimeData(FWTimeB64{1719835200, 999, -60, 1}); }
  static bool HoldsValue(const Data* data) {
    const FWTimeB64& t = data->GetDateTimeData();
    return t.time == 1719835200 && t.millitm == 999 && t.timezone == -60 && t.dstflag == 1;
  }
  static bool IsReset(const Data* data) {
    const FWTimeB64& t = data->GetDateTimeData();
    return t.time == -1 && t.millitm == 0 && t.timezone == 0 && t.dstflag == 0;
  }
};

template <class Traits>
class TypedDataTest : public ::testing::Test {
 protected:
  typedef typename Traits::Data Data;
  typedef PoolSet<Data> Pool;

  // Runs even when an ASSERT leaves the test early, so pooled allocation cannot carry over into
  // the next test.
  void TearDown() override {
    Pool::ReleaseAllocatedObjects();
    Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  }
};

typedef ::testing::Types<LongTraits, UnsignedLongTraits, DateTimeTraits> AllTypedData;
TYPED_TEST_SUITE(TypedDataTest, AllTypedData);

TYPED_TEST(TypedDataTest, FreshObjectIsReset) {
  typename TypeParam::Data* data = TypeParam::Data::GetAvailable();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(TypeParam::IsReset(data));
  EXPECT_EQ(data->GetMessageDataStatus(), 0);
  data->Release();
}

TYPED_TEST(TypedDataTest, CopyOutlivesTheOriginal) {
  typename TypeParam::Data* data = TypeParam::Data::GetAvailable();
  TypeParam::SetValue(data);
  data->SetMessageDataStatus(3);
  auto* copy = static_cast<typename TypeParam::Data*>(data->Copy());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, data);
  // The original goes back before the copy is read, so a copy that merely pointed into it would
  // not pass for independent.
  data->Release();
  EXPECT_TRUE(TypeParam::HoldsValue(copy));
  EXPECT_EQ(copy->GetMessageDataStatus(), 3);
  copy->Release();
}

TYPED_TEST(TypedDataTest, PooledObjectComesBackReset) {
  TestFixture::Pool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  typename TypeParam::Data* data = TypeParam::Data::GetAvailable();
  TypeParam::SetValue(data);
  data->SetMessageDataStatus(5);
  // A pooled copy keeps its own pooled flag through the assignment.
  auto* copy = static_cast<typename TypeParam::Data*>(data->Copy());
  EXPECT_TRUE(copy->IsPooled());
  EXPECT_TRUE(TypeParam::HoldsValue(copy));
  copy->Release();
  data->Release();
  // Releasing keeps both objects in the pool: two allocated, none in use. The exact count relies
  // on the pool having been empty when the test began.
  EXPECT_EQ(TestFixture::Pool::Allocated(), 2);
  EXPECT_EQ(TestFixture::Pool::InUse(), 0);

  typename TypeParam::Data* again = TypeParam::Data::GetAvailable();
  // Either freed object may be handed out. Both held the set value and status 5, so the reset
  // checks below mean something whichever one returns.
  EXPECT_TRUE(again == data || again == copy);
  EXPECT_TRUE(again->IsPooled());
  EXPECT_TRUE(TypeParam::IsReset(again));
  EXPECT_EQ(again->GetMessageDataStatus(), 0);
  again->Release();
}

// The number classes' GetAvailable(value, status): the unsigned one keeps
// the low 32 bits of the signed value it is given.
struct NumberCase {
  const char* name;
  long value;
  int status;
  long asLong;
  unsigned long asUnsigned;
};

// The unsigned column is the value modulo 2^32: -2 ends in FFFFFFFE, which is 4294967294;
// 0x100000005 leaves 5; LONG_MIN has only its top bit set and leaves 0.
const NumberCase kNumbers[] = {
    {"small", 42, 3, 42, 42UL},
    {"minus one", -1, 0, -1, 4294967295UL},
    {"minus two", -2, -7, -2, 4294967294UL},
    {"above 32 bits", 0x100000005L, 1, 0x100000005L, 5UL},
    {"lowest long", LONG_MIN, INT_MIN, LONG_MIN, 0UL},
    {"highest long", LONG_MAX, INT_MAX, LONG_MAX, 4294967295UL},
};

TEST(TypedNumberDataTest, GetAvailableSetsValueAndStatus) {
  for (const NumberCase& c : kNumbers) {
    SCOPED_TRACE(c.name);
    CLongTypeData* signedData = CLongTypeData::GetAvailable(c.value, c.status);
    ASSERT_NE(signedData, nullptr);
    EXPECT_EQ(signedData->GetLongData(), c.asLong);
    EXPECT_EQ(signedData->GetMessageDataStatus(), c.status);
    signedData->Release();

    CUnsignedLongTypeData* unsignedData = CUnsignedLongTypeData::GetAvailable(c.value, c.status);
    ASSERT_NE(unsignedData, nullptr);
    EXPECT_EQ(unsignedData->GetUnsignedLongData(), c.asUnsigned);
    EXPECT_EQ(unsignedData->GetMessageDataStatus(), c.status);
    // The cast keeps the full width of long, so the setter itself has to cut to 32 bits just as
    // GetAvailable did.
    unsignedData->SetUnsignedLongData(static_cast<unsigned long>(c.value));
    EXPECT_EQ(unsignedData->GetUnsignedLongData(), c.asUnsigned);
    unsignedData->Release();
  }
}

}  // namespace
