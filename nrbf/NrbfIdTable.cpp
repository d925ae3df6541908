/*
 * Holds the less frequent steps of the id table: growing the dense vector, overwriting a value,
 * and reaching ids outside the dense range through the map.
 */
#include "nrbf/NrbfIdTable.h"

#include <algorithm>

namespace floe {

void NrbfIdTable::Grow(size_t index) {
  // With 64 slots, id 70 gives max(71, 128) = 128; the cap is the limit + 1 because an id is its
  // own index.
  dense_.resize(std::min(denseLimit_ + 1, std::max({index + 1, dense_.size() * 2, size_t{64}})));
}

bool NrbfIdTable::InsertSparse(int32_t id, uint32_t value) {
  return sparse_.emplace(id, value).second;
}

void NrbfIdTable::Set(int32_t id, uint32_t value) {
  if (IsDense(id)) {
    DenseSlot(id) = value + 1;
  } else {
    sparse_[id] = value;
  }
}

std::optional<uint32_t> NrbfIdTable::FindSparse(int32_t id) const {
  auto found = sparse_.find(id);
  if (found == sparse_.end()) return std::nullopt;
  return found->second;
}

}  // namespace floe
