#pragma once
// Builds a class layout member by member, with the member types the binary formatter would
// declare for fields of those C# types. The layout owns its texts. The codecs build each of
// theirs once and keep it for the whole run, so writing a record builds no layout at all.

#include <memory>
#include <string>
#include <string_view>

#include "nrbf/NrbfGraph.h"

namespace floe {

class NrbfLayoutBuilder {
 public:
  // An empty library makes a system class (one of the platform's own classes).
  NrbfLayoutBuilder(std::string_view className, std::string_view library);
  // Builds into `target` (a layout kept by a graph, for instance) instead of a new one.
  NrbfLayoutBuilder(NrbfClassLayout& target, std::string_view className, std::string_view library);

  NrbfLayoutBuilder& Int32(std::string_view member);
  NrbfLayoutBuilder& Boolean(std::string_view member);
  NrbfLayoutBuilder& UInt64(std::string_view member);
  NrbfLayoutBuilder& String(std::string_view member);
  NrbfLayoutBuilder& Int32Array(std::string_view member);
  NrbfLayoutBuilder& BooleanArray(std::string_view member);
  // The texts of `type` are copied into the layout.
  NrbfLayoutBuilder& Member(std::string_view member, const NrbfMemberType& type);

  std::unique_ptr<NrbfClassLayout> Build();

 private:
  std::unique_ptr<NrbfClassLayout> made_;
  NrbfClassLayout& layout_;
};

// The layout of a System.Collections.Generic.List`1 of one class (`_items`, `_size`,
// `_version`) and the element type of its items array.
struct NrbfListLayout {
  std::unique_ptr<NrbfClassLayout> layout;
  NrbfMemberType elementType;  // its texts are the layout's
};

NrbfListLayout MakeNrbfListLayout(std::string_view elementClass, std::string_view library);
// The same, built into a layout kept by `target`; returns the element type.
NrbfMemberType FillNrbfListLayout(NrbfClassLayout& target, std::string_view elementClass,
                                  std::string_view library);

}  // namespace floe
