#include "nrbf/NrbfGraph.h"

#include "nrbf/NrbfError.h"

namespace floe {

int NrbfClass::Find(std::string_view member) const {
  for (size_t i = 0; i < layout->members.size(); ++i) {
    if (layout->members[i].name == member) return static_cast<int>(i);
  }
  return -1;
}

NrbfRef NrbfGraph::Add(NrbfObject object) {
  objects_.push_back(std::move(object));
  return NrbfRef{static_cast<uint32_t>(objects_.size() - 1)};
}

NrbfRef NrbfGraph::AddString(const std::string& value) {
  auto found = strings_.find(value);
  if (found != strings_.end()) return NrbfRef{found->second};
  NrbfRef ref = Add(NrbfString{value});
  strings_.emplace(value, ref.index);
  return ref;
}

NrbfRef NrbfGraph::AddPrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfPrimitive> values) {
  NrbfArray array{NrbfMemberType::Primitive(type), {}};
  array.elements.reserve(values.size());
  for (auto& value : values) array.elements.emplace_back(std::move(value));
  return Add(std::move(array));
}

const NrbfObject& NrbfGraph::At(NrbfRef ref) const {
  if (!Contains(ref)) throw NrbfError("reference to missing object " + std::to_string(ref.index));
  return objects_[ref.index];
}

NrbfObject& NrbfGraph::At(NrbfRef ref) {
  if (!Contains(ref)) throw NrbfError("reference to missing object " + std::to_string(ref.index));
  return objects_[ref.index];
}

}  // namespace floe
