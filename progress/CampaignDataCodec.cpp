#include "progress/CampaignDataCodec.h"

#include "nrbf/NrbfClassBuilder.h"
#include "nrbf/NrbfObjectBuilder.h"
#include "nrbf/NrbfRecordView.h"
#include "nrbf/NrbfWriter.h"
#include "progress/SaveFormat.h"
#include "progress/SaveLayouts.h"

namespace floe {
namespace {

NrbfValue AddLevel(NrbfGraph& graph, const std::shared_ptr<Level>& level) {
  if (!level) return NrbfNull{};
  return NrbfObjectBuilder(graph, SaveLayouts::Level())
      .Int32(level->ID)
      .String(level->LevelName)
      .Boolean(level->Completed)
      .Int32(level->Stars)
      .Boolean(level->Locked)
      .Int32(level->AwardsGiven)
      .Build();
}

std::shared_ptr<Level> ReadLevel(const NrbfGraph& graph, const NrbfValue& value) {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  NrbfRecordView record(graph, value, "Level");
  const SaveLayouts::Names& names = SaveLayouts::Members();
  auto level = std::make_shared<Level>();
  level->ID = record.Int32(names.id);
  level->LevelName = record.String(names.levelName);
  level->Completed = record.Boolean(names.levelCompleted);
  level->Stars = record.Int32(names.stars);
  level->Locked = record.Boolean(names.locked);
  level->AwardsGiven = record.Int32(names.awardsGiven);
  return level;
}

}  // namespace

NrbfRef CampaignDataCodec::ToGraph(NrbfGraph& graph, const CampaignData& data) {
  std::vector<NrbfValue> levels;
  levels.reserve(data.levels.size());
  for (const auto& level : data.levels) levels.push_back(AddLevel(graph, level));
  const NrbfListLayout& list = SaveLayouts::LevelList();
  NrbfRef levelList = AddNrbfList(graph, *list.layout, list.elementType, levels);
  return NrbfObjectBuilder(graph, SaveLayouts::Campaign())
      .Int32(data.campaignVersion)
      .Value(levelList)
      .Build();
}

CampaignData CampaignDataCodec::FromGraph(const NrbfGraph& graph, const NrbfValue& root) {
  NrbfRecordView record(graph, root, "CampaignData");
  CampaignData data;
  data.campaignVersion = record.Int32("campaignVersion");
  std::span<const NrbfValue> levels = record.ListEntries("levels");
  data.levels.reserve(levels.size());
  for (const auto& level : levels) data.levels.push_back(ReadLevel(graph, level));
  return data;
}

std::vector<uint8_t> CampaignDataCodec::Encode(const CampaignData& data) {
  NrbfGraph graph;
  graph.Reserve(data.levels.size() + 8, data.levels.size() * 8 + 32);
  graph.root = ToGraph(graph, data);
  return NrbfWriter().Write(graph);
}

CampaignData CampaignDataCodec::Decode(std::span<const uint8_t> bytes) {
  NrbfGraph graph = SaveFormat::CampaignReader().Read(bytes);
  return FromGraph(graph, graph.root);
}

}  // namespace floe
