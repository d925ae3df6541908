#pragma once
// The records of one MS-NRBF message, written straight from a caller that walks its own data
// the way the .NET binary formatter walks an object graph (see NrbfWriter.h for the rules).
// It keeps what makes the bytes the formatter's: object ids handed out on reference (every
// lookup uses up a number unless it repeats the one just before), one library record before
// its first use, a full class record for the first object of a class and a short one after,
// strings written in place once and referred to after. The caller keeps its own queue of the
// objects it has referred to and writes them in that order.
//
// For tree-shaped records, where every object but a string is referred to once, this writes
// the same bytes as building an NrbfGraph and handing it to NrbfWriter, without the graph.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/NrbfArena.h"
#include "nrbf/NrbfGraph.h"
#include "nrbf/NrbfOutput.h"

namespace floe {

class NrbfStreamWriter {
 public:
  // `expectedSize`: room made up front for the stream.
  explicit NrbfStreamWriter(size_t expectedSize);
  NrbfStreamWriter(const NrbfStreamWriter&) = delete;
  NrbfStreamWriter& operator=(const NrbfStreamWriter&) = delete;

  // The header, naming the root as object 1; the root is the first object written.
  void Header();
  // The id for a reference to an object met for the first time (not a string).
  int32_t NewObject();

  // The record that starts a class object, `layout` outliving the writer.
  void ClassStart(int32_t id, const NrbfClassLayout& layout);
  // Member values, in layout order.
  void Int32(int32_t value) { out_.I32(value); }
  void Boolean(bool value) { out_.U8(value ? 1 : 0); }
  void UInt64(uint64_t value) { out_.U64(value); }
  // A string member or slot: null, in place the first time, a reference after. The text is
  // kept by view until Finish.
  void String(const std::optional<std::string>& text);
  void Null() { out_.Record(NrbfRecordType::ObjectNull); }
  // A reference to an object just given its id by NewObject.
  void Reference(int32_t id);

  void Int32Array(int32_t id, std::span<const int32_t> values);
  void BooleanArray(int32_t id, const std::vector<bool>& values);
  // The record that starts an array of class objects; its slots follow (Reference, Null,
  // NullRun).
  void ClassArrayStart(int32_t id, size_t length, const NrbfMemberType& elementType);
  // `count` null slots in one record.
  void NullRun(size_t count);

  // The message end; the stream's bytes.
  std::vector<uint8_t> Finish();

 private:
  int32_t Library(std::string_view name);
  void ClassRecord(int32_t id, const NrbfClassLayout& layout);
  // Library(name) as a callable, for the class header.
  auto LibraryIds() {
    return [this](std::string_view name) { return Library(name); };
  }
  // The id of the string object with that text and whether it is new.
  int32_t StringId(std::string_view text, bool& isNew);

  struct Metadata {
    const NrbfClassLayout* layout;
    int32_t id;
  };
  struct KnownString {
    std::string_view text;
    int32_t id;
  };

  // The writer's own tables live in this buffer while a save file's worth fits, so writing
  // one allocates only the stream; beyond that they take the heap.
  NrbfArena arena_;
  NrbfOutput out_;
  NrbfArenaVector<std::pair<std::string_view, int32_t>> libraries_{
      NrbfArenaAllocator<std::pair<std::string_view, int32_t>>(&arena_)};
  NrbfArenaVector<Metadata> metadata_{NrbfArenaAllocator<Metadata>(&arena_)};
  NrbfArenaVector<KnownString> strings_{NrbfArenaAllocator<KnownString>(&arena_)};
  // Open-addressed index of strings_ once there are many: position + 1, 0 for an empty slot.
  NrbfArenaVector<uint32_t> stringSlots_{NrbfArenaAllocator<uint32_t>(&arena_)};
  int32_t nextId_ = 1;
  // The string of the previous lookup (position in strings_), or -1 when it was anything else.
  int64_t lastString_ = -1;
};

}  // namespace floe
