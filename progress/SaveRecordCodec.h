#pragma once
// Maps a save record to and from its object graph and file bytes by walking the record's table
// of saved members (`SaveTable<Record>`, see SaveField.h): the class layout, the writer and the
// reader all come from that one list, so a member added to a table is written, read and checked
// without another line here. A member may itself be a record (held by a shared pointer, null
// allowed), a generic list of records or an array of records (the array itself may be null); a
// base saved as one of its derived classes is written as the class the object names itself
// (`ClassName()`) and read as the class the file names.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "nrbf/NrbfClassBuilder.h"
#include "nrbf/NrbfError.h"
#include "nrbf/NrbfGraph.h"
#include "nrbf/NrbfLayoutBuilder.h"
#include "nrbf/NrbfObjectBuilder.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfRecordView.h"
#include "nrbf/NrbfWriter.h"
#include "progress/SaveField.h"
#include "progress/SaveFormat.h"

namespace floe {

template <class Record>
class SaveRecordCodec {
 public:
  // Built once from the table and kept for the whole run.
  static const NrbfClassLayout& Layout() {
    static const std::unique_ptr<NrbfClassLayout> layout = [] {
      NrbfLayoutBuilder builder(SaveTable<Record>::kClassName, SaveFormat::kLibrary);
      size_t index = 0;
      ForEachSaveField<Record>([&](const auto& field) { Declare(builder, field, index++); });
      return builder.Build();
    }();
    return *layout;
  }

  static NrbfRef ToGraph(NrbfGraph& graph, const Record& data) {
    NrbfObjectBuilder object(graph, Layout());
    ForEachSaveField<Record>([&](const auto& field) { Put(graph, object, data.*field.member); });
    return object.Build();
  }

  static Record FromGraph(const NrbfGraph& graph, const NrbfValue& root) {
    Record data;
    Fill(graph, root, data);
    return data;
  }

  // Reads the members of the record `value` refers to into `data`.
  static void Fill(const NrbfGraph& graph, const NrbfValue& value, Record& data) {
    NrbfRecordView view(graph, value, SaveTable<Record>::kClassName);
    size_t index = 0;
    ForEachSaveField<Record>(
        [&](const auto& field) { Take(view, FileNames()[index++], data.*field.member); });
  }

  static std::vector<uint8_t> Encode(const Record& data) {
    NrbfGraph graph;
    graph.Reserve(64, 256);  // a player with three quests, without regrowing
    graph.root = ToGraph(graph, data);
    return NrbfWriter().Write(graph);
  }

  // Throws NrbfError when the bytes are not a file of this record.
  static Record Decode(std::span<const uint8_t> bytes) {
    NrbfGraph graph = SaveFormat::PlayerReader().Read(bytes);
    return FromGraph(graph, graph.root);
  }

  // A record held by a shared pointer; null stays null.
  static NrbfValue AddShared(NrbfGraph& graph, const std::shared_ptr<Record>& data) {
    if (!data) return NrbfNull{};
    if constexpr (SavedAsKinds<Record>) {
      NrbfValue value;
      bool known = FindSaveKind<Record>([&]<class Kind>(Kind*) {
        if (std::string_view(data->ClassName()) != SaveTable<Kind>::kClassName) return false;
        value = SaveRecordCodec<Kind>::ToGraph(graph, static_cast<const Kind&>(*data));
        return true;
      });
      if (!known) throw NrbfError("no save layout for the class " + std::string(data->ClassName()));
      return value;
    } else {
      return ToGraph(graph, *data);
    }
  }

