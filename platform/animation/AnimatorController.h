#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace floe {

class Animator;

// A test on one parameter of an animator: integers compare with a threshold, flags are true
// (If) or false (IfNot). A parameter never set reads as 0 or false.
struct AnimatorCondition {
  enum class Mode { Greater, Less, Equals, NotEqual, If, IfNot };
  AnimatorCondition(Mode m, std::string name, int value = 0)
      : mode(m), parameter(std::move(name)), threshold(value) {}
  Mode mode;
  std::string parameter;
  int threshold = 0;
};

// A move from one state to another once all its conditions hold. An empty `from` is any state
// (except `to` itself). With `hasExitTime` the move also waits until the state's frames have
// played through once.
struct AnimatorTransition {
  AnimatorTransition(std::string source, std::string target,
                     std::vector<AnimatorCondition> tests = {}, bool exitTime = false)
      : from(std::move(source)),
        to(std::move(target)),
        conditions(std::move(tests)),
        hasExitTime(exitTime) {}
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime;
};

// One state: the sprites it shows in turn, and the behaviours run each time it is entered
// (a sound played, the animated object removed).
struct AnimatorState {
  AnimatorState(std::string stateName, std::vector<std::string> sprites = {},
                float secondsPerFrame = 0.1f, bool looping = true)
      : name(std::move(stateName)),
        frames(std::move(sprites)),
        frameSeconds(secondsPerFrame),
        loop(looping) {}
  std::string name;
  std::vector<std::string> frames;  // sprite names; empty: the picture is left as it is
  float frameSeconds;
  bool loop;
  std::vector<std::function<void(Animator&)>> onEnter;
};

// An animation state machine as the scene's animation assets define it: its states (the
// first is entered when the animator starts) and transitions, checked in order.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* Find(std::string_view stateName) const {
    for (const AnimatorState& s : states)
      if (s.name == stateName) return &s;
    return nullptr;
  }
};

}  // namespace floe
