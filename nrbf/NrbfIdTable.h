#pragma once
// Stream ids to graph positions. Writers hand out ids from 1 upwards, so the ids of a stream
// are small: those up to a bound (a few per byte of the stream at most) sit in a plain vector;
// any other id, as a hostile stream may use, goes to a hash map. Lookups stay constant time and
// memory stays proportional to the stream either way.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "nrbf/NrbfArena.h"

namespace floe {

class NrbfIdTable {
 public:
  // `arena` (kept by pointer, outliving the table) serves its memory; without one, the heap.
  explicit NrbfIdTable(size_t denseLimit, NrbfArena* arena = nullptr)
      : denseLimit_(denseLimit),
        dense_(NrbfArenaAllocator<uint32_t>(arena)),
        sparse_(0, std::hash<int32_t>{}, std::equal_to<int32_t>{},
                NrbfArenaAllocator<std::pair<const int32_t, uint32_t>>(arena)) {}

  // False when the id is already there (the value is then left alone).
  bool Insert(int32_t id, uint32_t value) {
    if (!IsDense(id)) return InsertSparse(id, value);
    uint32_t& slot = DenseSlot(id);
    if (slot != 0) return false;
    slot = value + 1;
    return true;
  }
  void Set(int32_t id, uint32_t value);
  std::optional<uint32_t> Find(int32_t id) const {
    if (!IsDense(id)) return FindSparse(id);
    auto index = static_cast<size_t>(id);
    if (index >= dense_.size() || dense_[index] == 0) return std::nullopt;
    return dense_[index] - 1;
  }

 private:
  bool IsDense(int32_t id) const { return id > 0 && static_cast<size_t>(id) <= denseLimit_; }
  uint32_t& DenseSlot(int32_t id) {
    auto index = static_cast<size_t>(id);
    if (index >= dense_.size()) Grow(index);
    return dense_[index];
  }
  void Grow(size_t index);
  bool InsertSparse(int32_t id, uint32_t value);
  std::optional<uint32_t> FindSparse(int32_t id) const;

  size_t denseLimit_;
  NrbfArenaVector<uint32_t> dense_;  // value + 1, 0 for none
  std::unordered_map<int32_t, uint32_t, std::hash<int32_t>, std::equal_to<int32_t>,
                     NrbfArenaAllocator<std::pair<const int32_t, uint32_t>>>
      sparse_;
};

}  // namespace floe
