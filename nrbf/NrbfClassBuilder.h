#pragma once
// Builds one class object of a graph member by member, its layout with it, with the member
// types the binary formatter would declare for fields of those C# types. The layout and every
// text given here are kept by the graph. For one-off graphs (tests, tools); the codecs use
// layouts built once (NrbfLayoutBuilder) and NrbfObjectBuilder instead.

#include <string>
#include <string_view>
#include <vector>

#include "nrbf/NrbfGraph.h"

namespace floe {

class NrbfClassBuilder {
 public:
  // An empty library makes a system class (one of the platform's own classes).
  NrbfClassBuilder(NrbfGraph& graph, std::string_view className, std::string_view library);

  NrbfClassBuilder& Int32(std::string_view member, int32_t value);
  NrbfClassBuilder& Boolean(std::string_view member, bool value);
  NrbfClassBuilder& UInt64(std::string_view member, uint64_t value);
  NrbfClassBuilder& String(std::string_view member, std::string_view value);
  NrbfClassBuilder& Int32Array(std::string_view member, const std::vector<int32_t>& values);
  NrbfClassBuilder& BooleanArray(std::string_view member, const std::vector<bool>& values);
  NrbfClassBuilder& Object(std::string_view member, const NrbfMemberType& type, NrbfValue value);

  // Adds the object to the graph.
  NrbfRef Build();

 private:
  NrbfGraph& graph_;
  NrbfClassLayout& layout_;
  std::vector<NrbfValue> values_;
};

// Adds a System.Collections.Generic.List`1 of `elementClass` as .NET stores one filled by Add:
// `_items` sized to the list's capacity (0, then 4, doubling), `_size`, `_version`. The list's
// layout is `list` (built once), or one kept by the graph.
NrbfRef AddNrbfList(NrbfGraph& graph, const NrbfClassLayout& list,
                    const NrbfMemberType& elementType, std::span<const NrbfValue> entries);
NrbfRef AddNrbfList(NrbfGraph& graph, std::string_view elementClass, std::string_view library,
                    std::span<const NrbfValue> entries);

}  // namespace floe
