/*
 * Turns the bytes of one serialized message into a graph of objects, strings and arrays, and
 * throws NrbfError when the input breaks a rule. Control runs from Read through a one-use Parser:
 * header, then top-level records until the end record, then references. Object records and value
 * records call each other recursively, passing a depth that is one greater at each nesting. They
 * share one input position, one value stack and the id tables, so fields must be read in exactly
 * the order in which the stream holds them.
 */
#include "nrbf/NrbfReader.h"

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfIdTable.h"
#include "nrbf/NrbfInput.h"
#include "nrbf/NrbfTypeName.h"
#include "nrbf/Utf8.h"

namespace floe {
namespace {

// A record met where a value is expected: a value, or a run of `nulls` null slots.
struct RecordValue {
  // Meaningful only when `nulls` is 0; with a count above 0 the callers store nulls and ignore
  // this.
  NrbfValue value;
  uint32_t nulls = 0;
};

// One pass over one message. While reading, references hold the stream's object ids; they are
// turned into graph indexes once every object has been seen, so forward references work.
// The values of the object being read wait on a stack (nested records push theirs above and
// take them off again) and go to the graph's pool together once the object is complete.
class Parser {
 public:
  Parser(std::span<const uint8_t> bytes, const NrbfClassNames& accepted, const NrbfLimits& limits)
      : accepted_(accepted),
        limits_(limits),
        objectIds_(bytes.size() + 16),
        layoutIds_(bytes.size() + 16),
        libraryIds_(bytes.size() + 16) {
    // Rough sizes of a save file (one object per 64 bytes, one value per 8) spare most growth.
    graph_.Reserve(bytes.size() / 64 + 4, bytes.size() / 8 + 8);
    stack_.reserve(64);
    // Reading goes through the graph's own copy, not the caller's bytes, because names and strings
    // are kept as views of what is read and must live as long as the graph.
    in_ = NrbfInput(graph_.KeepBytes(bytes));
  }

