#pragma once
#include <string>
#include <vector>

#include "platform/render/screen/GameLoop.h"
#include "platform/scene/Engine.h"

namespace floe {

struct CommandLine {
  static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

  EngineOptions engine;
  LoopOptions loop;
  bool headless = false;
  bool noAds = false;
  bool help = false;
  std::string scene;  // empty: the game's first scene

  // Parses the options after the program name. On a bad option returns false with a message.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static const char* Usage();
};

}  // namespace floe
