#include "progress/CampaignDataCodec.h"

#include "nrbf/NrbfClassBuilder.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfRecordView.h"
#include "nrbf/NrbfTypeName.h"
#include "nrbf/NrbfWriter.h"
#include "progress/SaveFormat.h"

namespace floe {
namespace {

std::string Prop(std::string_view name) {
  return SaveFormat::Property(name);
}

NrbfValue AddLevel(NrbfGraph& graph, const std::shared_ptr<Level>& level) {
  if (!level) return NrbfNull{};
  return NrbfClassBuilder(graph, "Level", SaveFormat::kLibrary)
      .Int32(Prop("ID"), level->ID)
      .String(Prop("LevelName"), level->LevelName)
      .Boolean(Prop("Completed"), level->Completed)
      .Int32(Prop("Stars"), level->Stars)
      .Boolean(Prop("Locked"), level->Locked)
      .Int32(Prop("AwardsGiven"), level->AwardsGiven)
      .Build();
}

std::shared_ptr<Level> ReadLevel(const NrbfGraph& graph, const NrbfValue& value) {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  NrbfRecordView record(graph, value, "Level");
  auto level = std::make_shared<Level>();
  level->ID = record.Int32(Prop("ID"));
  level->LevelName = record.String(Prop("LevelName"));
  level->Completed = record.Boolean(Prop("Completed"));
  level->Stars = record.Int32(Prop("Stars"));
  level->Locked = record.Boolean(Prop("Locked"));
  level->AwardsGiven = record.Int32(Prop("AwardsGiven"));
  return level;
}

}  // namespace

NrbfRef CampaignDataCodec::ToGraph(NrbfGraph& graph, const CampaignData& data) {
  std::vector<NrbfValue> levels;
  for (const auto& level : data.levels) levels.push_back(AddLevel(graph, level));
  NrbfRef list = AddNrbfList(graph, "Level", SaveFormat::kLibrary, levels);
  return NrbfClassBuilder(graph, "CampaignData", SaveFormat::kLibrary)
      .Int32("campaignVersion", data.campaignVersion)
      .Object("levels",
              NrbfMemberType::SystemClass(NrbfListClassName("Level", SaveFormat::kLibrary)), list)
      .Build();
}

CampaignData CampaignDataCodec::FromGraph(const NrbfGraph& graph, const NrbfValue& root) {
  NrbfRecordView record(graph, root, "CampaignData");
  CampaignData data;
  data.campaignVersion = record.Int32("campaignVersion");
  for (const auto& level : record.ListEntries("levels")) {
    data.levels.push_back(ReadLevel(graph, level));
  }
  return data;
}

std::vector<uint8_t> CampaignDataCodec::Encode(const CampaignData& data) {
  NrbfGraph graph;
  graph.root = ToGraph(graph, data);
  return NrbfWriter().Write(graph);
}

CampaignData CampaignDataCodec::Decode(std::span<const uint8_t> bytes) {
  NrbfGraph graph = NrbfReader(SaveFormat::CampaignClasses()).Read(bytes);
  return FromGraph(graph, graph.root);
}

}  // namespace floe