  static std::shared_ptr<Record> ReadShared(const NrbfGraph& graph, const NrbfValue& value) {
    if (std::holds_alternative<NrbfNull>(value)) return nullptr;
    if constexpr (SavedAsKinds<Record>) {
      std::string_view className = NrbfRecordView::ClassNameOf(graph, value);
      std::shared_ptr<Record> read;
      FindSaveKind<Record>([&]<class Kind>(Kind*) {
        if (className.empty() || className != SaveTable<Kind>::kClassName) return false;
        std::shared_ptr<Kind> kind = MakeSaved<Kind>();
        SaveRecordCodec<Kind>::Fill(graph, value, *kind);
        read = std::move(kind);
        return true;
      });
      if (!read) {
        throw NrbfError(std::string("expected a ") + SaveTable<Record>::kClassName +
                        " record, found " +
                        (className.empty() ? "something else" : "a " + std::string(className)));
      }
      return read;
    } else {
      std::shared_ptr<Record> read = MakeSaved<Record>();
      Fill(graph, value, *read);
      return read;
    }
  }

  // The generic list of this record (`List<Record>`), built once.
  static const NrbfListLayout& ListLayout() {
    static const NrbfListLayout list =
        MakeNrbfListLayout(SaveTable<Record>::kClassName, SaveFormat::kLibrary);
    return list;
  }
  static const NrbfMemberType& ElementType() {
    static const NrbfMemberType type =
        NrbfMemberType::Class(SaveTable<Record>::kClassName, SaveFormat::kLibrary);
    return type;
  }
  static const NrbfMemberType& ArrayType() {
    static const std::string name = std::string(SaveTable<Record>::kClassName) + "[]";
    static const NrbfMemberType type = NrbfMemberType::Class(name, SaveFormat::kLibrary);
    return type;
  }

 private:
  template <class T>
  struct Shape {  // a member held by value
    static constexpr bool kShared = false, kList = false, kArray = false;
  };
  template <class R>
  struct Shape<std::shared_ptr<R>> {
    using Of = R;
    static constexpr bool kShared = true, kList = false, kArray = false;
  };
  template <class R>
  struct Shape<std::vector<std::shared_ptr<R>>> {
    using Of = R;
    static constexpr bool kShared = false, kList = true, kArray = false;
  };
  template <class R>
  struct Shape<std::optional<std::vector<std::shared_ptr<R>>>> {
    using Of = R;
    static constexpr bool kShared = false, kList = false, kArray = true;
  };

  // The members' names in the file, made once rather than at every read.
  static const std::vector<std::string>& FileNames() {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> all;
      ForEachSaveField<Record>([&](const auto& field) {
        std::string name = field.naming == SaveNaming::Property ? SaveFormat::Property(field.name)
                                                                : std::string(field.name);
        all.push_back(field.declaredBy ? SaveFormat::Inherited(field.declaredBy, name) : name);
      });
      return all;
    }();
    return names;
  }

