#pragma once
#include <string>

namespace floe {

// The version of the game's rules this program was built from (the source commit, set when
// the build is configured): a recording is proven only by a program of the same id, since
// another version may play the same touches to another end. Native and browser builds of one
// commit share it.
struct BuildId {
  static std::string Get();
};

}  // namespace floe
