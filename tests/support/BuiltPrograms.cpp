#include "support/BuiltPrograms.h"

namespace floe::test {

// The paths come from the build as definitions of this file alone, so that the other test
// sources compile the same in every checkout and a compiler cache can share them.
std::string FloeBinary() {
  return FLOE_BINARY;
}
std::string SoundgenBinary() {
  return FLOE_SOUNDGEN;
}

}  // namespace floe::test
