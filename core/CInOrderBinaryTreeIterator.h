#pragma once

#include <cstddef>

#include "ABinaryTreeIterator.h"
#include "CScopeLockSyncronization.h"

namespace CoreFW {

/// Visits the items in ascending order; equal items in the order they were
/// inserted. The stack holds the path of left turns still to be visited, so
/// it never grows past the height of the tree. Stays inside the library.
template <class T>
class CInOrderBinaryTreeIterator : public ABinaryTreeIterator<T> {
 public:
  typedef CBinaryTreeNode<T> Node;

  explicit CInOrderBinaryTreeIterator(CSortedBinaryTree<T>& tree) : ABinaryTreeIterator<T>(tree) {}

  bool Begin() override {
    CScopeLockSyncronization guard(this->TreeLock());
    this->m_WorkStack.Clear();
    Node* root = this->RootNode();
    if (root == NULL) return false;
    PushLeftEdge(root);
    return true;
  }

  ABinaryTreeIterator<T>& operator++() override {
    CScopeLockSyncronization guard(this->TreeLock());
    if (!this->m_WorkStack.IsEmpty()) {
      Node* node = this->m_WorkStack.Pop(true);
      if (node->GetRightNode() != NULL) PushLeftEdge(node->GetRightNode());
    }
    return *this;
  }

  T* operator*() override {
    CScopeLockSyncronization guard(this->TreeLock());
    return this->m_WorkStack.IsEmpty() ? NULL : this->m_WorkStack.Pop(false)->GetItem();
  }

  bool IsEnd() override {
    CScopeLockSyncronization guard(this->TreeLock());
    return this->m_WorkStack.IsEmpty();
  }

 private:
  void PushLeftEdge(Node* node) {
    for (; node != NULL; node = node->GetLeftNode()) this->m_WorkStack.Push(node);
  }
};

}  // namespace CoreFW

#include "CSortedBinaryTree.h"