  template <class Field>
  static void Declare(NrbfLayoutBuilder& layout, const Field&, size_t index) {
    using T = typename Field::Type;
    const std::string& name = FileNames()[index];
    if constexpr (std::is_same_v<T, int32_t>) {
      layout.Int32(name);
    } else if constexpr (std::is_same_v<T, bool>) {
      layout.Boolean(name);
    } else if constexpr (std::is_same_v<T, uint64_t>) {
      layout.UInt64(name);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      layout.String(name);
    } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
      layout.Int32Array(name);
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
      layout.BooleanArray(name);
    } else if constexpr (Shape<T>::kShared) {
      layout.Member(name, SaveRecordCodec<typename Shape<T>::Of>::ElementType());
    } else if constexpr (Shape<T>::kList) {
      using List = SaveRecordCodec<typename Shape<T>::Of>;
      layout.Member(name, NrbfMemberType::SystemClass(List::ListLayout().layout->name));
    } else {
      static_assert(Shape<T>::kArray, "a saved member of a kind the save files have no type for");
      layout.Member(name, SaveRecordCodec<typename Shape<T>::Of>::ArrayType());
    }
  }

  static void Put(NrbfGraph&, NrbfObjectBuilder& object, int32_t value) { object.Int32(value); }
  static void Put(NrbfGraph&, NrbfObjectBuilder& object, bool value) { object.Boolean(value); }
  static void Put(NrbfGraph&, NrbfObjectBuilder& object, uint64_t value) { object.UInt64(value); }
  static void Put(NrbfGraph&, NrbfObjectBuilder& object, const std::optional<std::string>& text) {
    object.String(text);
  }
  static void Put(NrbfGraph&, NrbfObjectBuilder& object, const std::vector<int32_t>& values) {
    object.Int32Array(values);
  }
  static void Put(NrbfGraph&, NrbfObjectBuilder& object, const std::vector<bool>& values) {
    object.BooleanArray(values);
  }
  // Nested records are added to the graph before this one; ids follow first reference anyway.
  template <class R>
  static void Put(NrbfGraph& graph, NrbfObjectBuilder& object, const std::shared_ptr<R>& data) {
    object.Value(SaveRecordCodec<R>::AddShared(graph, data));
  }
  template <class R>
  static void Put(NrbfGraph& graph, NrbfObjectBuilder& object,
                  const std::vector<std::shared_ptr<R>>& list) {
    const NrbfListLayout& layout = SaveRecordCodec<R>::ListLayout();
    object.Value(AddNrbfList(graph, *layout.layout, layout.elementType, AddAll(graph, list)));
  }
  template <class R>
  static void Put(NrbfGraph& graph, NrbfObjectBuilder& object,
                  const std::optional<std::vector<std::shared_ptr<R>>>& array) {
    if (!array) {
      object.Value(NrbfNull{});
      return;
    }
    object.Value(graph.AddArray(SaveRecordCodec<R>::ElementType(), AddAll(graph, *array)));
  }
  template <class R>
  static std::vector<NrbfValue> AddAll(NrbfGraph& graph,
                                       const std::vector<std::shared_ptr<R>>& entries) {
    std::vector<NrbfValue> values;
    values.reserve(entries.size());
    for (const auto& entry : entries) values.push_back(SaveRecordCodec<R>::AddShared(graph, entry));
    return values;
  }

  static void Take(const NrbfRecordView& view, std::string_view name, int32_t& value) {
    value = view.Int32(name);
  }
  static void Take(const NrbfRecordView& view, std::string_view name, bool& value) {
    value = view.Boolean(name);
  }
  static void Take(const NrbfRecordView& view, std::string_view name, uint64_t& value) {
    value = view.UInt64(name);
  }
  static void Take(const NrbfRecordView& view, std::string_view name,
                   std::optional<std::string>& text) {
    text = view.String(name);
  }
  static void Take(const NrbfRecordView& view, std::string_view name,
                   std::vector<int32_t>& values) {
    values = view.Int32Array(name);
  }
  static void Take(const NrbfRecordView& view, std::string_view name, std::vector<bool>& values) {
    values = view.BooleanArray(name);
  }
  template <class R>
  static void Take(const NrbfRecordView& view, std::string_view name, std::shared_ptr<R>& data) {
    data = SaveRecordCodec<R>::ReadShared(view.Graph(), view.Value(name));
  }
  template <class R>
  static void Take(const NrbfRecordView& view, std::string_view name,
                   std::vector<std::shared_ptr<R>>& list) {
    list = ReadAll<R>(view.Graph(), view.ListEntries(name));
  }
  template <class R>
  static void Take(const NrbfRecordView& view, std::string_view name,
                   std::optional<std::vector<std::shared_ptr<R>>>& array) {
    if (view.IsNull(name)) {
      array = std::nullopt;
    } else {
      array = ReadAll<R>(view.Graph(), view.Array(name));
    }
  }
  template <class R>
  static std::vector<std::shared_ptr<R>> ReadAll(const NrbfGraph& graph,
                                                 std::span<const NrbfValue> entries) {
    std::vector<std::shared_ptr<R>> records;
    records.reserve(entries.size());
    for (const auto& entry : entries)
      records.push_back(SaveRecordCodec<R>::ReadShared(graph, entry));
    return records;
  }
};

}  // namespace floe
