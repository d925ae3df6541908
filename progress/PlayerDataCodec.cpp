#include "progress/PlayerDataCodec.h"

#include "progress/SaveRecordCodec.h"

namespace floe {

using Codec = SaveRecordCodec<PlayerData>;

NrbfRef PlayerDataCodec::ToGraph(NrbfGraph& graph, const PlayerData& data) {
  return Codec::ToGraph(graph, data);
}

PlayerData PlayerDataCodec::FromGraph(const NrbfGraph& graph, const NrbfValue& root) {
  return Codec::FromGraph(graph, root);
}

std::vector<uint8_t> PlayerDataCodec::Encode(const PlayerData& data) {
  return Codec::Encode(data);
}

PlayerData PlayerDataCodec::Decode(std::span<const uint8_t> bytes) {
  return Codec::Decode(bytes);
}

}  // namespace floe
