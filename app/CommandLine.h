#pragma once
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameLoop.h"

namespace floe {

struct CommandLine {
  static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

  EngineOptions engine;
  LoopOptions loop;
  bool headless = false;
  bool noAds = false;
  bool help = false;
  std::string scene;      // empty: the game's first scene
  std::string chunksDir;  // empty: the endless track's chunks under content/chunks/
  bool summary = false;   // print one JSON line about the run at exit

  // Parses the options after the program name. On a bad option returns false with a message.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static const char* Usage();
};

}  // namespace floe
