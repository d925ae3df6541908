#pragma once
// Maps a save record to and from its object graph and file bytes by walking the record's table
// of saved members (`Record::Fields()`, see SaveField.h): the class layout, the writer and the
// reader all come from that one list, so a member added to the table is written, read and
// checked without another line here.

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "nrbf/NrbfGraph.h"
#include "nrbf/NrbfLayoutBuilder.h"
#include "nrbf/NrbfObjectBuilder.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfRecordView.h"
#include "nrbf/NrbfWriter.h"
#include "progress/QuestSavingCodec.h"
#include "progress/SaveField.h"
#include "progress/SaveFormat.h"

namespace floe {

template <class Record>
class SaveRecordCodec {
 public:
  // Built once from the table and kept for the whole run.
  static const NrbfClassLayout& Layout() {
    static const std::unique_ptr<NrbfClassLayout> layout = [] {
      NrbfLayoutBuilder builder(Record::kClassName, SaveFormat::kLibrary);
      ForEachSaveField<Record>([&](const auto& field) { Declare(builder, field); });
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
    NrbfRecordView view(graph, root, Record::kClassName);
    Record data;
    ForEachSaveField<Record>(
        [&](const auto& field) { Take(view, field.name, data.*field.member); });
    return data;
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

 private:
  template <class Field>
  static void Declare(NrbfLayoutBuilder& layout, const Field& field) {
    using T = typename Field::Type;
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, bool> ||
                      std::is_same_v<T, uint64_t> || std::is_same_v<T, std::vector<int32_t>> ||
                      std::is_same_v<T, std::vector<bool>> || std::is_same_v<T, SavedQuestList>,
                  "a saved member of a kind the save files have no member type for");
    if constexpr (std::is_same_v<T, int32_t>) layout.Int32(field.name);
    if constexpr (std::is_same_v<T, bool>) layout.Boolean(field.name);
    if constexpr (std::is_same_v<T, uint64_t>) layout.UInt64(field.name);
    if constexpr (std::is_same_v<T, std::vector<int32_t>>) layout.Int32Array(field.name);
    if constexpr (std::is_same_v<T, std::vector<bool>>) layout.BooleanArray(field.name);
    if constexpr (std::is_same_v<T, SavedQuestList>)
      layout.Member(field.name, QuestSavingCodec::ListType());
  }

  static void Put(NrbfGraph&, NrbfObjectBuilder& object, int32_t value) { object.Int32(value); }
  static void Put(NrbfGraph&, NrbfObjectBuilder& object, bool value) { object.Boolean(value); }
  static void Put(NrbfGraph&, NrbfObjectBuilder& object, uint64_t value) { object.UInt64(value); }
  static void Put(NrbfGraph&, NrbfObjectBuilder& object, const std::vector<int32_t>& values) {
    object.Int32Array(values);
  }
  static void Put(NrbfGraph&, NrbfObjectBuilder& object, const std::vector<bool>& values) {
    object.BooleanArray(values);
  }
  // Added to the graph before the record itself; ids follow first reference anyway.
  static void Put(NrbfGraph& graph, NrbfObjectBuilder& object, const SavedQuestList& quests) {
    object.Value(QuestSavingCodec::AddList(graph, quests));
  }

  static void Take(const NrbfRecordView& view, const char* name, int32_t& value) {
    value = view.Int32(name);
  }
  static void Take(const NrbfRecordView& view, const char* name, bool& value) {
    value = view.Boolean(name);
  }
  static void Take(const NrbfRecordView& view, const char* name, uint64_t& value) {
    value = view.UInt64(name);
  }
  static void Take(const NrbfRecordView& view, const char* name, std::vector<int32_t>& values) {
    values = view.Int32Array(name);
  }
  static void Take(const NrbfRecordView& view, const char* name, std::vector<bool>& values) {
    values = view.BooleanArray(name);
  }
  static void Take(const NrbfRecordView& view, const char* name, SavedQuestList& quests) {
    quests = QuestSavingCodec::ReadList(view, name);
  }
};

}  // namespace floe
