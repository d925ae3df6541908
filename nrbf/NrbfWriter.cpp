#include "nrbf/NrbfWriter.h"

#include <map>
#include <queue>
#include <unordered_map>

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfOutput.h"

namespace floe {
namespace {

class Emitter {
 public:
  explicit Emitter(const NrbfGraph& graph) : graph_(graph) {}

  std::vector<uint8_t> Run() {
    bool isNew = false;
    int32_t rootId = Lookup(graph_.root, isNew);
    out_.Record(NrbfRecordType::SerializedStreamHeader);
    out_.I32(rootId);
    out_.I32(-1);  // header id
    out_.I32(1);   // major version
    out_.I32(0);   // minor version
    queue_.push(graph_.root);
    while (!queue_.empty()) {
      NrbfRef next = queue_.front();
      queue_.pop();
      Object(next);
    }
    out_.Record(NrbfRecordType::MessageEnd);
    return out_.Take();
  }

 private:
  // The id of a referenced object, handed out on first reference. Like the .NET writer, every
  // lookup uses up one number, found or not, unless it repeats the lookup just before; matching
  // that keeps our ids, and so our bytes, the same as the formatter's.
  int32_t Lookup(NrbfRef ref, bool& isNew) {
    graph_.At(ref);  // checks the reference
    if (lastLookup_ == static_cast<int64_t>(ref.index)) {
      isNew = false;
      return lastId_;
    }
    auto [entry, added] = ids_.emplace(ref.index, nextId_);
    ++nextId_;
    isNew = added;
    lastLookup_ = ref.index;
    lastId_ = entry->second;
    return entry->second;
  }

  // The id of an object already referenced (and so queued).
  int32_t KnownId(NrbfRef ref) const { return ids_.at(ref.index); }

  void Object(NrbfRef ref) {
    const NrbfObject& object = graph_.At(ref);
    if (const auto* cls = std::get_if<NrbfClass>(&object)) {
      Class(ref, *cls);
    } else if (const auto* str = std::get_if<NrbfString>(&object)) {
      String(ref, *str);
    } else {
      Array(ref, std::get<NrbfArray>(object));
    }
  }

  int32_t Library(const std::string& name) {
    auto found = libraries_.find(name);
    if (found != libraries_.end()) return found->second;
    int32_t id = nextId_++;
    lastLookup_ = -1;
    libraries_.emplace(name, id);
    out_.Record(NrbfRecordType::BinaryLibrary);
    out_.I32(id);
    out_.String(name);
    return id;
  }

  void Class(NrbfRef ref, const NrbfClass& object) {
    if (!object.layout) throw NrbfError("class object without layout");
    const NrbfClassLayout& layout = *object.layout;
    if (object.values.size() != layout.members.size()) {
      throw NrbfError("class '" + layout.name + "' has a value count unlike its members");
    }
    int32_t id = KnownId(ref);
    auto key = layout.name + '\n' + layout.library;
    auto known = metadata_.find(key);
    if (known != metadata_.end() && *known->second.layout == layout) {
      out_.Record(NrbfRecordType::ClassWithId);
      out_.I32(id);
      out_.I32(known->second.id);
    } else {
      ClassRecord(id, layout);
      metadata_[key] = Metadata{&layout, id};
    }
    for (size_t i = 0; i < layout.members.size(); ++i) {
      Member(layout.name + "." + layout.members[i].name, layout.members[i].type, object.values[i]);
    }
  }

  void ClassRecord(int32_t id, const NrbfClassLayout& layout) {
    bool system = layout.library.empty();
    int32_t libraryId = system ? 0 : Library(layout.library);
    for (const auto& member : layout.members) {
      if (member.type.kind == NrbfBinaryType::Class) Library(member.type.library);
    }
    out_.Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes
                       : NrbfRecordType::ClassWithMembersAndTypes);
    out_.I32(id);
    out_.String(layout.name);
    out_.I32(static_cast<int32_t>(layout.members.size()));
    for (const auto& member : layout.members) out_.String(member.name);
    for (const auto& member : layout.members) out_.U8(static_cast<uint8_t>(member.type.kind));
    for (const auto& member : layout.members) TypeDetails(member.type);
    if (!system) out_.I32(libraryId);
  }

  void TypeDetails(const NrbfMemberType& type) {
    switch (type.kind) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        out_.U8(static_cast<uint8_t>(type.primitive));
        break;
      case NrbfBinaryType::SystemClass:
        out_.String(type.className);
        break;
      case NrbfBinaryType::Class:
        out_.String(type.className);
        out_.I32(Library(type.library));
        break;
      default:
        break;
    }
  }

