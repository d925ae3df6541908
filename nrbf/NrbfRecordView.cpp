#include "nrbf/NrbfRecordView.h"

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfTypeName.h"

namespace floe {

NrbfRecordView::NrbfRecordView(const NrbfGraph& graph, const NrbfValue& value,
                               std::string_view className)
    : graph_(graph), className_(className) {
  std::string actual = ClassNameOf(graph, value);
  if (actual != className) {
    throw NrbfError("expected a " + className_ + " record, found " +
                    (actual.empty() ? std::string("something else") : "a " + actual));
  }
  object_ = &std::get<NrbfClass>(graph.At(std::get<NrbfRef>(value)));
}

std::string NrbfRecordView::ClassNameOf(const NrbfGraph& graph, const NrbfValue& value) {
  const auto* ref = std::get_if<NrbfRef>(&value);
  if (ref == nullptr || !graph.Contains(*ref)) return {};
  const auto* object = std::get_if<NrbfClass>(&graph.At(*ref));
  if (object == nullptr) return {};
  return NrbfTypeNameWithoutLibraries(object->layout->name);
}

void NrbfRecordView::Fail(std::string_view member, const std::string& what) const {
  throw NrbfError(className_ + "." + std::string(member) + ": " + what);
}

const NrbfValue& NrbfRecordView::Value(std::string_view member) const {
  int index = object_->Find(member);
  if (index < 0) Fail(member, "missing");
  return object_->values[index];
}

bool NrbfRecordView::IsNull(std::string_view member) const {
  return std::holds_alternative<NrbfNull>(Value(member));
}

const NrbfPrimitive& NrbfRecordView::Primitive(std::string_view member,
                                               NrbfPrimitiveType type) const {
  const auto* primitive = std::get_if<NrbfPrimitive>(&Value(member));
  if (primitive == nullptr || primitive->type != type) {
    Fail(member, std::string("expected ") + NrbfPrimitiveName(type));
  }
  return *primitive;
}

int32_t NrbfRecordView::Int32(std::string_view member) const {
  return static_cast<int32_t>(
      static_cast<uint32_t>(Primitive(member, NrbfPrimitiveType::Int32).bits));
}

bool NrbfRecordView::Boolean(std::string_view member) const {
  return Primitive(member, NrbfPrimitiveType::Boolean).bits != 0;
}

uint64_t NrbfRecordView::UInt64(std::string_view member) const {
  return Primitive(member, NrbfPrimitiveType::UInt64).bits;
}

std::string NrbfRecordView::String(std::string_view member) const {
  const NrbfValue& value = Value(member);
  if (std::holds_alternative<NrbfNull>(value)) return {};
  const auto* ref = std::get_if<NrbfRef>(&value);
  const auto* str = ref ? std::get_if<NrbfString>(&graph_.At(*ref)) : nullptr;
  if (str == nullptr) Fail(member, "expected a string");
  return str->value;
}

const NrbfArray* NrbfRecordView::ArrayOf(std::string_view member, const NrbfValue& value) const {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  const auto* ref = std::get_if<NrbfRef>(&value);
  const auto* array = ref ? std::get_if<NrbfArray>(&graph_.At(*ref)) : nullptr;
  if (array == nullptr) Fail(member, "expected an array");
  return array;
}

std::vector<NrbfValue> NrbfRecordView::Array(std::string_view member) const {
  const NrbfArray* array = ArrayOf(member, Value(member));
  return array ? array->elements : std::vector<NrbfValue>{};
}

std::vector<NrbfPrimitive> NrbfRecordView::PrimitiveArray(std::string_view member,
                                                          NrbfPrimitiveType type) const {
  std::vector<NrbfPrimitive> result;
  const NrbfArray* array = ArrayOf(member, Value(member));
  if (array == nullptr) return result;
  result.reserve(array->elements.size());
  for (const auto& element : array->elements) {
    const auto* primitive = std::get_if<NrbfPrimitive>(&element);
    if (primitive == nullptr || primitive->type != type) {
      Fail(member, std::string("expected an array of ") + NrbfPrimitiveName(type));
    }
    result.push_back(*primitive);
  }
  return result;
}

std::vector<int32_t> NrbfRecordView::Int32Array(std::string_view member) const {
  std::vector<int32_t> result;
  for (const auto& p : PrimitiveArray(member, NrbfPrimitiveType::Int32)) {
    result.push_back(static_cast<int32_t>(static_cast<uint32_t>(p.bits)));
  }
  return result;
}

std::vector<bool> NrbfRecordView::BooleanArray(std::string_view member) const {
  std::vector<bool> result;
  for (const auto& p : PrimitiveArray(member, NrbfPrimitiveType::Boolean)) result.push_back(p.bits);
  return result;
}

std::vector<NrbfValue> NrbfRecordView::ListEntries(std::string_view member) const {
  const NrbfValue& value = Value(member);
  if (std::holds_alternative<NrbfNull>(value)) return {};
  std::string listClass = ClassNameOf(graph_, value);
  if (listClass.rfind("System.Collections.Generic.List`1[[", 0) != 0) {
    Fail(member, "expected a generic list");
  }
  NrbfRecordView list(graph_, value, listClass);
  std::vector<NrbfValue> items = list.Array("_items");
  int32_t size = list.Int32("_size");
  if (size < 0 || static_cast<size_t>(size) > items.size()) {
    Fail(member, "list size " + std::to_string(size) + " outside its items");
  }
  items.resize(size);
  return items;
}

}  // namespace floe
