#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/io/Settings.h"
#include "platform/log/Analytics.h"
#include "platform/log/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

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
  PhysicsWorld& physics() { return *physics_; }
  SceneRegistry& scenes() { return SceneRegistry::Global(); }
  SettingsStore& settings() { return settings_; }
  LogSink& log() { return log_; }
  AnalyticsSink& analytics() { return analytics_; }
  ClockSource& clock() { return clock_; }
  RandomGenerator& random() { return random_; }
  AudioBackend& audio() { return *audio_; }
  void SetAudioBackend(std::unique_ptr<AudioBackend> backend) { audio_ = std::move(backend); }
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

 private:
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
  void ForEachRunning(void (Component::*hook)());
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
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  std::vector<Ref<Component>> pendingAwake_;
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
