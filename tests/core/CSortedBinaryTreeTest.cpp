#include "CSortedBinaryTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "CInOrderBinaryTreeIterator.h"
#include "CPostOrderBinaryTreeIterator.h"
#include "CStack.h"
#include "CTimerDataItem.h"

namespace {

using CoreFW::AMessageHandler;
using CoreFW::CBinaryTreeNode;
using CoreFW::CInOrderBinaryTreeIterator;
using CoreFW::CPostOrderBinaryTreeIterator;
using CoreFW::CSortedBinaryTree;
using CoreFW::CTimerDataItem;
using CoreFW::FWTimeB64;

typedef CSortedBinaryTree<CTimerDataItem> Tree;
typedef CBinaryTreeNode<CTimerDataItem> Node;

// The tree compares handlers by address only; it never calls them.
AMessageHandler* FakeHandler(std::uintptr_t address) { return reinterpret_cast<AMessageHandler*>(address); }

FWTimeB64 At(std::int64_t milliseconds) {
  FWTimeB64 time{};
  time.time = milliseconds / 1000;
  time.millitm = static_cast<std::uint16_t>(milliseconds % 1000);
  return time;
}

// Items owned by the test, released when it ends.
class Items {
 public:
  ~Items() {
    for (CTimerDataItem* item : m_items) item->Release();
  }
  CTimerDataItem* Make(std::int64_t expiryMs, std::uintptr_t handler = 0x10, long id = 1) {
    CTimerDataItem* item = CTimerDataItem::GetAvailable(FakeHandler(handler), id, 0, At(0), At(expiryMs), nullptr);
    m_items.push_back(item);
    return item;
  }

