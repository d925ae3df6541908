#pragma once
#include <set>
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
  std::string scene;            // empty: the game's first scene
  std::set<std::string> given;  // the options the command line set itself
  std::string levelFile;  // a campaign level file for "CampaignLevel"; empty: the selected level
  std::string chunksDir;  // empty: the endless track's chunks under content/chunks/
  bool summary = false;   // print one JSON line about the run at exit

  // Parses the options after the program name. On a bad option returns false with a message.
  // The leaderboard's server is --leaderboard's or else the FLOE_LEADERBOARD environment
  // variable's; none means the local file.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static const char* Usage();
  // "WIDTHxHEIGHT" (64 to 8192 each) into w and h; false when it is not one.
  static bool ParseSize(const std::string& text, int& w, int& h);
  // A recorded input script names the scene, seed, clock, screen size, frame time and frame
  // count it was played with: each one the command line did not give is taken from it.
  // False with a message when the script cannot be read or a header value is bad.
  static bool ApplyScriptHeader(CommandLine& out, std::string& error);
};

}  // namespace floe
