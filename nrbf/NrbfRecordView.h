#pragma once
// Checked, typed access to one class object of a graph that was read from a stream. Every
// accessor names the class and member in its NrbfError when the stream holds something else.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/NrbfGraph.h"

namespace floe {

class NrbfRecordView {
 public:
  // Throws unless `value` refers to a class object named `className` (library parts ignored).
  NrbfRecordView(const NrbfGraph& graph, const NrbfValue& value, std::string_view className);

  // The class name (without library parts) of the object `value` refers to, or "" when it is
  // null or not a class object. A view into the graph.
  static std::string_view ClassNameOf(const NrbfGraph& graph, const NrbfValue& value);

  const NrbfGraph& Graph() const { return graph_; }

  int32_t Int32(std::string_view member) const;
  bool Boolean(std::string_view member) const;
  uint64_t UInt64(std::string_view member) const;
  // A null string reads as nothing, so it can be written back as null.
  std::optional<std::string> String(std::string_view member) const;
  // A null array reads as empty.
  std::vector<int32_t> Int32Array(std::string_view member) const;
  std::vector<bool> BooleanArray(std::string_view member) const;
  // Whether the member holds null.
  bool IsNull(std::string_view member) const;
  // The elements of an array member; a null array reads as empty.
  std::span<const NrbfValue> Array(std::string_view member) const;
  // The entries of a generic list member (its first `_size` slots); a null list reads as empty.
  std::span<const NrbfValue> ListEntries(std::string_view member) const;
  const NrbfValue& Value(std::string_view member) const;

 private:
  [[noreturn]] void Fail(std::string_view member, const std::string& what) const;
  const NrbfPrimitive& Primitive(std::string_view member, NrbfPrimitiveType type) const;
  const NrbfArray* ArrayOf(std::string_view member, const NrbfValue& value) const;
  std::span<const NrbfValue> PrimitiveArray(std::string_view member, NrbfPrimitiveType type) const;

  const NrbfGraph& graph_;
  const NrbfClass* object_ = nullptr;
  std::span<const NrbfValue> values_;
  std::string_view className_;
  mutable size_t next_ = 0;  // the member after the last one looked up: usually the next asked
};

}  // namespace floe
