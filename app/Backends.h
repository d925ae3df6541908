#pragma once
#include <memory>

namespace floe {

class Engine;
class ScreenPresenter;

// The one place that picks what the engine draws and plays through: a window with the mixer's
// sound, or the headless software screen in silence; and the overlays (adverts, alerts, the
// leaderboard) drawn on that screen. Null when no screen can be made (the reason is on stderr).
std::unique_ptr<ScreenPresenter> OpenBackends(Engine& engine, bool headless);

}  // namespace floe
