#pragma once

#include <cstddef>

#include "ABinaryTreeIterator.h"
#include "CScopeLockSyncronization.h"

namespace CoreFW {

/// Visits every node's children before the node itself (left subtree, right
/// subtree, node). Begin lays the whole order out on the output stack, so
/// the nodes may be deleted while the walk goes on.
template <class T>
class CPostOrderBinaryTreeIterator : public ABinaryTreeIterator<T> {
 public:
  typedef CBinaryTreeNode<T> Node;

  explicit CPostOrderBinaryTreeIterator(CSortedBinaryTree<T>& tree) : ABinaryTreeIterator<T>(tree) {}

  bool Begin() override {
    CScopeLockSyncronization guard(this->TreeLock());
    this->m_WorkStack.Clear();
    m_OutputStack.Clear();
    Node* root = this->RootNode();
    if (root == NULL) return false;
    this->m_WorkStack.Push(root);
    while (!this->m_WorkStack.IsEmpty()) {
      Node* node = this->m_WorkStack.Pop(true);
      m_OutputStack.Push(node);
      if (node->GetLeftNode() != NULL) this->m_WorkStack.Push(node->GetLeftNode());
      if (node->GetRightNode() != NULL) this->m_WorkStack.Push(node->GetRightNode());
    }
    return true;
  }

  ABinaryTreeIterator<T>& operator++() override {
    CScopeLockSyncronization guard(this->TreeLock());
    if (!m_OutputStack.IsEmpty()) m_OutputStack.Pop(true);
    return *this;
  }

  T* operator*() override {
    Node* node = CurrentNode();
    return node == NULL ? NULL : node->GetItem();
  }

  bool IsEnd() override {
    CScopeLockSyncronization guard(this->TreeLock());
    return m_OutputStack.IsEmpty();
  }

  /// The current node; NULL at the end.
  Node* CurrentNode() {
    CScopeLockSyncronization guard(this->TreeLock());
    return m_OutputStack.IsEmpty() ? NULL : m_OutputStack.Pop(false);
  }

 private:
  CStack<Node*> m_OutputStack;
};

}  // namespace CoreFW

#include "CSortedBinaryTree.h"
