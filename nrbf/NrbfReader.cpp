#include "nrbf/NrbfReader.h"

#include <unordered_map>

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfInput.h"
#include "nrbf/NrbfTypeName.h"

namespace floe {
namespace {

// A record met where a value is expected: a value, or a run of `nulls` null slots.
struct RecordValue {
  NrbfValue value;
  uint32_t nulls = 0;
};

// One pass over one message. While reading, references hold the stream's object ids; they are
// turned into graph indexes once every object has been seen, so forward references work.
class Parser {
 public:
  Parser(std::span<const uint8_t> bytes, const std::set<std::string>& accepted,
         const NrbfLimits& limits)
      : in_(bytes), accepted_(accepted), limits_(limits) {}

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

  void Header() {
    if (in_.U8() != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
      Fail("not a binary serialization stream (no header)");
    }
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
    std::string name = in_.String();
    if (!libraries_.emplace(id, std::move(name)).second) {
      Fail("library id " + std::to_string(id) + " defined twice");
    }
  }

  void Spend(size_t count) {
    if (count > limits_.maxElements - elements_) Fail("too many values in the stream");
    elements_ += count;
  }

  void Register(int32_t id, NrbfObject object) {
    if (id == 0) Fail("object id 0");
    NrbfRef ref = graph_.Add(std::move(object));
    if (!indexOfId_.emplace(id, ref.index).second) {
      Fail("object id " + std::to_string(id) + " defined twice");
    }
  }

  // Reads the object record whose type byte has been read; returns its stream id.
  int32_t ObjectRecord(NrbfRecordType type, int depth) {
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

  void CheckAccepted(const std::string& className) {
    if (accepted_.count(NrbfTypeNameWithoutLibraries(className)) == 0) {
      Fail("class '" + className + "' is not accepted");
    }
  }

  NrbfPrimitiveType PrimitiveType() {
    uint8_t code = in_.U8();
    if (!IsNrbfValuePrimitive(code)) Fail("invalid primitive type " + std::to_string(code));
    return static_cast<NrbfPrimitiveType>(code);
  }

  std::string LibraryName(int32_t id, bool required) {
    auto found = libraries_.find(id);
    if (found != libraries_.end()) return found->second;
    if (required) Fail("unknown library id " + std::to_string(id));
    return {};
  }

  // The extra information that follows the member kinds for some of them.
  NrbfMemberType TypeDetails(uint8_t kindCode) {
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
        type.className = in_.String();
        break;
      case NrbfBinaryType::Class:
        type.className = in_.String();
        type.library = LibraryName(in_.I32(), false);
        break;
      default:
        break;
    }
    return type;
  }

  int32_t ClassWithTypes(bool hasLibrary, int depth) {
    int32_t id = in_.I32();
    auto layout = std::make_shared<NrbfClassLayout>();
    layout->name = in_.String();
    CheckAccepted(layout->name);
    uint32_t count = in_.Count("member count", 2);  // each member: a name and a kind byte
    layout->members.resize(count);
    for (auto& member : layout->members) member.name = in_.String();
    std::vector<uint8_t> kinds(count);
    for (auto& kind : kinds) kind = in_.U8();
    for (uint32_t i = 0; i < count; ++i) layout->members[i].type = TypeDetails(kinds[i]);
    if (hasLibrary) layout->library = LibraryName(in_.I32(), true);
    layouts_[id] = layout;
    return ClassValues(id, std::move(layout), depth);
  }

  int32_t ClassWithId(int depth) {
    int32_t id = in_.I32();
    int32_t metadataId = in_.I32();
    auto found = layouts_.find(metadataId);
    if (found == layouts_.end()) Fail("class metadata " + std::to_string(metadataId) + " unknown");
    return ClassValues(id, found->second, depth);
  }

  int32_t ClassValues(int32_t id, std::shared_ptr<const NrbfClassLayout> layout, int depth) {
    // Each value takes at least one byte, which bounds the members by the bytes left.
    if (layout->members.size() > in_.Remaining()) Fail("class values exceed the bytes left");
    Spend(layout->members.size());
    NrbfClass object{layout, {}};
    object.values.reserve(layout->members.size());
    for (const auto& member : layout->members) {
      if (member.type.kind == NrbfBinaryType::Primitive) {
        object.values.emplace_back(in_.Primitive(member.type.primitive));
        continue;
      }
      RecordValue value = ValueRecord(depth + 1);
      if (value.nulls > 1) Fail("a run of nulls in the members of '" + layout->name + "'");
      object.values.push_back(value.nulls == 1 ? NrbfValue{NrbfNull{}} : value.value);
    }
    Register(id, std::move(object));
    return id;
  }

