#pragma once
// Writes the player record straight to the bytes of the player file: it walks the record in
// the order the binary formatter walks an object graph (the root, then every object referred
// to, in order of first reference) and hands each record to an NrbfStreamWriter. The bytes are
// those of building the record's graph and writing it with NrbfWriter (a test holds both to
// it), without building the graph.

#include <cstdint>
#include <vector>

#include "progress/PlayerData.h"

namespace floe {

class PlayerFileWriter {
 public:
  static std::vector<uint8_t> Write(const PlayerData& data);
};

}  // namespace floe
