#include "nrbf/NrbfClassBuilder.h"

#include "nrbf/NrbfLayoutBuilder.h"
#include "nrbf/NrbfTypeName.h"

namespace floe {

NrbfClassBuilder::NrbfClassBuilder(NrbfGraph& graph, std::string_view className,
                                   std::string_view library)
    : graph_(graph), layout_(graph.AddLayout()) {
  layout_.name = layout_.Own(std::string(className));
  layout_.library = library.empty() ? std::string_view{} : layout_.Own(std::string(library));
}

NrbfClassBuilder& NrbfClassBuilder::Object(std::string_view member, const NrbfMemberType& type,
                                           NrbfValue value) {
  NrbfMemberType kept = type;
  if (!type.className.empty()) kept.className = layout_.Own(std::string(type.className));
  if (!type.library.empty()) kept.library = layout_.Own(std::string(type.library));
  if (auto* primitive = std::get_if<NrbfPrimitive>(&value); primitive && !primitive->text.empty()) {
    primitive->text = graph_.Keep(std::string(primitive->text));
  }
  layout_.members.push_back({layout_.Own(std::string(member)), kept});
  values_.push_back(value);
  return *this;
}

NrbfClassBuilder& NrbfClassBuilder::Int32(std::string_view member, int32_t value) {
  return Object(member, NrbfMemberType::Primitive(NrbfPrimitiveType::Int32),
                NrbfPrimitive::Int32(value));
}

NrbfClassBuilder& NrbfClassBuilder::Boolean(std::string_view member, bool value) {
  return Object(member, NrbfMemberType::Primitive(NrbfPrimitiveType::Boolean),
                NrbfPrimitive::Boolean(value));
}

NrbfClassBuilder& NrbfClassBuilder::UInt64(std::string_view member, uint64_t value) {
  return Object(member, NrbfMemberType::Primitive(NrbfPrimitiveType::UInt64),
                NrbfPrimitive::UInt64(value));
}

NrbfClassBuilder& NrbfClassBuilder::String(std::string_view member, std::string_view value) {
  return Object(member, NrbfMemberType::String(),
                graph_.AddString(graph_.Keep(std::string(value))));
}

NrbfClassBuilder& NrbfClassBuilder::Int32Array(std::string_view member,
                                               const std::vector<int32_t>& values) {
  return Object(member, NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32),
                graph_.AddInt32Array(values));
}

NrbfClassBuilder& NrbfClassBuilder::BooleanArray(std::string_view member,
                                                 const std::vector<bool>& values) {
  return Object(member, NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Boolean),
                graph_.AddBooleanArray(values));
}

NrbfRef NrbfClassBuilder::Build() {
  std::string plain = NrbfTypeNameWithoutLibraries(layout_.name);
  layout_.plainName = plain == layout_.name ? layout_.name : layout_.Own(std::move(plain));
  return graph_.AddClass(layout_, values_);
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

NrbfRef AddNrbfList(NrbfGraph& graph, const NrbfClassLayout& list,
                    const NrbfMemberType& elementType, std::span<const NrbfValue> entries) {
  size_t capacity = ListCapacity(entries.size());
  uint32_t first = graph.Append(entries);
  const NrbfValue null = NrbfNull{};
  for (size_t i = entries.size(); i < capacity; ++i) graph.Append({&null, 1});
  NrbfRef items = graph.Add(NrbfArray{elementType, first, static_cast<uint32_t>(capacity)});
  auto count = static_cast<int32_t>(entries.size());
  const NrbfValue values[] = {items, NrbfPrimitive::Int32(count),
                              NrbfPrimitive::Int32(count)};  // one modification per Add
  return graph.AddClass(list, values);
}

NrbfRef AddNrbfList(NrbfGraph& graph, std::string_view elementClass, std::string_view library,
                    std::span<const NrbfValue> entries) {
  NrbfClassLayout& layout = graph.AddLayout();
  NrbfMemberType elementType = FillNrbfListLayout(layout, elementClass, library);
  return AddNrbfList(graph, layout, elementType, entries);
}

}  // namespace floe
