#pragma once
// A generic MS-NRBF object graph: class objects with their member layout, strings and arrays,
// linked by references. Objects live in the graph and are addressed by their index, so shared
// and cyclic references need no ownership games.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "nrbf/NrbfTypes.h"

namespace floe {

struct NrbfNull {
  bool operator==(const NrbfNull&) const = default;
};

struct NrbfRef {
  uint32_t index = 0;
  bool operator==(const NrbfRef&) const = default;
};

using NrbfValue = std::variant<NrbfNull, NrbfPrimitive, NrbfRef>;

struct NrbfMemberInfo {
  std::string name;
  NrbfMemberType type;
  bool operator==(const NrbfMemberInfo&) const = default;
};

// Name and members of a class as the stream declares them; shared by all objects of the class.
struct NrbfClassLayout {
  std::string name;
  std::string library;  // empty for a system class
  std::vector<NrbfMemberInfo> members;
  bool operator==(const NrbfClassLayout&) const = default;
};

struct NrbfClass {
  std::shared_ptr<const NrbfClassLayout> layout;
  std::vector<NrbfValue> values;  // one per member, in layout order

  // Index of the member with that name, or -1.
  int Find(std::string_view member) const;
};

struct NrbfString {
  std::string value;
};

struct NrbfArray {
  NrbfMemberType elementType;
  std::vector<NrbfValue> elements;
};

using NrbfObject = std::variant<NrbfClass, NrbfString, NrbfArray>;

class NrbfGraph {
 public:
  NrbfRef Add(NrbfObject object);
  // Equal strings added here share one object, so the stream writes them once.
  NrbfRef AddString(const std::string& value);
  NrbfRef AddPrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfPrimitive> values);

  const NrbfObject& At(NrbfRef ref) const;
  NrbfObject& At(NrbfRef ref);
  bool Contains(NrbfRef ref) const { return ref.index < objects_.size(); }
  size_t Size() const { return objects_.size(); }

  NrbfRef root;

 private:
  std::deque<NrbfObject> objects_;  // a deque keeps references stable while objects are added
  std::unordered_map<std::string, uint32_t> strings_;
};

}  // namespace floe
