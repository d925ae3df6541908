#include "nrbf/NrbfWriter.h"

#include <functional>
#include <unordered_map>

#include "nrbf/NrbfClassHeader.h"
#include "nrbf/NrbfError.h"
#include "nrbf/NrbfOutput.h"

namespace floe {
namespace {

using NameKey = std::pair<std::string_view, std::string_view>;

struct NameKeyHash {
  size_t operator()(const NameKey& key) const {
    std::hash<std::string_view> hash;
    return hash(key.first) * 31 + hash(key.second);
  }
};

// Entries found by a pair of names: a short list while there are few (a save file names a
// handful of classes and one library, so nothing is allocated for an index), indexed by hash
// once there are many, so that no graph makes the lookups quadratic.
template <class Entry>
class NamedEntries {
 public:
  Entry* Find(const NameKey& key) {
    if (index_.empty()) {
      for (auto& [name, entry] : list_) {
        if (name == key) return &entry;
      }
      return nullptr;
    }
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &list_[found->second].second;
  }

  void Add(const NameKey& key, Entry entry) {
    list_.emplace_back(key, entry);
    if (list_.size() == kListed + 1) {
      for (size_t i = 0; i < list_.size(); ++i) index_.emplace(list_[i].first, i);
    } else if (list_.size() > kListed) {
      index_.emplace(key, list_.size() - 1);
    }
  }

 private:
  static constexpr size_t kListed = 16;
  std::vector<std::pair<NameKey, Entry>> list_;
  std::unordered_map<NameKey, size_t, NameKeyHash> index_;
};

class Emitter {
 public:
  explicit Emitter(const NrbfGraph& graph)
      : graph_(graph), ids_(graph.Size(), 0), out_(256 + graph.Size() * 48) {
    queue_.reserve(graph.Size());
  }

  std::vector<uint8_t> Run() {
    bool isNew = false;
    int32_t rootId = Lookup(graph_.root, isNew);
    out_.Record(NrbfRecordType::SerializedStreamHeader);
    out_.I32(rootId);
    out_.I32(-1);  // header id
    out_.I32(1);   // major version
    out_.I32(0);   // minor version
    queue_.push_back(graph_.root);
    for (size_t next = 0; next < queue_.size(); ++next) Object(queue_[next]);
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
    int32_t& id = ids_[ref.index];
    isNew = id == 0;
    if (isNew) id = nextId_;
    ++nextId_;
    lastLookup_ = ref.index;
    lastId_ = id;
    return id;
  }

  // The id of an object already referenced (and so queued).
  int32_t KnownId(NrbfRef ref) const { return ids_[ref.index]; }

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

  int32_t Library(std::string_view name) {
    if (const int32_t* known = libraries_.Find({name, {}})) return *known;
    int32_t id = nextId_++;
    lastLookup_ = -1;
    libraries_.Add({name, {}}, id);
    out_.Record(NrbfRecordType::BinaryLibrary);
    out_.I32(id);
    out_.String(name);
    return id;
  }

  void Class(NrbfRef ref, const NrbfClass& object) {
    if (object.layout == nullptr) throw NrbfError("class object without layout");
    const NrbfClassLayout& layout = *object.layout;
    if (object.count != layout.members.size()) {
      throw NrbfError("class '" + std::string(layout.name) +
                      "' has a value count unlike its members");
    }
    int32_t id = KnownId(ref);
    // The class record written last for a class of that name and library, if any.
    Metadata* known = metadata_.Find({layout.name, layout.library});
    if (known != nullptr && known->layout->SameAs(layout)) {
      out_.Record(NrbfRecordType::ClassWithId);
      out_.I32(id);
      out_.I32(known->id);
    } else {
      ClassRecord(id, layout);
      if (known != nullptr) {
        *known = Metadata{&layout, id};
      } else {
        metadata_.Add({layout.name, layout.library}, Metadata{&layout, id});
      }
    }
    std::span<const NrbfValue> values = graph_.Values(object);
    for (size_t i = 0; i < values.size(); ++i) Member(layout, i, layout.members[i].type, values[i]);
  }

  struct Metadata {
    const NrbfClassLayout* layout;
    int32_t id;
  };

  void ClassRecord(int32_t id, const NrbfClassLayout& layout) {
    bool system = layout.library.empty();
    int32_t libraryId = system ? 0 : Library(layout.library);
    for (const auto& member : layout.members) {
      if (member.type.kind == NrbfBinaryType::Class) Library(member.type.library);
    }
    out_.Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes
                       : NrbfRecordType::ClassWithMembersAndTypes);
    out_.I32(id);
    NrbfClassHeader::Write(out_, layout, system, libraryId,
                           [this](std::string_view name) { return Library(name); });
  }

  // One member value (`index` of `layout`) or one array slot (no layout).
  void Member(const NrbfClassLayout* layout, size_t index, const NrbfMemberType& type,
              const NrbfValue& value) {
    if (type.kind != NrbfBinaryType::Primitive) return ValueRecord(value);
    const auto* primitive = std::get_if<NrbfPrimitive>(&value);
    if (primitive == nullptr || primitive->type != type.primitive) {
      std::string where = layout != nullptr ? std::string(layout->name) + "." +
                                                  std::string(layout->members[index].name)
                                            : "array element";
      throw NrbfError(where + ": value does not match its primitive type");
    }
    out_.Primitive(*primitive);
  }
  void Member(const NrbfClassLayout& layout, size_t index, const NrbfMemberType& type,
              const NrbfValue& value) {
    Member(&layout, index, type, value);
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
    if (isNew) queue_.push_back(ref);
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
    std::span<const NrbfValue> elements = graph_.Elements(array);
    auto length = static_cast<int32_t>(elements.size());
    if (type.kind == NrbfBinaryType::Primitive) {
      out_.Record(NrbfRecordType::ArraySinglePrimitive);
      out_.I32(id);
      out_.I32(length);
      out_.U8(static_cast<uint8_t>(type.primitive));
      for (const auto& element : elements) Member(nullptr, 0, type, element);
      return;
    }
    ArrayHeader(id, length, type);
    Elements(elements);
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
    NrbfClassHeader::TypeDetails(out_, type,
                                 [this](std::string_view name) { return Library(name); });
  }

  void Elements(std::span<const NrbfValue> elements) {
    size_t nulls = 0;
    for (const auto& element : elements) {
      if (std::holds_alternative<NrbfNull>(element)) {
        ++nulls;
        continue;
      }
      out_.NullRun(nulls);
      nulls = 0;
      ValueRecord(element);
    }
    out_.NullRun(nulls);
  }

  const NrbfGraph& graph_;
  std::vector<int32_t> ids_;  // by graph index, 0 while not yet referenced
  NrbfOutput out_;
  NamedEntries<int32_t> libraries_;
  NamedEntries<Metadata> metadata_;
  std::vector<NrbfRef> queue_;  // objects in order of first reference, written from the front
  int32_t nextId_ = 1;
  int64_t lastLookup_ = -1;  // the object of the previous lookup, -1 for none
  int32_t lastId_ = 0;
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const NrbfGraph& graph) const {
  return Emitter(graph).Run();
}

}  // namespace floe
