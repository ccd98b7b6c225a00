#pragma once

#include <cstddef>

#include "ASyncronizationClass.h"
#include "CBinaryTreeNode.h"
#include "CStack.h"

namespace CoreFW {

template <class T>
class CSortedBinaryTree;

/// Walks a CSortedBinaryTree with a stack of nodes. Each step takes the
/// tree's lock for its own length; a caller that walks while others change
/// the tree holds a lock of its own around the whole walk.
template <class T>
class ABinaryTreeIterator {
 public:
  typedef CBinaryTreeNode<T> Node;

  explicit ABinaryTreeIterator(CSortedBinaryTree<T>& tree) : m_Tree(tree) {}
  virtual ~ABinaryTreeIterator() {}

  ABinaryTreeIterator(const ABinaryTreeIterator&) = delete;
  ABinaryTreeIterator& operator=(const ABinaryTreeIterator&) = delete;

  /// Goes to the first item; false when the tree is empty.
  virtual bool Begin() = 0;
  virtual ABinaryTreeIterator& operator++() = 0;
  /// The current item; NULL at the end.
  virtual T* operator*() = 0;
  virtual bool IsEnd() = 0;

 protected:
  Node* RootNode() const { return m_Tree.m_pRootNode; }
  ASyncronizationClass* TreeLock() const { return m_Tree.m_pSyncronizationObject; }

  CSortedBinaryTree<T>& m_Tree;
  CStack<Node*> m_WorkStack;
};

}  // namespace CoreFW
