#pragma once

namespace floe {

// Creates the components that live as long as the game runs (the progress store first, the
// level progression, then the mobile services), so that every start reads the save files and
// starts the services whatever scene it opens with. Call once the engine exists and before the
// first scene loads; those already created are left alone.
void CreateLongLivedObjects();

}  // namespace floe