  void Member(const std::string& where, const NrbfMemberType& type, const NrbfValue& value) {
    if (type.kind != NrbfBinaryType::Primitive) return ValueRecord(value);
    const auto* primitive = std::get_if<NrbfPrimitive>(&value);
    if (primitive == nullptr || primitive->type != type.primitive) {
      throw NrbfError(where + ": value does not match its primitive type");
    }
    out_.Primitive(*primitive);
  }

  // A value written as a record: null, a typed primitive, a string in place or a reference.
  void ValueRecord(const NrbfValue& value) {
    if (std::holds_alternative<NrbfNull>(value)) {
      out_.Record(NrbfRecordType::ObjectNull);
    } else if (const auto* primitive = std::get_if<NrbfPrimitive>(&value)) {
      out_.Record(NrbfRecordType::MemberPrimitiveTyped);
      out_.U8(static_cast<uint8_t>(primitive->type));
      out_.Primitive(*primitive);
    } else {
      Reference(std::get<NrbfRef>(value));
    }
  }

  void Reference(NrbfRef ref) {
    bool isNew = false;
    int32_t id = Lookup(ref, isNew);
    const NrbfObject& target = graph_.At(ref);
    if (isNew && std::holds_alternative<NrbfString>(target)) {
      return String(ref, std::get<NrbfString>(target));
    }
    if (isNew) queue_.push(ref);
    out_.Record(NrbfRecordType::MemberReference);
    out_.I32(id);
  }

  void String(NrbfRef ref, const NrbfString& str) {
    out_.Record(NrbfRecordType::BinaryObjectString);
    out_.I32(KnownId(ref));
    out_.String(str.value);
  }

  void Array(NrbfRef ref, const NrbfArray& array) {
    const NrbfMemberType& type = array.elementType;
    int32_t id = KnownId(ref);
    int32_t length = static_cast<int32_t>(array.elements.size());
    if (type.kind == NrbfBinaryType::Primitive) {
      out_.Record(NrbfRecordType::ArraySinglePrimitive);
      out_.I32(id);
      out_.I32(length);
      out_.U8(static_cast<uint8_t>(type.primitive));
      for (const auto& element : array.elements) Member("array element", type, element);
      return;
    }
    ArrayHeader(id, length, type);
    Elements(array.elements);
  }

  void ArrayHeader(int32_t id, int32_t length, const NrbfMemberType& type) {
    if (type.kind == NrbfBinaryType::Object || type.kind == NrbfBinaryType::String) {
      out_.Record(type.kind == NrbfBinaryType::Object ? NrbfRecordType::ArraySingleObject
                                                      : NrbfRecordType::ArraySingleString);
      out_.I32(id);
      out_.I32(length);
      return;
    }
    if (type.kind == NrbfBinaryType::Class) Library(type.library);
    bool jagged = type.kind == NrbfBinaryType::ObjectArray ||
                  type.kind == NrbfBinaryType::StringArray ||
                  type.kind == NrbfBinaryType::PrimitiveArray;
    out_.Record(NrbfRecordType::BinaryArray);
    out_.I32(id);
    out_.U8(jagged ? 1 : 0);
    out_.I32(1);  // rank
    out_.I32(length);
    out_.U8(static_cast<uint8_t>(type.kind));
    TypeDetails(type);
  }

  void Elements(const std::vector<NrbfValue>& elements) {
    size_t nulls = 0;
    for (const auto& element : elements) {
      if (std::holds_alternative<NrbfNull>(element)) {
        ++nulls;
        continue;
      }
      NullRun(nulls);
      nulls = 0;
      ValueRecord(element);
    }
    NullRun(nulls);
  }

  void NullRun(size_t count) {
    if (count == 0) return;
    if (count == 1) {
      out_.Record(NrbfRecordType::ObjectNull);
    } else if (count < 256) {
      out_.Record(NrbfRecordType::ObjectNullMultiple256);
      out_.U8(static_cast<uint8_t>(count));
    } else {
      out_.Record(NrbfRecordType::ObjectNullMultiple);
      out_.I32(static_cast<int32_t>(count));
    }
  }

  struct Metadata {
    const NrbfClassLayout* layout;
    int32_t id;
  };

  const NrbfGraph& graph_;
  NrbfOutput out_;
  std::unordered_map<uint32_t, int32_t> ids_;
  std::map<std::string, int32_t> libraries_;
  std::unordered_map<std::string, Metadata> metadata_;
  std::queue<NrbfRef> queue_;
  int32_t nextId_ = 1;
  int64_t lastLookup_ = -1;  // the object of the previous lookup, -1 for none
  int32_t lastId_ = 0;
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const NrbfGraph& graph) const {
  return Emitter(graph).Run();
}

}  // namespace floe
