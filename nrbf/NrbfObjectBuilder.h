#pragma once
// Fills one class object of a known layout, member by member in layout order, and adds it to a
// graph. Each call checks that the next member is declared of that kind, so a codec whose calls
// and layout drift apart fails at once instead of writing a file nobody can read.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/NrbfGraph.h"

namespace floe {

class NrbfObjectBuilder {
 public:
  // `layout` must outlive the graph; the graph is kept by reference until Build.
  NrbfObjectBuilder(NrbfGraph& graph, const NrbfClassLayout& layout);

  NrbfObjectBuilder& Int32(int32_t value);
  NrbfObjectBuilder& Boolean(bool value);
  NrbfObjectBuilder& UInt64(uint64_t value);
  // The text is borrowed by the graph; null writes a null reference.
  NrbfObjectBuilder& String(const std::optional<std::string>& text);
  NrbfObjectBuilder& Int32Array(std::span<const int32_t> values);
  NrbfObjectBuilder& BooleanArray(const std::vector<bool>& values);
  // Any value of a member that is not a primitive: a reference, or null.
  NrbfObjectBuilder& Value(const NrbfValue& value);

  NrbfRef Build();

 private:
  void Push(NrbfBinaryType kind, NrbfPrimitiveType primitive, const NrbfValue& value);

  NrbfGraph& graph_;
  const NrbfClassLayout& layout_;
  std::array<NrbfValue, 16> inline_;  // most classes have fewer members: no allocation
  std::vector<NrbfValue> more_;
  size_t count_ = 0;
};

}  // namespace floe
