#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/ClockSource.h"
#include "platform/core/Installed.h"
#include "platform/core/Object.h"
#include "platform/core/RandomGenerator.h"
#include "platform/input/InputState.h"
#include "platform/io/SettingsStore.h"
#include "platform/log/AnalyticsSink.h"
#include "platform/log/LogSink.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/TimeState.h"

namespace floe {

class GameObject;
class Component;

struct EngineOptions {
  std::string dataDir;    // empty: the platform's per-user data directory
  std::string assetsDir;  // empty: the assets beside the build
  int screenWidth = 540;
  int screenHeight = 960;
  std::optional<std::uint64_t> seed;  // none: seeded from the clock
  std::optional<std::int64_t> clockTicks;
  bool echoLog = false;
  // Where the leaderboards are shared: a redis://HOST:PORT/DB URL, empty for the local file in
  // the data directory; and the player's name there (empty: the one kept in the data directory).
  // The program that runs the engine makes this choice when it picks its backends.
  std::string leaderboardUrl;
  std::string leaderboardPlayerName;
};

// The engine of one run of the game: scene objects and their components, the frame clock,
// physics, input, scheduled calls and routines, and the services. One frame runs in this order:
//  1. time: unscaledDeltaTime, deltaTime = unscaledDeltaTime x timeScale, time += deltaTime;
//  2. input: the frame's touches;
//  3. physics: fixed steps of 0.02 s of game time from an accumulator (none at time scale 0),
//     each followed by the trigger callbacks of contacts that began in it;
//  4. Awake of new components, Start of components that have not started, then Update of every
//     active component in creation order (components added during the pass wait a frame);
//  5. delayed calls that are due, then timed routines that are due, in the order they fell due;
//  6. LateUpdate;
//  7. end of frame: marked objects are destroyed (children with their parent, OnDestroy first),
//     a requested scene load is carried out, then the frame is drawn.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent() { return current_ != nullptr; }

  // Loads a scene now (used at start-up; during a frame use SceneManager::LoadScene).
  bool LoadSceneNow(const std::string& name);
  void Frame(float unscaledDeltaSeconds);
  // Calls Awake (and OnEnable) of components added since the last call, on active objects.
  void FlushAwake();

