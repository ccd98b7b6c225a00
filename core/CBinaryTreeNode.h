#pragma once

#include <cstddef>

namespace CoreFW {

template <class T>
class CSortedBinaryTree;

/// One node of a CSortedBinaryTree: the item (not owned), its children, and
/// the parent link and height the tree keeps itself balanced with.
template <class T>
class CBinaryTreeNode {
  friend class CSortedBinaryTree<T>;

 public:
  explicit CBinaryTreeNode(T* item)
      : m_pItem(item), m_pLeftNode(NULL), m_pRightNode(NULL), m_pParentNode(NULL), m_iHeight(1) {}
  /// Forgets the links; releases nothing.
  virtual ~CBinaryTreeNode() {
    m_pItem = NULL;
    m_pLeftNode = NULL;
    m_pRightNode = NULL;
    m_pParentNode = NULL;
  }

  CBinaryTreeNode(const CBinaryTreeNode&) = delete;
  CBinaryTreeNode& operator=(const CBinaryTreeNode&) = delete;

  T* GetItem() const { return m_pItem; }
  CBinaryTreeNode* GetLeftNode() const { return m_pLeftNode; }
  CBinaryTreeNode* GetRightNode() const { return m_pRightNode; }
  CBinaryTreeNode* GetParentNode() const { return m_pParentNode; }

 private:
  T* m_pItem;
  CBinaryTreeNode* m_pLeftNode;
  CBinaryTreeNode* m_pRightNode;
  CBinaryTreeNode* m_pParentNode;
  int m_iHeight;  // of the subtree below and including this node
};

}  // namespace CoreFW
