// The pooled data of socket notifications: socket, failure and payload.
#include <gtest/gtest.h>

#include <string>

#include "CMessageData.h"
#include "net/CKvSocketData.h"
#include "net/CKvUDPSocket.h"

namespace {

using namespace CoreFW;

std::string Payload(CKvSocketData* data) {
  CMessageData* payload = data->GetSocketData();
  if (payload == nullptr || payload->GetData() == nullptr) return "<none>";
  return std::string(static_cast<const char*>(payload->GetData()), payload->GetDataLength());
}

TEST(CKvSocketDataTest, GetAvailableSetsSocketAndStatus) {
  CKvUDPSocket socket;
  CKvSocketData* data = CKvSocketData::GetAvailable(&socket, 3);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetSocket(), &socket);
  EXPECT_EQ(data->GetMessageDataStatus(), 3);
  EXPECT_EQ(data->GetSocketException().m_lErrorCode, 0);
  EXPECT_EQ(data->GetSocketException().m_strErrorText, "");
  EXPECT_EQ(data->GetSocketData(), nullptr);
  data->Release();
}

TEST(CKvSocketDataTest, CopyIsDeep) {
  CKvUDPSocket socket;
  CKvSocketData* data = CKvSocketData::GetAvailable(&socket, 1);
  data->SetSocketException(104, "Connection reset by peer");
  // The length is given as 3 because the literal holds a zero byte in the middle; measured as a C
  // string it would end after "a".
  data->SetSocketData(CMessageData::GetAvailable("a\0b", 3, 0));
  CKvSocketData* copy = static_cast<CKvSocketData*>(data->Copy());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetSocket(), &socket);
  EXPECT_EQ(copy->GetMessageDataStatus(), 1);
  EXPECT_EQ(copy->GetSocketException().m_lErrorCode, 104);
  EXPECT_EQ(copy->GetSocketException().m_strErrorText, "Connection reset by peer");
  ASSERT_NE(copy->GetSocketData(), nullptr);
  // Different addresses show that the copy got a payload object of its own.
  EXPECT_NE(copy->GetSocketData(), data->GetSocketData());
  // The copy outlives its source.
  data->Release();
  EXPECT_EQ(Payload(copy), std::string("a\0b", 3));

  // A payload replaced gives the earlier one back; setting the same keeps it.
  copy->SetSocketData(copy->GetSocketData());
  // Passing in the payload already held must not release it first, or the bytes compared here
  // would be gone.
  EXPECT_EQ(Payload(copy), std::string("a\0b", 3));
  copy->SetSocketData(CMessageData::GetAvailable("xy", 2, 0));
  EXPECT_EQ(Payload(copy), "xy");
  copy->Release();
}

TEST(CKvSocketDataTest, ReleasedObjectComesBackReset) {
  // Pool mode makes Release keep the object for the next GetAvailable; the address comparison
  // below depends on it.
  CPoolObject<CKvSocketData>::SetObjectAllocationType(OBJECT_ALLOCATION_POOL);
  CKvUDPSocket socket;
  CKvSocketData* data = CKvSocketData::GetAvailable(&socket, 5);
  data->SetSocketException(32, "Broken pipe");
  data->SetSocketData(CMessageData::GetAvailable("abc", 3, 0));
  data->Release();
  CKvSocketData* again = CKvSocketData::GetAvailable();
  // The same address proves reuse, so the empty fields checked next come from a reset and not from
  // a fresh construction.
  EXPECT_EQ(again, data);
  EXPECT_EQ(again->GetSocket(), nullptr);
  EXPECT_EQ(again->GetMessageDataStatus(), 0);
  EXPECT_EQ(again->GetSocketException().m_lErrorCode, 0);
  EXPECT_EQ(again->GetSocketException().m_strErrorText, "");
  EXPECT_EQ(again->GetSocketData(), nullptr);
  again->Release();
  // The allocation type is set for the class as a whole, so the test empties the pool and leaves
  // the type at OBJECT_ALLOCATION_NEW for whatever runs next.
  CPoolObject<CKvSocketData>::ReleaseAllocatedObjects();
  CPoolObject<CKvSocketData>::SetObjectAllocationType(OBJECT_ALLOCATION_NEW);
}

}  // namespace
