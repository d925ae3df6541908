/*
 * Collects the values of one object in layout order and adds them to the graph in one go. The
 * typed calls pass through Push, which checks the value against the member at count_ and then
 * steps on. Strings and arrays become graph objects of their own first, and the member holds just
 * a reference to them. Build accepts the object only once every member is filled.
 */
#include "nrbf/NrbfObjectBuilder.h"

#include "nrbf/NrbfError.h"

namespace floe {

NrbfObjectBuilder::NrbfObjectBuilder(NrbfGraph& graph, const NrbfClassLayout& layout)
    : graph_(graph), layout_(layout) {
  if (layout.members.size() > inline_.size()) more_.reserve(layout.members.size());
}

void NrbfObjectBuilder::Push(NrbfBinaryType kind, NrbfPrimitiveType primitive,
                             const NrbfValue& value) {
  if (count_ >= layout_.members.size()) {
    throw NrbfError("class '" + std::string(layout_.name) + "' has no member left to fill");
  }
  const NrbfMemberType& type = layout_.members[count_].type;
  // Object serves as a wildcard, used by Value: it fits any member not declared primitive. Other
  // kinds must match exactly, including the primitive type, so an Int32 array is refused where a
  // Boolean array is declared.
  bool matches = kind == NrbfBinaryType::Object ? type.kind != NrbfBinaryType::Primitive
                                                : type.kind == kind && type.primitive == primitive;
  if (!matches) {
    throw NrbfError("class '" + std::string(layout_.name) + "': member '" +
                    std::string(layout_.members[count_].name) + "' is declared otherwise");
  }
  // Decided by the layout's size, not by the count so far, so one object's values never split
  // between the two stores: 16 members stay inline, while 17 all go to more_.
  if (layout_.members.size() > inline_.size()) {
    more_.push_back(value);
  } else {
    inline_[count_] = value;
  }
  ++count_;
}

NrbfObjectBuilder& NrbfObjectBuilder::Int32(int32_t value) {
  Push(NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, NrbfPrimitive::Int32(value));
  return *this;
}

NrbfObjectBuilder& NrbfObjectBuilder::Boolean(bool value) {
  Push(NrbfBinaryType::Primitive, NrbfPrimitiveType::Boolean, NrbfPrimitive::Boolean(value));
  return *this;
}

NrbfObjectBuilder& NrbfObjectBuilder::UInt64(uint64_t value) {
  Push(NrbfBinaryType::Primitive, NrbfPrimitiveType::UInt64, NrbfPrimitive::UInt64(value));
  return *this;
}

NrbfObjectBuilder& NrbfObjectBuilder::String(const std::optional<std::string>& text) {
  // An empty string is still a string object; only an absent one becomes null.
  NrbfValue value = text ? NrbfValue{graph_.AddString(*text)} : NrbfValue{NrbfNull{}};
  Push(NrbfBinaryType::String, NrbfPrimitiveType::None, value);
  return *this;
}

NrbfObjectBuilder& NrbfObjectBuilder::Int32Array(std::span<const int32_t> values) {
  Push(NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Int32, graph_.AddInt32Array(values));
  return *this;
}

NrbfObjectBuilder& NrbfObjectBuilder::BooleanArray(const std::vector<bool>& values) {
  Push(NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Boolean, graph_.AddBooleanArray(values));
  return *this;
}

NrbfObjectBuilder& NrbfObjectBuilder::Value(const NrbfValue& value) {
  Push(NrbfBinaryType::Object, NrbfPrimitiveType::None, value);
  return *this;
}

NrbfRef NrbfObjectBuilder::Build() {
  if (count_ != layout_.members.size()) {
    throw NrbfError("class '" + std::string(layout_.name) + "' is missing members");
  }
  std::span<const NrbfValue> values =
      more_.empty() ? std::span<const NrbfValue>(inline_.data(), count_) : more_;
  return graph_.AddClass(layout_, values);
}

}  // namespace floe
