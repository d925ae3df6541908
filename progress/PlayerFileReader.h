#pragma once
// Reads a player file laid out as the binary formatter (and PlayerFileWriter) lays one out, in
// one pass straight into the record: the root first, then each object in the order of its
// first reference, every class record the one the layout makes. That is every player file
// the game or the platform serializer writes. For anything else it gives nothing, and the
// caller reads the file with the general reader, which accepts every valid stream and names
// what is wrong with the rest; for what it does read, the two give the same record (the
// fuzz target of the save reader holds them to it).
//
// Its limits are the general reader's: every length is checked against the bytes left before
// anything is made, and the slots of all arrays together stay under the same bound.

#include <cstdint>
#include <optional>
#include <span>

#include "progress/PlayerData.h"

namespace floe {

class PlayerFileReader {
 public:
  static std::optional<PlayerData> TryRead(std::span<const uint8_t> bytes);
};

}  // namespace floe
