#pragma once
#include <optional>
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
// The file name of level `id` (1 to 80) in the game's own campaign ("Level4.txt"), whatever the
// campaign file calls the level; nothing for a number outside it.
std::optional<std::string> OwnFileName(int id);
// The level file given with SetLevelFile, read before the game starts: empty when none is set or
// it reads well, else its first fault as "FILE:LINE:COLUMN: message".
std::string Prepare();
// Where the selected level's file is read (default content/levels/); empty resets.
void SetLevelsDirectory(const std::string& dir);
void Build();
// The level screen for a level already read; `levelName` empty for one that is not recorded.
// The level's bottom-left cell is placed at (1, 0) whatever the file's origin says.
void Build(const BoardLayout& layout, const std::string& levelName);
// The level as the scene places it: moved so that its bottom-left cell lies at (1, 0).
BoardLayout AsPlaced(const BoardLayout& layout);
}  // namespace CampaignLevelScene

}  // namespace floe
