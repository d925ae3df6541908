#include "progress/CampaignDataCodec.h"

#include "nrbf/NrbfWriter.h"
#include "progress/SaveFormat.h"
#include "progress/SaveRecordCodec.h"

namespace floe {

using Codec = SaveRecordCodec<CampaignData>;

NrbfRef CampaignDataCodec::ToGraph(NrbfGraph& graph, const CampaignData& data) {
  return Codec::ToGraph(graph, data);
}

CampaignData CampaignDataCodec::FromGraph(const NrbfGraph& graph, const NrbfValue& root) {
  return Codec::FromGraph(graph, root);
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
