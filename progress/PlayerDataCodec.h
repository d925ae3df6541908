#pragma once
// Maps the player record to and from the bytes of the player file.

#include <cstdint>
#include <span>
#include <vector>

#include "nrbf/NrbfGraph.h"
#include "progress/PlayerData.h"

namespace floe {

class PlayerDataCodec {
 public:
  static std::vector<uint8_t> Encode(const PlayerData& data);
  // The same bytes by way of the record's object graph: slower, and the reference the direct
  // writer is held to.
  static std::vector<uint8_t> EncodeThroughGraph(const PlayerData& data);
  // Throws NrbfError when the bytes are not a player file. Files laid out as the formatter
  // lays them out are read in one pass (PlayerFileReader), any other through the object graph.
  static PlayerData Decode(std::span<const uint8_t> bytes);
  // Always through the object graph: the reference the one-pass reader is held to.
  static PlayerData DecodeThroughGraph(std::span<const uint8_t> bytes);

  static NrbfRef ToGraph(NrbfGraph& graph, const PlayerData& data);
  static PlayerData FromGraph(const NrbfGraph& graph, const NrbfValue& root);
};

}  // namespace floe
