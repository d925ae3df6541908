#include "progress/PlayerDataCodec.h"

#include "nrbf/NrbfObjectBuilder.h"
#include "nrbf/NrbfRecordView.h"
#include "nrbf/NrbfWriter.h"
#include "progress/PlayerFileReader.h"
#include "progress/PlayerFileWriter.h"
#include "progress/QuestSavingCodec.h"
#include "progress/SaveFormat.h"
#include "progress/SaveLayouts.h"

namespace floe {
namespace {

NrbfValue AddQuests(NrbfGraph& graph, const PlayerData& data) {
  if (!data.activeQuests) return NrbfNull{};
  std::vector<NrbfValue> quests;
  quests.reserve(data.activeQuests->size());
  for (const auto& quest : *data.activeQuests)
    quests.push_back(QuestSavingCodec::Add(graph, quest));
  return graph.AddArray(SaveLayouts::QuestElement(), quests);
}

std::optional<std::vector<std::shared_ptr<QuestSaving>>> ReadQuests(const NrbfRecordView& record) {
  if (record.IsNull("activeQuests")) return std::nullopt;
  std::span<const NrbfValue> entries = record.Array("activeQuests");
  std::vector<std::shared_ptr<QuestSaving>> quests;
  quests.reserve(entries.size());
  for (const auto& entry : entries) quests.push_back(QuestSavingCodec::Read(record.Graph(), entry));
  return quests;
}

}  // namespace

NrbfRef PlayerDataCodec::ToGraph(NrbfGraph& graph, const PlayerData& data) {
  // Built up front so the record below can refer to it; ids follow first reference anyway.
  NrbfValue quests = AddQuests(graph, data);
  return NrbfObjectBuilder(graph, SaveLayouts::Player())
      .Int32(data.fish)
      .Int32(data.Gfish)
      .Boolean(data.finishedTutorial)
      .Int32Array(data.upgradesLevels)
      .Int32Array(data.powerupUses)
      .Value(quests)
      .UInt64(data.questsAssignedTime)
      .BooleanArray(data.characters)
      .Int32(data.specialCurrency)
      .UInt64(data.lifeAssignedTime)
      .Int32(data.lives)
      .Build();
}

PlayerData PlayerDataCodec::FromGraph(const NrbfGraph& graph, const NrbfValue& root) {
  NrbfRecordView record(graph, root, "PlayerData");
  PlayerData data;
  data.fish = record.Int32("fish");
  data.Gfish = record.Int32("Gfish");
  data.finishedTutorial = record.Boolean("finishedTutorial");
  data.upgradesLevels = record.Int32Array("upgradesLevels");
  data.powerupUses = record.Int32Array("powerupUses");
  data.activeQuests = ReadQuests(record);
  data.questsAssignedTime = record.UInt64("questsAssignedTime");
  data.characters = record.BooleanArray("characters");
  data.specialCurrency = record.Int32("specialCurrency");
  data.lifeAssignedTime = record.UInt64("lifeAssignedTime");
  data.lives = record.Int32("lives");
  return data;
}

std::vector<uint8_t> PlayerDataCodec::Encode(const PlayerData& data) {
  return PlayerFileWriter::Write(data);
}

std::vector<uint8_t> PlayerDataCodec::EncodeThroughGraph(const PlayerData& data) {
  NrbfGraph graph;
  graph.Reserve(64, 256);  // a player with three quests, without regrowing
  graph.root = ToGraph(graph, data);
  return NrbfWriter().Write(graph);
}

PlayerData PlayerDataCodec::Decode(std::span<const uint8_t> bytes) {
  if (auto data = PlayerFileReader::TryRead(bytes)) return std::move(*data);
  return DecodeThroughGraph(bytes);
}

PlayerData PlayerDataCodec::DecodeThroughGraph(std::span<const uint8_t> bytes) {
  NrbfGraph graph = SaveFormat::PlayerReader().Read(bytes);
  return FromGraph(graph, graph.root);
}

}  // namespace floe
