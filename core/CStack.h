#pragma once

#include <cstddef>
#include <vector>

namespace CoreFW {

/// A last-in, first-out stack of values. Pop on an empty stack throws the
/// text "No More Item Found In Stack".
///
/// Kept in one growing array: the tree iterators push and pop a node per
/// step, and an array allocates only while it grows. Room for a walk down a
/// balanced tree of millions of nodes is made at once.
template <class T>
class CStack {
 public:
  CStack() { m_Items.reserve(kInitialCapacity); }
  virtual ~CStack() { m_Items.clear(); }

  bool Push(T item) {
    m_Items.push_back(item);
    return true;
  }

  /// The top value; taken off the stack when `remove` is true.
  T Pop(bool remove) {
    if (m_Items.empty()) throw "No More Item Found In Stack";
    T top = m_Items.back();
    if (remove) m_Items.pop_back();
    return top;
  }

  bool IsEmpty() const { return m_Items.empty(); }
  void Clear() { m_Items.clear(); }

 private:
  static const std::size_t kInitialCapacity = 32;

  std::vector<T> m_Items;
};

}  // namespace CoreFW
