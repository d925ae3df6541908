#include "progress/PlayerDataCodec.h"

#include "nrbf/NrbfClassBuilder.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfRecordView.h"
#include "nrbf/NrbfWriter.h"
#include "progress/QuestSavingCodec.h"
#include "progress/SaveFormat.h"

namespace floe {
namespace {

NrbfValue AddQuests(NrbfGraph& graph, const PlayerData& data) {
  if (!data.activeQuests) return NrbfNull{};
  NrbfArray array{NrbfMemberType::Class("QuestSaving", SaveFormat::kLibrary), {}};
  for (const auto& quest : *data.activeQuests) {
    array.elements.push_back(QuestSavingCodec::Add(graph, quest));
  }
  return graph.Add(std::move(array));
}

std::optional<std::vector<std::shared_ptr<QuestSaving>>> ReadQuests(const NrbfRecordView& record) {
  if (record.IsNull("activeQuests")) return std::nullopt;
  std::vector<std::shared_ptr<QuestSaving>> quests;
  for (const auto& entry : record.Array("activeQuests")) {
    quests.push_back(QuestSavingCodec::Read(record.Graph(), entry));
  }
  return quests;
}

}  // namespace

NrbfRef PlayerDataCodec::ToGraph(NrbfGraph& graph, const PlayerData& data) {
  // Built up front so the record below can refer to it; ids follow first reference anyway.
  NrbfValue quests = AddQuests(graph, data);
  return NrbfClassBuilder(graph, "PlayerData", SaveFormat::kLibrary)
      .Int32("fish", data.fish)
      .Int32("Gfish", data.Gfish)
      .Boolean("finishedTutorial", data.finishedTutorial)
      .Int32Array("upgradesLevels", data.upgradesLevels)
      .Int32Array("powerupUses", data.powerupUses)
      .Object("activeQuests", NrbfMemberType::Class("QuestSaving[]", SaveFormat::kLibrary), quests)
      .UInt64("questsAssignedTime", data.questsAssignedTime)
      .BooleanArray("characters", data.characters)
      .Int32("specialCurrency", data.specialCurrency)
      .UInt64("lifeAssignedTime", data.lifeAssignedTime)
      .Int32("lives", data.lives)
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
  NrbfGraph graph;
  graph.root = ToGraph(graph, data);
  return NrbfWriter().Write(graph);
}

PlayerData PlayerDataCodec::Decode(std::span<const uint8_t> bytes) {
  NrbfGraph graph = NrbfReader(SaveFormat::PlayerClasses()).Read(bytes);
  return FromGraph(graph, graph.root);
}

}  // namespace floe
