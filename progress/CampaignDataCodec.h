#pragma once
// Maps the campaign record to and from the bytes of the campaign file, by the record's table
// of saved members (SaveRecordCodec).

#include <cstdint>
#include <span>
#include <vector>

#include "nrbf/NrbfGraph.h"
#include "progress/CampaignData.h"

namespace floe {

class CampaignDataCodec {
 public:
  static std::vector<uint8_t> Encode(const CampaignData& data);
  // Throws NrbfError when the bytes are not a campaign file.
  static CampaignData Decode(std::span<const uint8_t> bytes);

  static NrbfRef ToGraph(NrbfGraph& graph, const CampaignData& data);
  static CampaignData FromGraph(const NrbfGraph& graph, const NrbfValue& root);
};

}  // namespace floe
