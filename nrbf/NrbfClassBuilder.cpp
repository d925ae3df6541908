#include "nrbf/NrbfClassBuilder.h"

#include "nrbf/NrbfTypeName.h"

namespace floe {

NrbfClassBuilder::NrbfClassBuilder(NrbfGraph& graph, std::string className, std::string library)
    : graph_(graph), layout_(std::make_shared<NrbfClassLayout>()) {
  layout_->name = std::move(className);
  layout_->library = std::move(library);
}

NrbfClassBuilder& NrbfClassBuilder::Object(std::string member, NrbfMemberType type,
                                           NrbfValue value) {
  layout_->members.push_back({std::move(member), std::move(type)});
  values_.push_back(std::move(value));
  return *this;
}

NrbfClassBuilder& NrbfClassBuilder::Int32(std::string member, int32_t value) {
  return Object(std::move(member), NrbfMemberType::Primitive(NrbfPrimitiveType::Int32),
                NrbfPrimitive::Int32(value));
}

NrbfClassBuilder& NrbfClassBuilder::Boolean(std::string member, bool value) {
  return Object(std::move(member), NrbfMemberType::Primitive(NrbfPrimitiveType::Boolean),
                NrbfPrimitive::Boolean(value));
}

NrbfClassBuilder& NrbfClassBuilder::UInt64(std::string member, uint64_t value) {
  return Object(std::move(member), NrbfMemberType::Primitive(NrbfPrimitiveType::UInt64),
                NrbfPrimitive::UInt64(value));
}

NrbfClassBuilder& NrbfClassBuilder::String(std::string member, const std::string& value) {
  return Object(std::move(member), NrbfMemberType::String(), graph_.AddString(value));
}

NrbfClassBuilder& NrbfClassBuilder::Int32Array(std::string member,
                                               const std::vector<int32_t>& values) {
  std::vector<NrbfPrimitive> elements;
  elements.reserve(values.size());
  for (int32_t value : values) elements.push_back(NrbfPrimitive::Int32(value));
  return Object(std::move(member), NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32),
                graph_.AddPrimitiveArray(NrbfPrimitiveType::Int32, std::move(elements)));
}

NrbfClassBuilder& NrbfClassBuilder::BooleanArray(std::string member,
                                                 const std::vector<bool>& values) {
  std::vector<NrbfPrimitive> elements;
  elements.reserve(values.size());
  for (bool value : values) elements.push_back(NrbfPrimitive::Boolean(value));
  return Object(std::move(member), NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Boolean),
                graph_.AddPrimitiveArray(NrbfPrimitiveType::Boolean, std::move(elements)));
}

NrbfRef NrbfClassBuilder::Build() {
  return graph_.Add(NrbfClass{std::move(layout_), std::move(values_)});
}

namespace {

// Capacity of a list grown by Add from empty: 0, 4, 8, 16, ...
size_t ListCapacity(size_t count) {
  if (count == 0) return 0;
  size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

}  // namespace

NrbfRef AddNrbfList(NrbfGraph& graph, const std::string& elementClass, const std::string& library,
                    const std::vector<NrbfValue>& entries) {
  NrbfArray items{NrbfMemberType::Class(elementClass, library), entries};
  items.elements.resize(ListCapacity(entries.size()), NrbfNull{});
  NrbfRef itemsRef = graph.Add(std::move(items));
  auto count = static_cast<int32_t>(entries.size());
  return NrbfClassBuilder(graph, NrbfListClassName(elementClass, library), "")
      .Object("_items", NrbfMemberType::Class(elementClass + "[]", library), itemsRef)
      .Int32("_size", count)
      .Int32("_version", count)  // one modification per Add
      .Build();
}

}  // namespace floe