  int32_t StringObject() {
    int32_t id = in_.I32();
    Register(id, NrbfString{in_.String()});
    return id;
  }

  void CheckPrimitiveLength(uint32_t length, NrbfPrimitiveType type) {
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
    NrbfArray array{NrbfMemberType::Primitive(type), {}};
    array.elements.reserve(length);
    for (uint32_t i = 0; i < length; ++i) array.elements.emplace_back(in_.Primitive(type));
    Register(id, std::move(array));
    return id;
  }

  int32_t SingleArray(NrbfMemberType elementType, int depth) {
    int32_t id = in_.I32();
    int32_t length = in_.I32();
    if (length < 0) Fail("negative array length");
    return RecordElements(id, static_cast<uint32_t>(length), std::move(elementType), depth);
  }

  int32_t RecordElements(int32_t id, uint32_t length, NrbfMemberType elementType, int depth) {
    // Runs of nulls fill many slots from a few bytes, so the slots count against the limit.
    Spend(length);
    NrbfArray array{std::move(elementType), {}};
    while (array.elements.size() < length) {
      RecordValue value = ValueRecord(depth + 1);
      if (value.nulls == 0) {
        array.elements.push_back(value.value);
      } else if (value.nulls > length - array.elements.size()) {
        Fail("a run of nulls overruns its array");
      } else {
        array.elements.resize(array.elements.size() + value.nulls, NrbfNull{});
      }
    }
    Register(id, std::move(array));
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
      CheckAccepted(elementType.className);
    }
    if (elementType.kind == NrbfBinaryType::Primitive) {
      return PrimitiveElements(id, static_cast<uint32_t>(length), elementType.primitive);
    }
    return RecordElements(id, static_cast<uint32_t>(length), std::move(elementType), depth);
  }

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
          return {NrbfRef{static_cast<uint32_t>(in_.I32())}, 0};
        case NrbfRecordType::MemberPrimitiveTyped:
          return {in_.Primitive(PrimitiveType()), 0};
        default:
          if (!IsObjectRecord(type)) Fail("unexpected record " + Name(type) + " in a value");
          return {NrbfRef{static_cast<uint32_t>(ObjectRecord(type, depth))}, 0};
      }
    }
  }

  RecordValue NullRun(int64_t count) {
    if (count <= 0) Fail("empty run of nulls");
    return {NrbfNull{}, static_cast<uint32_t>(count)};
  }

  void Resolve(NrbfValue& value) {
    auto* ref = std::get_if<NrbfRef>(&value);
    if (ref == nullptr) return;
    auto id = static_cast<int32_t>(ref->index);
    auto found = indexOfId_.find(id);
    if (found == indexOfId_.end()) {
      throw NrbfError("reference to undefined object " + std::to_string(id));
    }
    ref->index = found->second;
  }

  void ResolveReferences() {
    for (size_t i = 0; i < graph_.Size(); ++i) {
      NrbfObject& object = graph_.At(NrbfRef{static_cast<uint32_t>(i)});
      if (auto* cls = std::get_if<NrbfClass>(&object)) {
        for (auto& value : cls->values) Resolve(value);
      } else if (auto* array = std::get_if<NrbfArray>(&object)) {
        for (auto& value : array->elements) Resolve(value);
      }
    }
    auto root = indexOfId_.find(rootId_);
    if (root == indexOfId_.end()) {
      throw NrbfError("root object " + std::to_string(rootId_) + " is not in the stream");
    }
    graph_.root = NrbfRef{root->second};
  }

  NrbfInput in_;
  const std::set<std::string>& accepted_;
  const NrbfLimits& limits_;
  NrbfGraph graph_;
  std::unordered_map<int32_t, uint32_t> indexOfId_;
  std::unordered_map<int32_t, std::shared_ptr<const NrbfClassLayout>> layouts_;
  std::unordered_map<int32_t, std::string> libraries_;
  int32_t rootId_ = 0;
  size_t elements_ = 0;
};

}  // namespace

NrbfReader::NrbfReader(std::set<std::string> acceptedClasses, NrbfLimits limits)
    : acceptedClasses_(std::move(acceptedClasses)), limits_(limits) {}

NrbfGraph NrbfReader::Read(std::span<const uint8_t> bytes) const {
  return Parser(bytes, acceptedClasses_, limits_).Run();
}

}  // namespace floe
