#pragma once

namespace floe {

// An item of a Heap: it knows its own slot and compares itself with another item. An item
// that compares greater (CompareTo > 0) stands nearer the root.
template <class T>
class IHeapItem {
 public:
  virtual ~IHeapItem() = default;
  virtual int HeapIndex() const = 0;
  virtual void SetHeapIndex(int index) = 0;
  virtual int CompareTo(const T& other) const = 0;
};

}  // namespace floe
