#pragma once
#include <string>

#include "board/BoardLayout.h"

namespace floe {

// The "CampaignLevel" scene: the level selected on the map (or a level file given on the
// command line) placed from its file, with the stars counter, the pause button and the
// victory and pause panels.
namespace CampaignLevelScene {
constexpr const char* kName = "CampaignLevel";
// A level file to play instead of the selected level (`--level FILE`); empty for the map's.
void SetLevelFile(const std::string& path);
// Where the selected level's file "NAME.txt" is read (default content/levels/); empty resets.
void SetLevelsDirectory(const std::string& dir);
void Build();
// The level screen for a level already read; `levelName` empty for one that is not recorded.
void Build(const BoardLayout& layout, const std::string& levelName);
}  // namespace CampaignLevelScene

}  // namespace floe
