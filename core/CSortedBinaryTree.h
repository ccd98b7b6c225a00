#pragma once

#include <algorithm>
#include <cstddef>
#include <new>

#include "ASyncronizationClass.h"
#include "CBinaryTreeNode.h"
#include "CPostOrderBinaryTreeIterator.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"

namespace CoreFW {

template <class T>
class ABinaryTreeIterator;

/// A sorted binary tree of item pointers, ordered by the items' `<` and `>=`.
/// An item goes left of a node when it is `<` the node's item and right when
/// it is `>=`, so items that compare equal keep the order they were inserted
/// in. The tree holds the pointers but owns neither the items nor any
/// reference to them.
///
/// The tree keeps itself height-balanced (AVL): timers set one after another
/// arrive in ascending order, which would otherwise grow a chain as long as
/// the number of pending timers. Rotations keep the in-order sequence, so the
/// order of the items, equal ones included, is exactly the insertion rule's.
///
/// Every public operation runs under the tree's own re-entrant lock; the
/// iterators take it again for each of their steps.
template <class T>
class CSortedBinaryTree {
  friend class ABinaryTreeIterator<T>;

 public:
  typedef CBinaryTreeNode<T> Node;

  CSortedBinaryTree() : m_pRootNode(NULL), m_iSize(0), m_pSyncronizationObject(CreateTreeLock()) {}
  /// Deletes whatever nodes are left and the lock; the items are not touched.
  virtual ~CSortedBinaryTree() {
    RemoveAll();
    delete m_pSyncronizationObject;
  }

  CSortedBinaryTree(const CSortedBinaryTree&) = delete;
  CSortedBinaryTree& operator=(const CSortedBinaryTree&) = delete;

  /// Adds the item after every item it is `>=` to; false when no node could
  /// be made or the item is NULL.
  bool Insert(T* item) {
    if (item == NULL) return false;
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    Node* node = CreateNode(item);
    if (node == NULL) return false;
    try {
      InsertNode(node);
    } catch (...) {
      delete node;
      throw;
    }
    ++m_iSize;
    return true;
  }

  /// Removes the node that holds this very item (not merely an equal one);
  /// false when no node holds it.
  bool Remove(T* item) {
    if (item == NULL) return false;
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    // The first item in order is the one most often removed (the earliest
    // timer): then it is the node the search below would find.
    Node* node = MinimumNode(m_pRootNode);
    if (node == NULL || node->m_pItem != item) node = FindNode(item);
    // Equal items lie next to each other in order: the one sought is among them.
    while (node != NULL && node->m_pItem != item) {
      node = SuccessorNode(node);
      if (node != NULL && !(*node->m_pItem == *item)) node = NULL;
    }
    if (node == NULL) return false;
    DeleteNode(node);
    --m_iSize;
    return true;
  }

  /// The first item in order; NULL when the tree is empty.
  T* Minimum() {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    Node* node = MinimumNode(m_pRootNode);
    return node == NULL ? NULL : node->m_pItem;
  }

  int Size() {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    return m_iSize;
  }

  bool IsEmpty() {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    return IsEmpty(m_pRootNode);
  }

  /// Deletes every node, children before their parent, and leaves the tree
  /// empty and usable; the items are not touched.
  void RemoveAll() {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    CPostOrderBinaryTreeIterator<T> it(*this);
    it.Begin();
    Node* node = NULL;
    while ((node = it.CurrentNode()) != NULL) {
      ++it;
      delete node;
    }
    m_pRootNode = NULL;
    m_iSize = 0;
  }

 private:
  static ASyncronizationClass* CreateTreeLock() {
    CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
    return factory == NULL ? NULL : factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
  }

  static Node* CreateNode(T* item) { return new (std::nothrow) Node(item); }

  static int Height(const Node* node) { return node == NULL ? 0 : node->m_iHeight; }
  static void UpdateHeight(Node* node) {
    node->m_iHeight = 1 + std::max(Height(node->m_pLeftNode), Height(node->m_pRightNode));
  }

  void InsertNode(Node* node) {
    if (m_pRootNode == NULL) {
      m_pRootNode = node;
      return;
    }
    // Items often come in ascending order (timers of one interval): one
    // `>=` to the last item then stands for the whole walk down the right,
    // which would end below the last node.
    Node* last = m_pRootNode;
    while (last->m_pRightNode != NULL) last = last->m_pRightNode;
    if (*node->m_pItem >= *last->m_pItem) {
      last->m_pRightNode = node;
      node->m_pParentNode = last;
      Rebalance(last);
      return;
    }
    Node* current = m_pRootNode;
    for (;;) {
      Node** link = NULL;
      if (*node->m_pItem < *current->m_pItem) {
        link = &current->m_pLeftNode;
      } else if (*node->m_pItem >= *current->m_pItem) {
        link = &current->m_pRightNode;
      } else {
        throw "CSortedBinaryTree<ClassType>::InsertNode()\t If Condition Failed\t";
      }
      if (*link == NULL) {
        *link = node;
        break;
      }
      current = *link;
    }
    node->m_pParentNode = current;
    Rebalance(current);
  }

