#include "nrbf/NrbfIdTable.h"

#include <algorithm>

namespace floe {

uint32_t& NrbfIdTable::DenseSlot(int32_t id) {
  auto index = static_cast<size_t>(id);
  if (index >= dense_.size()) {
    dense_.resize(std::min(denseLimit_ + 1, std::max({index + 1, dense_.size() * 2, size_t{64}})));
  }
  return dense_[index];
}

bool NrbfIdTable::Insert(int32_t id, uint32_t value) {
  if (!IsDense(id)) return sparse_.emplace(id, value).second;
  uint32_t& slot = DenseSlot(id);
  if (slot != 0) return false;
  slot = value + 1;
  return true;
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
