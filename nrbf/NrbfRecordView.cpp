/*
 * Gives callers typed reads of one class object's members by name, throwing an error that names
 * the class and member when the stored value has another shape. The constructor checks the class
 * and fetches the object's values; after that the accessors find their member through Value and
 * then check its type. Arrays and list entries come back as spans into the graph, so the graph
 * must outlive them and the view itself.
 */
#include "nrbf/NrbfRecordView.h"

#include "nrbf/NrbfError.h"

namespace floe {

// `className` is kept as a view for error messages, so its text must outlive this object.
NrbfRecordView::NrbfRecordView(const NrbfGraph& graph, const NrbfValue& value,
                               std::string_view className)
    : graph_(graph), className_(className) {
  std::string_view actual = ClassNameOf(graph, value);
  if (actual != className) {
    throw NrbfError("expected a " + std::string(className_) + " record, found " +
                    (actual.empty() ? std::string("something else") : "a " + std::string(actual)));
  }
  // ClassNameOf has found a class object behind a reference to get this name, so neither std::get
  // meets another alternative.
  object_ = &std::get<NrbfClass>(graph.At(std::get<NrbfRef>(value)));
  values_ = graph.Values(*object_);
}

std::string_view NrbfRecordView::ClassNameOf(const NrbfGraph& graph, const NrbfValue& value) {
  const auto* ref = std::get_if<NrbfRef>(&value);
  if (ref == nullptr || !graph.Contains(*ref)) return {};
  const auto* object = std::get_if<NrbfClass>(&graph.At(*ref));
  if (object == nullptr) return {};
  return object->layout->plainName;
}

void NrbfRecordView::Fail(std::string_view member, const std::string& what) const {
  throw NrbfError(std::string(className_) + "." + std::string(member) + ": " + what);
}

// Values lie in layout order, so the member's index in the layout is also its index here. The
// search starts from next_: after member 2 was found it starts at 3, which suits callers that read
// members in order. The hint changes even in const calls, so threads must not share one view
// without locking.
const NrbfValue& NrbfRecordView::Value(std::string_view member) const {
  int index = object_->layout->Find(member, next_);
  if (index < 0) Fail(member, "missing");
  next_ = static_cast<size_t>(index) + 1;
  return values_[index];
}

bool NrbfRecordView::IsNull(std::string_view member) const {
  return std::holds_alternative<NrbfNull>(Value(member));
}

const NrbfPrimitive& NrbfRecordView::Primitive(std::string_view member,
                                               NrbfPrimitiveType type) const {
  const auto* primitive = std::get_if<NrbfPrimitive>(&Value(member));
  // The stored type must match exactly; nothing is converted, so an Int64 member read as Int32
  // fails even if its value would fit.
  if (primitive == nullptr || primitive->type != type) {
    Fail(member, std::string("expected ") + NrbfPrimitiveName(type));
  }
  return *primitive;
}

int32_t NrbfRecordView::Int32(std::string_view member) const {
  // Takes the low 32 bits and reads them as signed: 0xFFFFFFFF becomes -1.
  return static_cast<int32_t>(
      static_cast<uint32_t>(Primitive(member, NrbfPrimitiveType::Int32).bits));
}

bool NrbfRecordView::Boolean(std::string_view member) const {
  return Primitive(member, NrbfPrimitiveType::Boolean).bits != 0;
}

uint64_t NrbfRecordView::UInt64(std::string_view member) const {
  return Primitive(member, NrbfPrimitiveType::UInt64).bits;
}

std::optional<std::string> NrbfRecordView::String(std::string_view member) const {
  const NrbfValue& value = Value(member);
  if (std::holds_alternative<NrbfNull>(value)) return std::nullopt;
  const auto* ref = std::get_if<NrbfRef>(&value);
  const auto* str = ref ? std::get_if<NrbfString>(&graph_.At(*ref)) : nullptr;
  if (str == nullptr) Fail(member, "expected a string");
  // A copy, so unlike the spans it stays valid after the graph is gone.
  return std::string(str->value);
}

// Returns nullptr for null alone; a value of any other wrong kind throws. `member` serves only the
// message.
const NrbfArray* NrbfRecordView::ArrayOf(std::string_view member, const NrbfValue& value) const {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  const auto* ref = std::get_if<NrbfRef>(&value);
  const auto* array = ref ? std::get_if<NrbfArray>(&graph_.At(*ref)) : nullptr;
  if (array == nullptr) Fail(member, "expected an array");
  return array;
}

// Null and zero-length arrays look the same in the result; a caller that must tell them apart asks
// IsNull.
std::span<const NrbfValue> NrbfRecordView::Array(std::string_view member) const {
  const NrbfArray* array = ArrayOf(member, Value(member));
  return array ? graph_.Elements(*array) : std::span<const NrbfValue>{};
}

std::span<const NrbfValue> NrbfRecordView::PrimitiveArray(std::string_view member,
                                                          NrbfPrimitiveType type) const {
  std::span<const NrbfValue> elements = Array(member);
  // Checks each element up front, which is what lets Int32Array and BooleanArray use std::get
  // without a test of their own.
  for (const auto& element : elements) {
    const auto* primitive = std::get_if<NrbfPrimitive>(&element);
    if (primitive == nullptr || primitive->type != type) {
      Fail(member, std::string("expected an array of ") + NrbfPrimitiveName(type));
    }
  }
  return elements;
}

std::vector<int32_t> NrbfRecordView::Int32Array(std::string_view member) const {
  std::span<const NrbfValue> elements = PrimitiveArray(member, NrbfPrimitiveType::Int32);
  std::vector<int32_t> result;
  result.reserve(elements.size());
  for (const auto& element : elements) {
    result.push_back(
        static_cast<int32_t>(static_cast<uint32_t>(std::get<NrbfPrimitive>(element).bits)));
  }
  return result;
}

std::vector<bool> NrbfRecordView::BooleanArray(std::string_view member) const {
  std::span<const NrbfValue> elements = PrimitiveArray(member, NrbfPrimitiveType::Boolean);
  std::vector<bool> result;
  result.reserve(elements.size());
  for (const auto& element : elements) result.push_back(std::get<NrbfPrimitive>(element).bits);
  return result;
}

std::span<const NrbfValue> NrbfRecordView::ListEntries(std::string_view member) const {
  const NrbfValue& value = Value(member);
  if (std::holds_alternative<NrbfNull>(value)) return {};
  std::string_view listClass = ClassNameOf(graph_, value);
  // The prefix stops where the element type begins, so lists of any element type pass.
  if (!listClass.starts_with("System.Collections.Generic.List`1[[")) {
    Fail(member, "expected a generic list");
  }
  // Opened under the name just found, so the class check always holds. The view is local, but the
  // span returned below points into the graph and outlasts it.
  NrbfRecordView list(graph_, value, listClass);
  std::span<const NrbfValue> items = list.Array("_items");
  int32_t size = list.Int32("_size");
  // The backing array may have spare slots: with 4 slots and a `_size` of 3 the first 3 are
  // returned. A size of 5 fails, and a null `_items` allows only 0.
  if (size < 0 || static_cast<size_t>(size) > items.size()) {
    Fail(member, "list size " + std::to_string(size) + " outside its items");
  }
  return items.first(static_cast<size_t>(size));
}

}  // namespace floe
