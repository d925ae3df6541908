#pragma once
// Builds one class object of a graph member by member, with the member types the binary
// formatter would declare for fields of those C# types.

#include <string>
#include <vector>

#include "nrbf/NrbfGraph.h"

namespace floe {

class NrbfClassBuilder {
 public:
  // An empty library makes a system class (one of the platform's own classes).
  NrbfClassBuilder(NrbfGraph& graph, std::string className, std::string library);

  NrbfClassBuilder& Int32(std::string member, int32_t value);
  NrbfClassBuilder& Boolean(std::string member, bool value);
  NrbfClassBuilder& UInt64(std::string member, uint64_t value);
  NrbfClassBuilder& String(std::string member, const std::string& value);
  NrbfClassBuilder& Int32Array(std::string member, const std::vector<int32_t>& values);
  NrbfClassBuilder& BooleanArray(std::string member, const std::vector<bool>& values);
  NrbfClassBuilder& Object(std::string member, NrbfMemberType type, NrbfValue value);

  // Adds the object to the graph.
  NrbfRef Build();

 private:
  NrbfGraph& graph_;
  std::shared_ptr<NrbfClassLayout> layout_;
  std::vector<NrbfValue> values_;
};

// Adds a System.Collections.Generic.List`1 of `elementClass` as .NET stores one filled by Add:
// `_items` sized to the list's capacity (0, then 4, doubling), `_size`, `_version`.
NrbfRef AddNrbfList(NrbfGraph& graph, const std::string& elementClass, const std::string& library,
                    const std::vector<NrbfValue>& entries);

}  // namespace floe
