#pragma once
// A generic MS-NRBF object graph: class objects with their member layout, strings and arrays,
// linked by references. Objects live in the graph and are addressed by their index, so shared
// and cyclic references need no ownership games.
//
// The graph is laid out for speed: the member values of every class object and the slots of
// every array sit in one pool, and texts are views. A graph read from a stream keeps its own
// copy of the bytes and its texts point into it; a graph built for writing borrows the texts it
// is given (the record being written outlives the graph) and the class layouts it uses.

#include <cstdint>
#include <forward_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
  std::string_view name;
  NrbfMemberType type;
  bool operator==(const NrbfMemberInfo&) const = default;
};

// Name and members of a class as the stream declares them; shared by all objects of the class.
// Its texts are views into the bytes it was read from, into text it owns (`Own`), or into
// static text. It stays where it is made: objects point at it.
class NrbfClassLayout {
 public:
  NrbfClassLayout() = default;
  NrbfClassLayout(const NrbfClassLayout&) = delete;
  NrbfClassLayout& operator=(const NrbfClassLayout&) = delete;

  // Keeps `text` for the layout's lifetime and returns a view of it.
  std::string_view Own(std::string text);
  // Index of the member with that name, or -1; tries `hint` first (members are mostly looked
  // up in order).
  int Find(std::string_view member, size_t hint = 0) const;
  bool SameAs(const NrbfClassLayout& other) const;

  std::string_view name;
  std::string_view library;    // empty for a system class
  std::string_view plainName;  // the name without library parts (NrbfTypeName.h)
  std::vector<NrbfMemberInfo> members;
  // The bytes of this class's full record after its object id, as a writer writes them, with
  // each library id left 0 at one of `librarySlots` (the members' in member order, then the
  // class's own). Made once by NrbfLayoutBuilder, so writers copy them and readers compare
  // against them instead of spelling out every name each time; empty for a layout read.
  std::vector<uint8_t> recordBody;
  std::vector<uint32_t> librarySlots;

 private:
  std::forward_list<std::string> owned_;  // nodes never move, so views into them stay valid
};

// A class object: its layout and its values (one per member, in layout order) in the pool.
struct NrbfClass {
  const NrbfClassLayout* layout = nullptr;
  uint32_t first = 0;
  uint32_t count = 0;
};

struct NrbfString {
  std::string_view value;
};

// An array: its element type and its slots in the pool.
struct NrbfArray {
  NrbfMemberType elementType;
  uint32_t first = 0;
  uint32_t count = 0;
};

using NrbfObject = std::variant<NrbfClass, NrbfString, NrbfArray>;

class NrbfGraph {
 public:
  NrbfGraph() = default;
  NrbfGraph(NrbfGraph&&) = default;
  NrbfGraph& operator=(NrbfGraph&&) = default;
  // A copy would point into the original's bytes.
  NrbfGraph(const NrbfGraph&) = delete;
  NrbfGraph& operator=(const NrbfGraph&) = delete;

  // `layout` must outlive the graph (a static layout, or one of this graph's own).
  NrbfRef AddClass(const NrbfClassLayout& layout, std::span<const NrbfValue> values);
  // Equal strings added here share one object, so the stream writes them once. The text is
  // borrowed: it must outlive the graph.
  NrbfRef AddString(std::string_view text);
  NrbfRef AddArray(const NrbfMemberType& elementType, std::span<const NrbfValue> elements);
  NrbfRef AddInt32Array(std::span<const int32_t> values);
  NrbfRef AddBooleanArray(const std::vector<bool>& values);
  // Adds an object as it is, without merging equal strings.
  NrbfRef Add(NrbfObject object);

  // A layout kept by the graph (for layouts read from a stream).
  NrbfClassLayout& AddLayout();
  // Keeps `text` for the graph's lifetime and returns a view of it.
  std::string_view Keep(std::string text);
  // Keeps a copy of `bytes` for the graph's lifetime; views into it stay valid.
  std::span<const uint8_t> KeepBytes(std::span<const uint8_t> bytes);

  const NrbfObject& At(NrbfRef ref) const;
  bool Contains(NrbfRef ref) const { return ref.index < objects_.size(); }
  size_t Size() const { return objects_.size(); }

  std::span<const NrbfValue> Values(const NrbfClass& object) const;
  std::span<const NrbfValue> Elements(const NrbfArray& array) const;
  // Every value and slot of the graph, for a pass over all references.
  std::span<NrbfValue> Pool() { return values_; }
  // Appends to the pool and returns where the values start.
  uint32_t Append(std::span<const NrbfValue> values);

  void Reserve(size_t objects, size_t values);

  NrbfRef root;

 private:
  std::vector<NrbfObject> objects_;
  std::vector<NrbfValue> values_;
  std::vector<std::unique_ptr<NrbfClassLayout>> layouts_;
  std::vector<uint8_t> bytes_;
  std::forward_list<std::string> kept_;
  // Open-addressed table of string objects by text: object index + 1, 0 for an empty slot.
  std::vector<uint32_t> stringSlots_;
  size_t strings_ = 0;
};

}  // namespace floe