 private:
  std::vector<CTimerDataItem*> m_items;
};

std::vector<CTimerDataItem*> InOrder(Tree& tree) {
  std::vector<CTimerDataItem*> items;
  CInOrderBinaryTreeIterator<CTimerDataItem> it(tree);
  for (it.Begin(); !it.IsEnd(); ++it) items.push_back(*it);
  return items;
}

std::vector<std::int64_t> Expiries(const std::vector<CTimerDataItem*>& items) {
  std::vector<std::int64_t> out;
  for (CTimerDataItem* item : items) out.push_back(item->GetElapsedTime().time * 1000 + item->GetElapsedTime().millitm);
  return out;
}

// Checks the links and the balance of every node, and that the post-order
// walk gives every node after both of its children. Returns the height.
int CheckShape(Tree& tree) {
  CPostOrderBinaryTreeIterator<CTimerDataItem> it(tree);
  std::unordered_map<const Node*, int> heights;  // of the nodes visited so far
  auto heightOf = [&](const Node* node) {
    if (node == nullptr) return 0;
    auto at = heights.find(node);
    EXPECT_NE(at, heights.end()) << "child visited after its parent";
    return at == heights.end() ? 0 : at->second;
  };
  int height = 0;
  const Node* last = nullptr;
  for (it.Begin(); !it.IsEnd(); ++it) {
    const Node* node = it.CurrentNode();
    for (const Node* child : {node->GetLeftNode(), node->GetRightNode()}) {
      if (child != nullptr) {
        EXPECT_EQ(child->GetParentNode(), node);
      }
    }
    int left = heightOf(node->GetLeftNode());
    int right = heightOf(node->GetRightNode());
    EXPECT_LE(std::abs(left - right), 1) << "unbalanced node";
    height = 1 + std::max(left, right);
    heights[node] = height;
    last = node;
  }
  if (last != nullptr) {
    EXPECT_EQ(last->GetParentNode(), nullptr) << "post-order must end at the root";
  }
  EXPECT_EQ(static_cast<int>(heights.size()), tree.Size());
  return last == nullptr ? 0 : height;
}

TEST(CStackTest, PopsLastPushedAndThrowsWhenEmpty) {
  CoreFW::CStack<int> stack;
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_TRUE(stack.Push(1));
  EXPECT_TRUE(stack.Push(2));
  EXPECT_EQ(stack.Pop(false), 2);
  EXPECT_EQ(stack.Pop(true), 2);
  EXPECT_EQ(stack.Pop(true), 1);
  EXPECT_TRUE(stack.IsEmpty());
  try {
    stack.Pop(false);
    FAIL() << "no throw";
  } catch (const char* text) {
    EXPECT_STREQ(text, "No More Item Found In Stack");
  }
}

TEST(CSortedBinaryTreeTest, EmptyTree) {
  Tree tree;
  EXPECT_TRUE(tree.IsEmpty());
  EXPECT_EQ(tree.Size(), 0);
  EXPECT_EQ(tree.Minimum(), nullptr);
  EXPECT_FALSE(tree.Insert(nullptr));
  EXPECT_FALSE(tree.Remove(nullptr));
  CInOrderBinaryTreeIterator<CTimerDataItem> inOrder(tree);
  EXPECT_FALSE(inOrder.Begin());
  EXPECT_TRUE(inOrder.IsEnd());
  EXPECT_EQ(*inOrder, nullptr);
  ++inOrder;  // stays at the end
  EXPECT_TRUE(inOrder.IsEnd());
  CPostOrderBinaryTreeIterator<CTimerDataItem> postOrder(tree);
  EXPECT_FALSE(postOrder.Begin());
  EXPECT_TRUE(postOrder.IsEnd());
  EXPECT_EQ(*postOrder, nullptr);
}

// Keys: expiry first, then the handler's address as an unsigned number, then
// the timer ID as a signed one; equal items in the order they came.
TEST(CSortedBinaryTreeTest, InOrderFollowsTheKeysAndKeepsEqualItemsInArrivalOrder) {
  Items items;
  Tree tree;
  // The third item is a twin of the second and belongs after it.
  std::vector<CTimerDataItem*> expected = {
      items.Make(5, 0x10, -3),        items.Make(5, 0x10, 2),    items.Make(5, 0x10, 2),    items.Make(5, 0x20, -9),
      items.Make(5, UINTPTR_MAX, -9), items.Make(6, 0x10, -100), items.Make(1005, 0x10, 1),
  };
  for (int order : {6, 2, 3, 0, 1, 5, 4}) ASSERT_TRUE(tree.Insert(expected[order]));
  // Arrival decides between the twins only.
  std::swap(expected[1], expected[2]);
  EXPECT_EQ(InOrder(tree), expected);
  EXPECT_EQ(tree.Minimum(), expected[0]);
  EXPECT_EQ(tree.Size(), 7);
  CheckShape(tree);
}

TEST(CSortedBinaryTreeTest, RemovesLeafOneChildAndTwoChildNodes) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> inserted;
    std::int64_t removed;
    std::vector<std::int64_t> left;
  };
  // With 20, 10, 30 inserted the tree is 20 over 10 and 30; a fourth item
  // hangs under one of the leaves.
  const Case cases[] = {
      {"leaf", {20, 10, 30}, 10, {20, 30}},
      {"node with a right child", {20, 10, 30, 40}, 30, {10, 20, 40}},
      {"node with a left child", {20, 10, 30, 5}, 10, {5, 20, 30}},
      {"root with two children", {20, 10, 30}, 20, {10, 30}},
      {"root whose successor lies deeper", {20, 10, 30, 25}, 20, {10, 25, 30}},
      {"inner node with two children", {40, 20, 60, 10, 30, 50, 70, 25}, 20, {10, 25, 30, 40, 50, 60, 70}},
      {"only node", {7}, 7, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Items items;
    Tree tree;
    CTimerDataItem* victim = nullptr;
    for (std::int64_t expiry : c.inserted) {
      CTimerDataItem* item = items.Make(expiry);
      if (expiry == c.removed) victim = item;
      ASSERT_TRUE(tree.Insert(item));
    }
    long references = victim->GetRetentionCount();
    EXPECT_TRUE(tree.Remove(victim));
    EXPECT_FALSE(tree.Remove(victim));
    EXPECT_EQ(victim->GetRetentionCount(), references) << "the tree owns no reference";
    EXPECT_EQ(Expiries(InOrder(tree)), c.left);
    EXPECT_EQ(tree.Size(), static_cast<int>(c.left.size()));
    CheckShape(tree);
  }
}