  TimeState& time() { return time_; }
  InputState& input() { return input_; }
  SceneRegistry& scenes() { return SceneRegistry::Global(); }
  SettingsStore& settings() { return settings_; }
  LogSink& log() { return log_; }
  AnalyticsSink& analytics() { return analytics_; }
  ClockSource& clock() { return clock_; }
  RandomGenerator& random() { return random_; }
  // The seed the shared generator started from (the given one, else one from the clock).
  std::uint64_t seed() const { return seed_; }
  // The engine's system of type T (physics, sound output), created on first use.
  template <class T>
  T& System() {
    if (auto* found = FindSystem<T>()) return *found;
    systems_.push_back({std::type_index(typeid(T)), std::make_unique<T>()});
    return static_cast<T&>(*systems_.back().system);
  }
  // The system of type T if it has been created, else null.
  template <class T>
  T* FindSystem() const {
    for (auto& entry : systems_)
      if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.system.get());
    return nullptr;
  }
  const EngineOptions& options() const { return options_; }
  const std::string& dataDir() const { return dataDir_; }
  std::string assetPath(const std::string& relative) const;
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int w, int h) {
    screenWidth_ = w;
    screenHeight_ = h;
  }
  const std::string& activeScene() const { return activeScene_; }
  void RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); }
  // Application::Quit: the game loop stops after the current frame.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Called at the end of each frame, after destruction and scene loading: the presentation
  // layer draws here.
  void SetDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

  // Objects in creation order (entries of destroyed objects are removed at the end of a frame).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Used by GameObject and Component.
  GameObject& CreateObject(std::string name);
  void RegisterComponent(Component& component);
  void MarkForDestroy(GameObject& object);
  void MarkForDestroy(Component& component);
  void ScheduleDestroy(GameObject& object, float delaySeconds);
  void ScheduleInvoke(Component& component, std::string name, float delaySeconds);
  void CancelInvokes(const Component& component, std::string_view name, bool all);
  bool HasInvoke(const Component& component, std::string_view name) const;
  std::uint64_t NextRoutineOrder() { return routineOrder_++; }
  // `component` has a routine waiting: RunRoutines looks at it from now on.
  void NoteRoutineOwner(Component& component);

 private:
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  struct Scheduled {
    double due;
    std::uint64_t order;
    Ref<Component> component;
    std::string method;
    Ref<GameObject> destroyTarget;
  };
  void StepPhysics();
  void StartAndUpdate();
  void RunScheduled();
  void RunRoutines();
  void LateUpdate();
  // What the engine knows of each component, beside components_ (by the same index), so that
  // the per-frame passes need not touch the components that have nothing to do.
  enum Known : std::uint8_t { kStarted = 1, kNoUpdate = 2, kNoLateUpdate = 4 };
  // An entry of a pass's list: the component's index, and the structureCount at which it was
  // last found asleep (inactive, disabled or dying), which only a change of structure ends.
  struct Runner {
    std::uint32_t index;
    std::uint64_t asleepAt;
  };
  static constexpr std::uint64_t kNeverAsleep = ~std::uint64_t{0};
  void ForEachRunning(void (Component::*hook)(), Known quiet, std::vector<Runner>& list);
  void StartIfReady(std::size_t index);
  // The indices of components_ each pass visits, so that a pass does not walk the many that
  // have nothing to do: those not started (StartAndUpdate) and, for each hook, those started
  // whose hook is not the empty one. Made again only when components come, start, fall quiet
  // or move in the list, each of which bumps passesVersion_; components that come during a
  // pass are in components_ past passesSize_.
  void RefreshPasses();
  void PassesChanged() { ++passesVersion_; }
  void EndOfFrame();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void CollectGarbage();
  void UnloadScene();

  static inline Engine* current_ = nullptr;
  EngineOptions options_;
  std::string dataDir_;
  int screenWidth_, screenHeight_;
  TimeState time_;
  InputState input_;
  LogSink log_;
  SettingsStore settings_;
  AnalyticsSink analytics_;
  ClockSource clock_;
  RandomGenerator random_;
  std::uint64_t seed_ = 0;
  // What the static facades (Input, Debug, Settings, Analytics, Clock, Random) reach.
  Installed<InputState>::Install inputInstalled_{input_};
  Installed<LogSink>::Install logInstalled_{log_};
  Installed<SettingsStore>::Install settingsInstalled_{settings_};
  Installed<AnalyticsSink>::Install analyticsInstalled_{analytics_};
  Installed<ClockSource>::Install clockInstalled_{clock_};
  Installed<RandomGenerator>::Install randomInstalled_{random_};
  std::vector<SystemEntry> systems_;  // creation order
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  std::vector<std::uint8_t> known_;     // Known flags of components_[i]
  std::vector<std::uint32_t> unstarted_;
  std::vector<Runner> updating_, lateUpdating_;
  std::uint64_t passesVersion_ = 1, passesBuiltAt_ = 0;
  std::size_t passesSize_ = 0;
  std::uint64_t startsCheckedAt_ = ~std::uint64_t{0};  // structureCount when none was ready
  // The components that have scheduled a routine since RunRoutines last found them with none
  // (Component::inRoutineOwners_ says which are listed): only these can have one due.
  std::vector<Ref<Component>> routineOwners_;
  std::vector<Ref<Component>> pendingAwake_;
  std::uint64_t awakeCheckedAt_ = ~std::uint64_t{0};  // structureCount when they were last tried
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Scheduled> scheduled_;
  std::uint64_t scheduleOrder_ = 0;
  std::uint64_t routineOrder_ = 0;
  std::uint64_t componentCounter_ = 0;
  double physicsAccumulator_ = 0;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  std::function<void()> drawHook_;
  bool destroyedSomething_ = false;
  bool quitRequested_ = false;
};

}  // namespace floe
