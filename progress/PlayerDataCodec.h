#pragma once
// Maps the player record to and from the bytes of the player file, by the record's table of
// saved members (SaveRecordCodec).

#include <cstdint>
#include <span>
#include <vector>

#include "nrbf/NrbfGraph.h"
#include "progress/PlayerData.h"

namespace floe {

class PlayerDataCodec {
 public:
  static std::vector<uint8_t> Encode(const PlayerData& data);
  // Throws NrbfError when the bytes are not a player file.
  static PlayerData Decode(std::span<const uint8_t> bytes);

  static NrbfRef ToGraph(NrbfGraph& graph, const PlayerData& data);
  static PlayerData FromGraph(const NrbfGraph& graph, const NrbfValue& root);
};

}  // namespace floe
