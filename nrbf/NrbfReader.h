#pragma once
// Reads one MS-NRBF message into an NrbfGraph. Only classes named in the accepted set are read
// (names compared without library parts, see NrbfTypeName.h); any other class, a malformed
// stream or one beyond the limits raises NrbfError. Memory use is bounded by the input size and
// the limits, and nesting depth by maxDepth, so no input can crash or exhaust the reader.

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "nrbf/NrbfGraph.h"

namespace floe {

struct NrbfLimits {
  int maxDepth = 64;              // records nested inside one another
  size_t maxElements = 1u << 20;  // member values and array slots in the whole graph
};

// Class names looked up by view, without building a string for each lookup.
using NrbfClassNames = std::set<std::string, std::less<>>;

class NrbfReader {
 public:
  explicit NrbfReader(NrbfClassNames acceptedClasses, NrbfLimits limits = {});
  explicit NrbfReader(const std::set<std::string>& acceptedClasses, NrbfLimits limits = {});

  // The graph keeps its own copy of the bytes.
  NrbfGraph Read(std::span<const uint8_t> bytes) const;

 private:
  NrbfClassNames acceptedClasses_;
  NrbfLimits limits_;
};

}  // namespace floe
