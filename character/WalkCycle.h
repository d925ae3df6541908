#pragma once
#include <string>
#include <vector>

namespace floe {

// One character's walking animation set: the picture while standing and the walk frames in
// order (left step, passing, right step, passing).
struct WalkCycle {
  std::string idle;
  std::vector<std::string> frames;

  // The set drawn as `NAME_idle.svg` and `NAME_walk_0.svg` .. `NAME_walk_3.svg`.
  static WalkCycle Named(const std::string& name) {
    WalkCycle cycle{name + "_idle.svg", {}};
    for (int i = 0; i < 4; ++i)
      cycle.frames.push_back(name + "_walk_" + std::to_string(i) + ".svg");
    return cycle;
  }
};

}  // namespace floe
