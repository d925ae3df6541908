/*
 * Adding only ever appends: a class's values or an array's slots go to the end of one pool, and
 * the object then records their start and count. The adders for classes, arrays and strings end in
 * Add, where the object's position becomes its reference. AddString first probes a hash table of
 * the texts it added before. Spans returned by Values and Elements point into the pool, so a later
 * add that makes the pool reallocate leaves them dangling.
 */
#include "nrbf/NrbfGraph.h"

#include <functional>

#include "nrbf/NrbfError.h"

namespace floe {

// The list matters even for short text: a string may hold its characters inside itself, and a
// vector that grew would move them away from under the view.
std::string_view NrbfClassLayout::Own(std::string text) {
  owned_.push_front(std::move(text));
  return owned_.front();
}

int NrbfClassLayout::Find(std::string_view member, size_t hint) const {
  // A hint that is out of range or names another member only costs the scan below.
  if (hint < members.size() && members[hint].name == member) return static_cast<int>(hint);
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == member) return static_cast<int>(i);
  }
  return -1;
}

bool NrbfClassLayout::SameAs(const NrbfClassLayout& other) const {
  return this == &other ||
         (name == other.name && library == other.library && members == other.members);
}

uint32_t NrbfGraph::Append(std::span<const NrbfValue> values) {
  // Starts and counts are 32-bit, so the pool must not outgrow them. The check comes before the
  // insert, so a refused call adds nothing.
  if (values_.size() + values.size() > UINT32_MAX) throw NrbfError("graph too large");
  auto first = static_cast<uint32_t>(values_.size());
  values_.insert(values_.end(), values.begin(), values.end());
  return first;
}

NrbfRef NrbfGraph::Add(NrbfObject object) {
  if (objects_.size() >= UINT32_MAX) throw NrbfError("graph too large");
  objects_.push_back(object);
  return NrbfRef{static_cast<uint32_t>(objects_.size() - 1)};
}

NrbfRef NrbfGraph::AddClass(const NrbfClassLayout& layout, std::span<const NrbfValue> values) {
  uint32_t first = Append(values);
  return Add(NrbfClass{&layout, first, static_cast<uint32_t>(values.size())});
}

NrbfRef NrbfGraph::AddArray(const NrbfMemberType& elementType,
                            std::span<const NrbfValue> elements) {
  uint32_t first = Append(elements);
  return Add(NrbfArray{elementType, first, static_cast<uint32_t>(elements.size())});
}

NrbfRef NrbfGraph::AddInt32Array(std::span<const int32_t> values) {
  auto first = static_cast<uint32_t>(values_.size());
  for (int32_t value : values) values_.emplace_back(NrbfPrimitive::Int32(value));
  return Add(NrbfArray{NrbfMemberType::Primitive(NrbfPrimitiveType::Int32), first,
                       static_cast<uint32_t>(values.size())});
}

NrbfRef NrbfGraph::AddBooleanArray(const std::vector<bool>& values) {
  auto first = static_cast<uint32_t>(values_.size());
  for (bool value : values) values_.emplace_back(NrbfPrimitive::Boolean(value));
  return Add(NrbfArray{NrbfMemberType::Primitive(NrbfPrimitiveType::Boolean), first,
                       static_cast<uint32_t>(values.size())});
}

NrbfRef NrbfGraph::AddString(std::string_view text) {
  // Grown at half full, so a probe always ends at an empty slot.
  if ((strings_ + 1) * 2 > stringSlots_.size()) {
    std::vector<uint32_t> old = std::move(stringSlots_);
    // The size stays a power of two so that a mask can replace a modulo. The first 32 slots take
    // 16 strings; for the 17th, 17 * 2 = 34 exceeds 32 and the table doubles to 64.
    stringSlots_.assign(old.empty() ? 32 : old.size() * 2, 0);
    size_t mask = stringSlots_.size() - 1;
    for (uint32_t entry : old) {
      if (entry == 0) continue;
      std::string_view value = std::get<NrbfString>(objects_[entry - 1]).value;
      // The wider mask can change a text's home slot, so entries are placed anew. They are known
      // to differ, so no texts are compared.
      size_t slot = std::hash<std::string_view>{}(value)&mask;
      while (stringSlots_[slot] != 0) slot = (slot + 1) & mask;
      stringSlots_[slot] = entry;
    }
  }
  size_t mask = stringSlots_.size() - 1;
  size_t slot = std::hash<std::string_view>{}(text)&mask;
  for (; stringSlots_[slot] != 0; slot = (slot + 1) & mask) {
    uint32_t index = stringSlots_[slot] - 1;
    if (std::get<NrbfString>(objects_[index]).value == text) return NrbfRef{index};
  }
  NrbfRef ref = Add(NrbfString{text});
  // Add refuses to go past UINT32_MAX objects, so index + 1 cannot wrap to 0, the mark of an empty
  // slot.
  stringSlots_[slot] = ref.index + 1;
  ++strings_;
  return ref;
}

NrbfClassLayout& NrbfGraph::AddLayout() {
  layouts_.push_back(std::make_unique<NrbfClassLayout>());
  return *layouts_.back();
}

std::string_view NrbfGraph::Keep(std::string text) {
  kept_.push_front(std::move(text));
  return kept_.front();
}

std::span<const uint8_t> NrbfGraph::KeepBytes(std::span<const uint8_t> bytes) {
  // Assigning again could move the buffer under views already handed out.
  if (!bytes_.empty()) throw NrbfError("a graph keeps the bytes of one stream only");
  bytes_.assign(bytes.begin(), bytes.end());
  return bytes_;
}

const NrbfObject& NrbfGraph::At(NrbfRef ref) const {
  if (!Contains(ref)) throw NrbfError("reference to missing object " + std::to_string(ref.index));
  return objects_[ref.index];
}

std::span<const NrbfValue> NrbfGraph::Values(const NrbfClass& object) const {
  return std::span<const NrbfValue>(values_).subspan(object.first, object.count);
}

std::span<const NrbfValue> NrbfGraph::Elements(const NrbfArray& array) const {
  return std::span<const NrbfValue>(values_).subspan(array.first, array.count);
}

void NrbfGraph::Reserve(size_t objects, size_t values) {
  objects_.reserve(objects);
  values_.reserve(values);
}

}  // namespace floe
