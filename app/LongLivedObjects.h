#pragma once

namespace floe {

// Creates the components that live as long as the game runs (the progress store first, then
// the quest rotation, the level progression and the mobile services), so that every start reads
// the save files, restores or draws the quests and starts the services whatever scene it opens
// with. Call once the engine exists and before the first scene loads; those already created are
// left alone. Throws std::invalid_argument when the quest backlog cannot be drawn from.
void CreateLongLivedObjects();

}  // namespace floe
