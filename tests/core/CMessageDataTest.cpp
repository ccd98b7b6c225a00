#include "CMessageData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FWErrorCodes.h"
#include "support/PoolsRunDry.h"

// The buffers are arrays: their nothrow form runs dry with the pools.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (testsupport::g_nothrowAllocationsLeft == 0) return nullptr;
  if (testsupport::g_nothrowAllocationsLeft > 0) --testsupport::g_nothrowAllocationsLeft;
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

using CoreFW::CMessageData;

std::string Held(const CMessageData* data) {
  if (data->GetData() == nullptr) return "<none>";
  return std::string(static_cast<const char*>(data->GetData()), data->GetDataLength());
}

struct SetDataCase {
  const char* name;
  const char* bytes;
  unsigned int length;
  bool holds;  // whether the bytes are kept
};

const SetDataCase kSetData[] = {
    {"null pointer empties", nullptr, 5, false},
    {"zero length empties", "abc", 0, false},
    {"three bytes", "abc", 3, true},
    {"bytes after a zero byte are kept", "a\0b", 3, true},
};

TEST(CMessageDataTest, SetDataCopiesAndTerminates) {
  for (const SetDataCase& c : kSetData) {
    SCOPED_TRACE(c.name);
    CMessageData* data = CMessageData::GetAvailable("old", 3, 0);
    EXPECT_EQ(data->SetData(c.bytes, c.length), 0);
    if (c.holds) {
      EXPECT_EQ(Held(data), std::string(c.bytes, c.length));
      EXPECT_NE(data->GetData(), c.bytes);
      EXPECT_EQ(static_cast<const char*>(data->GetData())[c.length], '\0');
    } else {
      EXPECT_EQ(data->GetData(), nullptr);
      EXPECT_EQ(data->GetDataLength(), 0u);
    }
    data->Release();
  }
}

// Without room for the new bytes the object holds none (not the old ones)
// and says so; GetAvailable with bytes then gives no object. Bytes too many
// to be kept inside the object need room of their own; a short copy needs
// none and succeeds all the same.
TEST(CMessageDataTest, SetDataWithoutMemoryEmptiesAndReportsIt) {
  const std::string longText(200, 'n');
  CMessageData* data = CMessageData::GetAvailable("old", 3, 0);
  long result = 0;
  long shortResult = 0;
  {
    testsupport::PoolsRunDry dry(0);
    shortResult = data->SetData("short", 5);
    result = data->SetData(longText.data(), static_cast<unsigned int>(longText.size()));
  }
  EXPECT_EQ(shortResult, 0);
  EXPECT_EQ(result, CoreFW::FW_ERR_Q_CLASS_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(data->GetData(), nullptr);
  EXPECT_EQ(data->GetDataLength(), 0u);
  EXPECT_EQ(data->SetData("again", 5), 0);
  EXPECT_EQ(Held(data), "again");
  data->Release();

  testsupport::PoolsRunDry dry(1);  // the object, not its bytes
  EXPECT_EQ(CMessageData::GetAvailable(longText.data(), static_cast<unsigned int>(longText.size()), 7), nullptr);
}

// Bytes kept inside the object and bytes in a buffer of their own, and
// every change between the two: the object's own bytes given back to it
// (whole or in part), long after short, short after long, a copy of each.
TEST(CMessageDataTest, ShortAndLongBytesReplaceEachOther) {
  const std::string longText(100, 'L');
  CMessageData* data = CMessageData::GetAvailable("short", 5, 0);
  data->SetData(data->GetData(), 3);
  EXPECT_EQ(Held(data), "sho");
  data->SetData(longText.data(), static_cast<unsigned int>(longText.size()));
  EXPECT_EQ(Held(data), longText);
  data->SetData(static_cast<const char*>(data->GetData()) + 90, 10);
  EXPECT_EQ(Held(data), std::string(10, 'L'));
  data->SetData(longText.data(), static_cast<unsigned int>(longText.size()));
  data->SetData(data->GetData(), data->GetDataLength());
  EXPECT_EQ(Held(data), longText);
  CMessageData* copy = static_cast<CMessageData*>(data->Copy());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetData(), data->GetData());
  EXPECT_EQ(Held(copy), longText);
  copy->SetData("x", 1);
  CMessageData* shortCopy = static_cast<CMessageData*>(copy->Copy());
  EXPECT_NE(shortCopy->GetData(), copy->GetData());
  EXPECT_EQ(Held(shortCopy), "x");
  // An adopted buffer replaces bytes held inside the object.
  char* adopted = new char[4]{'a', 'b', 'c', '\0'};
  shortCopy->SetDataAddress(adopted, 3);
  EXPECT_EQ(shortCopy->GetData(), adopted);
  shortCopy->Release();
  copy->Release();
  data->Release();
}

TEST(CMessageDataTest, GetAvailableWithNoBytesKeepsStatus) {
  CMessageData* data = CMessageData::GetAvailable(nullptr, 0, 7);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetData(), nullptr);
  EXPECT_EQ(data->GetDataLength(), 0u);
  EXPECT_EQ(data->GetMessageDataStatus(), 7);
  data->Release();
}

TEST(CMessageDataTest, CopyIsIndependent) {
  CMessageData* data = CMessageData::GetAvailable("payload", 7, 4);
  CMessageData* copy = static_cast<CMessageData*>(data->Copy());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Held(copy), "payload");
  EXPECT_EQ(copy->GetMessageDataStatus(), 4);
  EXPECT_NE(copy->GetData(), data->GetData());
  EXPECT_FALSE(copy->IsPooled());
  data->Release();
  EXPECT_EQ(Held(copy), "payload");
  copy->Release();
}

TEST(CMessageDataTest, OwnBufferGivenBackIsSafe) {
  CMessageData* data = CMessageData::GetAvailable("abcdef", 6, 0);
  // Its own bytes, or a part of them, through SetData.
  data->SetData(data->GetData(), 3);
  EXPECT_EQ(Held(data), "abc");
  // Its own buffer through SetDataAddress keeps the buffer.
  data->SetDataAddress(const_cast<void*>(data->GetData()), 2);
  EXPECT_EQ(Held(data), "ab");
  data->Release();
}

TEST(CMessageDataTest, SetDataAddressAdoptsWithoutCopying) {
  CMessageData* data = CMessageData::GetAvailable();
  char* buffer = new char[4];
  std::memcpy(buffer, "wxyz", 4);
  data->SetDataAddress(buffer, 4);
  EXPECT_EQ(data->GetData(), buffer);
  EXPECT_EQ(data->GetDataLength(), 4u);
  // A copy adds the terminating zero.
  CMessageData* copy = static_cast<CMessageData*>(data->Copy());
  EXPECT_EQ(std::string(static_cast<const char*>(copy->GetData())), "wxyz");
  copy->Release();
  data->Release();
}

}  // namespace