  /// The first node in order whose item is `==` to the item.
  Node* FindNode(const T* item) const {
    Node* found = NULL;
    Node* current = m_pRootNode;
    while (current != NULL) {
      if (*item < *current->m_pItem) {
        current = current->m_pLeftNode;
      } else if (*item >= *current->m_pItem) {
        if (*current->m_pItem < *item) {
          current = current->m_pRightNode;
        } else {
          // Equal: an earlier equal item can only lie to the left.
          if (*item == *current->m_pItem) found = current;
          current = current->m_pLeftNode;
        }
      } else {
        throw "CSortedBinaryTree<ClassType>::FindNode()\t If Condition Failed\t";
      }
    }
    return found;
  }

  static Node* SuccessorNode(Node* node) {
    if (node->m_pRightNode != NULL) return MinimumNode(node->m_pRightNode);
    Node* parent = node->m_pParentNode;
    while (parent != NULL && node == parent->m_pRightNode) {
      node = parent;
      parent = parent->m_pParentNode;
    }
    return parent;
  }

  static Node* MinimumNode(Node* node) {
    if (node == NULL) return NULL;
    while (node->m_pLeftNode != NULL) node = node->m_pLeftNode;
    return node;
  }

  static bool IsEmpty(const Node* node) { return node == NULL; }

  /// Puts `replacement` where `node` hangs from `parent` (the root when
  /// `parent` is NULL).
  void ReplaceInParent(Node* parent, Node* node, Node* replacement, const char* failure) {
    if (parent == NULL) {
      if (m_pRootNode != node) throw failure;
      m_pRootNode = replacement;
    } else if (parent->m_pLeftNode == node) {
      parent->m_pLeftNode = replacement;
    } else if (parent->m_pRightNode == node) {
      parent->m_pRightNode = replacement;
    } else {
      throw failure;
    }
    if (replacement != NULL) replacement->m_pParentNode = parent;
  }

  /// Unlinks a node with at most one child: the child takes its place.
  void RemoveNodeLink(Node* node) {
    Node* child = node->m_pLeftNode != NULL ? node->m_pLeftNode : node->m_pRightNode;
    ReplaceInParent(node->m_pParentNode, node, child,
                    "CSortedBinaryTree<ClassType>::RemoveNodeLink()\t If Condition Failed\t");
    node->m_pLeftNode = NULL;
    node->m_pRightNode = NULL;
  }

  /// Unlinks the node, rebalances and deletes the node (not its item). A node
  /// with two children is replaced by its successor node.
  void DeleteNode(Node* node) {
    Node* rebalanceFrom = NULL;
    if (node->m_pLeftNode == NULL || node->m_pRightNode == NULL) {
      rebalanceFrom = node->m_pParentNode;
      RemoveNodeLink(node);
    } else if (node->m_pLeftNode != NULL && node->m_pRightNode != NULL) {
      Node* successor = MinimumNode(node->m_pRightNode);
      rebalanceFrom = successor->m_pParentNode == node ? successor : successor->m_pParentNode;
      RemoveNodeLink(successor);
      successor->m_pLeftNode = node->m_pLeftNode;
      successor->m_pRightNode = node->m_pRightNode;
      if (successor->m_pLeftNode != NULL) successor->m_pLeftNode->m_pParentNode = successor;
      if (successor->m_pRightNode != NULL) successor->m_pRightNode->m_pParentNode = successor;
      successor->m_iHeight = node->m_iHeight;
      ReplaceInParent(node->m_pParentNode, node, successor,
                      "CSortedBinaryTree<ClassType>::DeleteNode()\t Inner If Condition Failed\t");
    } else {
      throw "CSortedBinaryTree<ClassType>::DeleteNode()\t Outer If Condition Failed\t";
    }
    Rebalance(rebalanceFrom);
    delete node;
  }

  static Node*& Child(Node* node, bool right) { return right ? node->m_pRightNode : node->m_pLeftNode; }

  /// Lifts the node's child on side `up` above it; the in-order sequence is
  /// kept. Returns the subtree's new top.
  Node* Rotate(Node* node, bool up) {
    Node* top = Child(node, up);
    ReplaceInParent(node->m_pParentNode, node, top, "CSortedBinaryTree<ClassType>::Rotate()\t If Condition Failed\t");
    Child(node, up) = Child(top, !up);
    if (Child(node, up) != NULL) Child(node, up)->m_pParentNode = node;
    Child(top, !up) = node;
    node->m_pParentNode = top;
    UpdateHeight(node);
    UpdateHeight(top);
    return top;
  }

  /// Restores the heights and the balance from `node` up toward the root.
  /// Above a subtree whose height came out as it was, nothing changed: the
  /// walk ends there.
  void Rebalance(Node* node) {
    while (node != NULL) {
      const int before = node->m_iHeight;
      UpdateHeight(node);
      int balance = Height(node->m_pLeftNode) - Height(node->m_pRightNode);
      if (balance > 1 || balance < -1) {
        bool heavyRight = balance < 0;
        Node* child = Child(node, heavyRight);
        // A child leaning the other way is straightened first.
        if (Height(Child(child, heavyRight)) < Height(Child(child, !heavyRight))) Rotate(child, !heavyRight);
        node = Rotate(node, heavyRight);
      }
      if (node->m_iHeight == before) break;
      node = node->m_pParentNode;
    }
  }

  Node* m_pRootNode;
  int m_iSize;
  ASyncronizationClass* m_pSyncronizationObject;
};

}  // namespace CoreFW