  // Bytes after the end record are not looked at. The graph is moved out, so a Parser can run only
  // once.
  NrbfGraph Run() {
    Header();
    while (TopLevelRecord()) {
    }
    ResolveReferences();
    return std::move(graph_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw NrbfError(what + " at byte " + std::to_string(in_.Offset()));
  }

  // Text from the stream: a view of the bytes when it is well-formed UTF-8, else the text with
  // replacement characters as .NET decodes it.
  std::string_view Text(std::string_view raw) {
    if (IsValidUtf8(raw)) return raw;
    return graph_.Keep(SanitizeUtf8(raw));
  }

  void Header() {
    if (in_.U8() != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
      Fail("not a binary serialization stream (no header)");
    }
    // Kept until ResolveReferences, since the object with this id has not been read yet.
    rootId_ = in_.I32();
    in_.I32();  // header id: not used by readers
    int32_t major = in_.I32();
    int32_t minor = in_.I32();
    if (major != 1 || minor != 0) Fail("unsupported stream version");
  }

  bool TopLevelRecord() {
    auto type = static_cast<NrbfRecordType>(in_.U8());
    switch (type) {
      case NrbfRecordType::MessageEnd:
        return false;
      case NrbfRecordType::BinaryLibrary:
        Library();
        return true;
      default:
        if (!IsObjectRecord(type)) Fail("unexpected record " + Name(type) + " at top level");
        ObjectRecord(type, 0);
        return true;
    }
  }

  static std::string Name(NrbfRecordType type) {
    return "type " + std::to_string(static_cast<int>(type));
  }

  // Includes the two class records without member types, although they cannot be read: they then
  // reach the default case of ObjectRecord, which gives the precise reason instead of "unexpected
  // record".
  static bool IsObjectRecord(NrbfRecordType type) {
    switch (type) {
      case NrbfRecordType::ClassWithId:
      case NrbfRecordType::SystemClassWithMembers:
      case NrbfRecordType::ClassWithMembers:
      case NrbfRecordType::SystemClassWithMembersAndTypes:
      case NrbfRecordType::ClassWithMembersAndTypes:
      case NrbfRecordType::BinaryObjectString:
      case NrbfRecordType::BinaryArray:
      case NrbfRecordType::ArraySinglePrimitive:
      case NrbfRecordType::ArraySingleObject:
      case NrbfRecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  void Library() {
    int32_t id = in_.I32();
    std::string_view name = Text(in_.String());
    // The table stores the position the name is about to take in libraries_, so the insert must
    // come before the push_back.
    if (!libraryIds_.Insert(id, static_cast<uint32_t>(libraries_.size()))) {
      Fail("library id " + std::to_string(id) + " defined twice");
    }
    libraries_.push_back(name);
  }

  void Spend(size_t count) {
    // Compares with what is left instead of adding first, so a huge count cannot wrap round.
    // elements_ never passes maxElements, which keeps the subtraction from going below zero. With
    // a limit of 100 and 98 spent, 2 more pass and 3 fail.
    if (count > limits_.maxElements - elements_) Fail("too many values in the stream");
    elements_ += count;
  }

  // Called once an object's values are complete, so a nested object is registered before the one
  // that holds it. A member may still refer to an enclosing object, because ids are looked up only
  // at the end.
  void Register(int32_t id, const NrbfObject& object) {
    if (id == 0) Fail("object id 0");
    NrbfRef ref = graph_.Add(object);
    if (!objectIds_.Insert(id, ref.index)) {
      Fail("object id " + std::to_string(id) + " defined twice");
    }
  }

  // Moves the values from `base` up off the stack into the pool; returns where they start.
  uint32_t TakeValues(size_t base) {
    // Everything above `base` belongs to the object being finished, as nested objects have already
    // taken theirs off. Cutting the stack back to `base` leaves the enclosing object's values on
    // top, ready for its next one.
    uint32_t first = graph_.Append(std::span<const NrbfValue>(stack_).subspan(base));
    stack_.resize(base);
    return first;
  }

  // Reads the object record whose type byte has been read; returns its stream id.
  int32_t ObjectRecord(NrbfRecordType type, int depth) {
    // Bounds the recursion through ValueRecord. Top-level records have depth 0, so a maxDepth of
    // 64 accepts depths 0 to 64 and refuses 65.
    if (depth > limits_.maxDepth) Fail("records nested too deeply");
    switch (type) {
      case NrbfRecordType::ClassWithId:
        return ClassWithId(depth);
      case NrbfRecordType::SystemClassWithMembersAndTypes:
        return ClassWithTypes(false, depth);
      case NrbfRecordType::ClassWithMembersAndTypes:
        return ClassWithTypes(true, depth);
      case NrbfRecordType::BinaryObjectString:
        return StringObject();
      case NrbfRecordType::BinaryArray:
        return BinaryArray(depth);
      case NrbfRecordType::ArraySinglePrimitive:
        return SinglePrimitiveArray();
      case NrbfRecordType::ArraySingleObject:
        return SingleArray(NrbfMemberType{NrbfBinaryType::Object, {}, {}, {}}, depth);
      case NrbfRecordType::ArraySingleString:
        return SingleArray(NrbfMemberType::String(), depth);
      default:
        Fail("class records without member types are not supported");
    }
  }

  // The name without library parts when the class is accepted; fails otherwise. Most names
  // have no generic arguments and are their own plain name.
  std::string_view PlainAcceptedName(std::string_view className, NrbfClassLayout* owner) {
    std::string_view plain = className;
    // Declared outside the `if` because `plain` may be a view of it during the lookup below.
    std::string stripped;
    if (className.find('[') != std::string_view::npos) {
      stripped = NrbfTypeNameWithoutLibraries(className);
      plain = stripped;
    }
    if (accepted_.find(plain) == accepted_.end()) {
      Fail("class '" + std::string(className) + "' is not accepted");
    }
    if (stripped.empty()) return className;
    // The stripped text is local, so the layout must take it over before a view can be returned. A
    // caller without a layout gets an empty view and can use the call only as a check.
    return owner != nullptr ? owner->Own(std::move(stripped)) : std::string_view{};
  }

  NrbfPrimitiveType PrimitiveType() {
    uint8_t code = in_.U8();
    // Checked before the cast, so that the element size lookup and the value reader get only codes
    // accepted as value types.
    if (!IsNrbfValuePrimitive(code)) Fail("invalid primitive type " + std::to_string(code));
    return static_cast<NrbfPrimitiveType>(code);
  }

  // A class's own library must be known already. For the type of a member or array element an
  // unknown id is tolerated and gives an empty name.
  std::string_view LibraryName(int32_t id, bool required) {
    auto found = libraryIds_.Find(id);
    if (found) return libraries_[*found];
    if (required) Fail("unknown library id " + std::to_string(id));
    return {};
  }

  // The extra information that follows the member kinds for some of them.
  NrbfMemberType TypeDetails(uint8_t kindCode) {
    // PrimitiveArray is the highest kind code, so this one comparison covers the range before the
    // cast.
    if (kindCode > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) {
      Fail("invalid member kind " + std::to_string(kindCode));
    }
    NrbfMemberType type{static_cast<NrbfBinaryType>(kindCode), NrbfPrimitiveType::None, {}, {}};
    switch (type.kind) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        type.primitive = PrimitiveType();
        break;
      case NrbfBinaryType::SystemClass:
        type.className = Text(in_.String());
        break;
      case NrbfBinaryType::Class:
        type.className = Text(in_.String());
        type.library = LibraryName(in_.I32(), false);
        break;
      default:
        break;
    }
    return type;
  }

  int32_t ClassWithTypes(bool hasLibrary, int depth) {
    int32_t id = in_.I32();
    // The reference stays in use while the values are read, and nested classes may add layouts
    // meanwhile; layouts_ keeps the address too. Layouts must therefore not move once added.
    NrbfClassLayout& layout = graph_.AddLayout();
    layout.name = Text(in_.String());
    layout.plainName = PlainAcceptedName(layout.name, &layout);
    uint32_t count = in_.Count("member count", 2);  // each member: a name and a kind byte
    layout.members.resize(count);
    for (auto& member : layout.members) member.name = Text(in_.String());
    // The kind bytes of all members come first as one block, and the extra details follow in
    // member order. The block is taken whole so that TypeDetails then starts at the first detail.
    std::span<const uint8_t> kinds = in_.Bytes(count);
    for (uint32_t i = 0; i < count; ++i) layout.members[i].type = TypeDetails(kinds[i]);
    if (hasLibrary) layout.library = LibraryName(in_.I32(), true);
    // Must precede ClassValues: a member may hold another object of the same class, whose short
    // record names this id while this object is still being read. An id used twice is refused
    // later, by Register.
    layoutIds_.Set(id, static_cast<uint32_t>(layouts_.size()));
    layouts_.push_back(&layout);
    return ClassValues(id, layout, depth);
  }

  // The short form for a further object of a known class: `metadataId` is the id of the object
  // whose full record described the members. The class name was checked then, so it is not checked
  // again.
  int32_t ClassWithId(int depth) {
    int32_t id = in_.I32();
    int32_t metadataId = in_.I32();
    auto found = layoutIds_.Find(metadataId);
    if (!found) Fail("class metadata " + std::to_string(metadataId) + " unknown");
    return ClassValues(id, *layouts_[*found], depth);
  }

  int32_t ClassValues(int32_t id, const NrbfClassLayout& layout, int depth) {
    // Each value takes at least one byte, which bounds the members by the bytes left.
    if (layout.members.size() > in_.Remaining()) Fail("class values exceed the bytes left");
    Spend(layout.members.size());
    // Marks where this object's values begin, above those of the objects still being read around
    // it.
    size_t base = stack_.size();
    for (const auto& member : layout.members) {
      // Primitive members are stored as bare values with no record type byte; members of other
      // kinds are read as records.
      if (member.type.kind == NrbfBinaryType::Primitive) {
        stack_.emplace_back(in_.Primitive(member.type.primitive));
        continue;
      }
      RecordValue value = ValueRecord(depth + 1);
      // Each member needs its own record here, so a run may stand for one null but not for several
      // members.
      if (value.nulls > 1) {
        Fail("a run of nulls in the members of '" + std::string(layout.name) + "'");
      }
      stack_.push_back(value.nulls == 1 ? NrbfValue{NrbfNull{}} : value.value);
    }
    auto count = static_cast<uint32_t>(layout.members.size());
    Register(id, NrbfClass{&layout, TakeValues(base), count});
    return id;
  }

  // Strings bypass the value stack and the element count; only the slots that refer to them are
  // counted.
  int32_t StringObject() {
    int32_t id = in_.I32();
    Register(id, NrbfString{Text(in_.String())});
    return id;
  }

  void CheckPrimitiveLength(uint32_t length, NrbfPrimitiveType type) {
    // Types without a fixed size count as one byte, the least an element can take. Dividing the
    // bytes left avoids an overflowing product: with 10 bytes left and 4-byte elements 10 / 4
    // gives 2, so a length of 3 fails before any value is read.
    size_t each = std::max(1, NrbfPrimitiveSize(type));
    if (length > in_.Remaining() / each) Fail("array length exceeds the bytes left");
  }

  int32_t SinglePrimitiveArray() {
    int32_t id = in_.I32();
    int32_t length = in_.I32();
    if (length < 0) Fail("negative array length");
    NrbfPrimitiveType type = PrimitiveType();
    return PrimitiveElements(id, static_cast<uint32_t>(length), type);
  }

  int32_t PrimitiveElements(int32_t id, uint32_t length, NrbfPrimitiveType type) {
    CheckPrimitiveLength(length, type);
    Spend(length);
    size_t base = stack_.size();
    for (uint32_t i = 0; i < length; ++i) stack_.emplace_back(in_.Primitive(type));
    Register(id, NrbfArray{NrbfMemberType::Primitive(type), TakeValues(base), length});
    return id;
  }

  int32_t SingleArray(NrbfMemberType elementType, int depth) {
    int32_t id = in_.I32();
    int32_t length = in_.I32();
    if (length < 0) Fail("negative array length");
    return RecordElements(id, static_cast<uint32_t>(length), elementType, depth);
  }

  int32_t RecordElements(int32_t id, uint32_t length, const NrbfMemberType& elementType,
                         int depth) {
    // Runs of nulls fill many slots from a few bytes, so the slots count against the limit.
    Spend(length);
    size_t base = stack_.size();
    size_t filled = 0;
    // Counts slots, not records. For a length of 5, one reference and a run of 4 nulls fill the
    // array; after that reference a run of 5 fails, since only 4 slots are left. A length of 0
    // reads no record and still registers the array.
    while (filled < length) {
      RecordValue value = ValueRecord(depth + 1);
      if (value.nulls == 0) {
        stack_.push_back(value.value);
        ++filled;
      } else if (value.nulls > length - filled) {
        Fail("a run of nulls overruns its array");
      } else {
        stack_.resize(stack_.size() + value.nulls, NrbfNull{});
        filled += value.nulls;
      }
    }
    Register(id, NrbfArray{elementType, TakeValues(base), length});
    return id;
  }

  int32_t BinaryArray(int depth) {
    int32_t id = in_.I32();
    uint8_t shape = in_.U8();  // 0 single, 1 jagged; rectangular and offset arrays not supported
    if (shape > 1) Fail("multi-dimensional or offset arrays are not supported");
    int32_t rank = in_.I32();
    if (rank != 1) Fail("array rank " + std::to_string(rank) + " is not supported");
    int32_t length = in_.I32();
    if (length < 0) Fail("negative array length");
    NrbfMemberType elementType = TypeDetails(in_.U8());
    if (elementType.kind == NrbfBinaryType::Class ||
        elementType.kind == NrbfBinaryType::SystemClass) {
      // Called for its check alone, so that an array of a class that is not accepted fails even
      // when it is empty or holds only nulls.
      PlainAcceptedName(elementType.className, nullptr);
    }
    // Primitive elements follow as bare values, as in SinglePrimitiveArray, so they cannot go
    // through ValueRecord.
    if (elementType.kind == NrbfBinaryType::Primitive) {
      return PrimitiveElements(id, static_cast<uint32_t>(length), elementType.primitive);
    }
    return RecordElements(id, static_cast<uint32_t>(length), elementType, depth);
  }

  // Reads one slot, whatever its form. An object written in place is read and registered at once
  // and then yields a reference to its id, just as a MemberReference does, so callers need not
  // tell them apart.
  RecordValue ValueRecord(int depth) {
    for (;;) {
      auto type = static_cast<NrbfRecordType>(in_.U8());
      switch (type) {
        case NrbfRecordType::BinaryLibrary:
          Library();  // a library may precede the record that first needs it
          continue;
        case NrbfRecordType::ObjectNull:
          return {NrbfNull{}, 1};
        case NrbfRecordType::ObjectNullMultiple256:
          return NullRun(in_.U8());
        case NrbfRecordType::ObjectNullMultiple:
          return NullRun(in_.I32());
        case NrbfRecordType::MemberReference:
          // The id may belong to an object further on and is not checked here. The cast keeps the
          // bits of a negative id, and ResolveReferences casts them back: -3 travels as
          // 4294967293.
          return {NrbfRef{static_cast<uint32_t>(in_.I32())}, 0};
        case NrbfRecordType::MemberPrimitiveTyped:
          return {in_.Primitive(PrimitiveType()), 0};
        default:
          if (!IsObjectRecord(type)) Fail("unexpected record " + Name(type) + " in a value");
          return {NrbfRef{static_cast<uint32_t>(ObjectRecord(type, depth))}, 0};
      }
    }
  }

  // Takes 64 bits so that the one-byte and the four-byte counts both fit with their sign. A count
  // of 0 must be refused, because callers read `nulls` 0 as "a value is present".
  RecordValue NullRun(int64_t count) {
    if (count <= 0) Fail("empty run of nulls");
    return {NrbfNull{}, static_cast<uint32_t>(count)};
  }

  // Must run exactly once, after the last record: it overwrites stream ids with graph indexes in
  // place, and the two cannot be told apart afterwards.
  void ResolveReferences() {
    for (NrbfValue& value : graph_.Pool()) {
      auto* ref = std::get_if<NrbfRef>(&value);
      if (ref == nullptr) continue;
      auto id = static_cast<int32_t>(ref->index);
      auto found = objectIds_.Find(id);
      if (!found) throw NrbfError("reference to undefined object " + std::to_string(id));
      ref->index = *found;
    }
    auto root = objectIds_.Find(rootId_);
    if (!root) throw NrbfError("root object " + std::to_string(rootId_) + " is not in the stream");
    graph_.root = NrbfRef{*root};
  }

  // Borrowed from the NrbfReader, which outlives the temporary Parser made in Read.
  const NrbfClassNames& accepted_;
  const NrbfLimits& limits_;
  NrbfGraph graph_;
  NrbfInput in_{{}};
  std::vector<NrbfValue> stack_;
  NrbfIdTable objectIds_;
  NrbfIdTable layoutIds_;   // to positions in layouts_
  NrbfIdTable libraryIds_;  // to positions in libraries_
  std::vector<const NrbfClassLayout*> layouts_;
  std::vector<std::string_view> libraries_;
  int32_t rootId_ = 0;
  size_t elements_ = 0;
};

}  // namespace

NrbfReader::NrbfReader(NrbfClassNames acceptedClasses, NrbfLimits limits)
    : acceptedClasses_(std::move(acceptedClasses)), limits_(limits) {}

NrbfReader::NrbfReader(const std::set<std::string>& acceptedClasses, NrbfLimits limits)
    : acceptedClasses_(acceptedClasses.begin(), acceptedClasses.end()), limits_(limits) {}

// A new Parser for each call, so nothing carries over from one message to the next.
NrbfGraph NrbfReader::Read(std::span<const uint8_t> bytes) const {
  return Parser(bytes, acceptedClasses_, limits_).Run();
}

}  // namespace floe