// A twin is a different timer: removing one leaves the other, whichever of
// them is asked for, and an equal item that the tree does not hold removes
// nothing.
TEST(CSortedBinaryTreeTest, RemovesEqualItemsByIdentity) {
  Items items;
  Tree tree;
  std::vector<CTimerDataItem*> twins;
  for (int i = 0; i < 9; ++i) {
    twins.push_back(items.Make(50));
    ASSERT_TRUE(tree.Insert(twins.back()));
  }
  ASSERT_TRUE(tree.Insert(items.Make(10)));
  ASSERT_TRUE(tree.Insert(items.Make(90)));
  EXPECT_FALSE(tree.Remove(items.Make(50)));
  for (int index : {4, 8, 0, 5}) {
    EXPECT_TRUE(tree.Remove(twins[index]));
    EXPECT_FALSE(tree.Remove(twins[index]));
    std::vector<CTimerDataItem*> all = InOrder(tree);
    EXPECT_EQ(std::find(all.begin(), all.end(), twins[index]), all.end());
  }
  std::vector<CTimerDataItem*> expected = {twins[1], twins[2], twins[3], twins[6], twins[7]};
  std::vector<CTimerDataItem*> all = InOrder(tree);
  EXPECT_EQ(std::vector<CTimerDataItem*>(all.begin() + 1, all.end() - 1), expected);
  CheckShape(tree);
}

// Random inserts and removals against a sorted copy; the shape is checked
// after every step.
TEST(CSortedBinaryTreeTest, StaysSortedAndBalancedUnderRandomChanges) {
  Items items;
  Tree tree;
  std::vector<CTimerDataItem*> model;
  std::mt19937 random(7);
  auto before = [](CTimerDataItem* a, CTimerDataItem* b) { return *a < *b; };
  for (int step = 0; step < 600; ++step) {
    if (model.empty() || random() % 3 != 0) {
      CTimerDataItem* item = items.Make(random() % 40, 0x10 + random() % 2, random() % 2);
      ASSERT_TRUE(tree.Insert(item));
      model.insert(std::upper_bound(model.begin(), model.end(), item, before), item);
    } else {
      CTimerDataItem* item = model[random() % model.size()];
      ASSERT_TRUE(tree.Remove(item));
      model.erase(std::find(model.begin(), model.end(), item));
    }
    ASSERT_EQ(InOrder(tree), model) << "step " << step;
    ASSERT_EQ(tree.Minimum(), model.empty() ? nullptr : model.front());
    CheckShape(tree);
    if (HasFailure()) return;
  }
}

// Timers set one after another arrive in ascending order: the tree must not
// become a chain, and none of its walks may recurse along one.
TEST(CSortedBinaryTreeTest, AscendingInsertsKeepTheTreeShallow) {
  const int count = 100000;
  Items items;
  Tree tree;
  for (int i = 0; i < count; ++i) ASSERT_TRUE(tree.Insert(items.Make(i)));
  EXPECT_EQ(tree.Size(), count);
  EXPECT_LE(CheckShape(tree), 25);  // an AVL tree of 100000 nodes is at most 24 high
  for (int i = 0; i < count / 2; ++i) ASSERT_TRUE(tree.Remove(tree.Minimum()));
  EXPECT_EQ(tree.Size(), count / 2);
  EXPECT_LE(CheckShape(tree), 24);
  tree.RemoveAll();
}

TEST(CSortedBinaryTreeTest, RemoveAllEmptiesTheTreeAndLeavesItUsable) {
  Items items;
  Tree tree;
  std::vector<CTimerDataItem*> added;
  for (int i = 0; i < 20; ++i) {
    added.push_back(items.Make(i % 7));
    ASSERT_TRUE(tree.Insert(added.back()));
  }
  tree.RemoveAll();
  EXPECT_TRUE(tree.IsEmpty());
  EXPECT_EQ(tree.Size(), 0);
  EXPECT_EQ(tree.Minimum(), nullptr);
  for (CTimerDataItem* item : added) EXPECT_EQ(item->GetRetentionCount(), 1) << "items are not touched";
  ASSERT_TRUE(tree.Insert(added[3]));
  EXPECT_EQ(InOrder(tree), std::vector<CTimerDataItem*>{added[3]});
  tree.RemoveAll();
}

}  // namespace
