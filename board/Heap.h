#pragma once
#include <concepts>
#include <vector>

#include "board/IHeapItem.h"

namespace floe {

// A binary heap over a fixed array of item references. Items that compare equal never move:
// Add leaves the new item in the last slot and RemoveFirst refills slot 0 from the last slot,
// which fixes the order in which the board flood visits its cells.
template <class T>
requires std::derived_from<T, IHeapItem<T>>
class Heap {
 public:
  explicit Heap(int maxHeapSize) : items(static_cast<std::size_t>(maxHeapSize), nullptr) {}

  // The caller guarantees room.
  void Add(T& item) {
    item.SetHeapIndex(currentItemCount);
    items[Slot(currentItemCount)] = &item;
    SortUp(item);
    ++currentItemCount;
  }

  // Only called while Count() > 0. The removed item keeps its last HeapIndex.
  T& RemoveFirst() {
    T* first = items[0];
    --currentItemCount;
    items[0] = items[Slot(currentItemCount)];
    items[0]->SetHeapIndex(0);
    SortDown(*items[0]);
    return *first;
  }

  void UpdateItem(T& item) { SortUp(item); }
  int Count() const { return currentItemCount; }

  // Whether the slot named by the item's HeapIndex holds this very item (slots past the count
  // keep what they last held).
  bool Contains(const T& item) const {
    int i = item.HeapIndex();
    return i >= 0 && i < static_cast<int>(items.size()) && items[Slot(i)] == &item;
  }

  std::vector<T*> items;
  int currentItemCount = 0;

 private:
  static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }

  void SortDown(T& item) {
    while (true) {
      int left = item.HeapIndex() * 2 + 1;
      int right = item.HeapIndex() * 2 + 2;
      if (left >= currentItemCount) return;
      int swapIndex = left;
      if (right < currentItemCount && items[Slot(left)]->CompareTo(*items[Slot(right)]) < 0)
        swapIndex = right;
      if (item.CompareTo(*items[Slot(swapIndex)]) >= 0) return;
      Swap(item, *items[Slot(swapIndex)]);
    }
  }

  void SortUp(T& item) {
    while (true) {
      // Integer division truncates toward zero: slot 0 compares with itself and stops.
      T& parent = *items[Slot((item.HeapIndex() - 1) / 2)];
      if (item.CompareTo(parent) <= 0) return;
      Swap(item, parent);
    }
  }

  void Swap(T& a, T& b) {
    items[Slot(a.HeapIndex())] = &b;
    items[Slot(b.HeapIndex())] = &a;
    int aIndex = a.HeapIndex();
    a.SetHeapIndex(b.HeapIndex());
    b.SetHeapIndex(aIndex);
  }
};

}  // namespace floe
