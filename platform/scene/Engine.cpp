#include "platform/scene/Engine.h"

#include "platform/scene/BackgroundWriter.h"

#include "platform/io/ResourcePath.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace floe {
namespace {
constexpr double kTimeEpsilon = 1e-6;  // float frame times must not make a due call wait a frame

std::string DefaultDataDir() {
  char* pref = SDL_GetPrefPath("Floe", "Floe");
  std::string dir = pref ? pref : "./floe-data/";
  SDL_free(pref);
  // SDL ends its path with a separator, and the constructor puts its own before each file name:
  // "data/" becomes "data", then "data/settings.json".
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      screenWidth_(options_.screenWidth),
      screenHeight_(options_.screenHeight) {
  // Throwing before current_ is set leaves it on the first engine, since no destructor runs for an
  // object whose constructor failed.
  if (current_) throw std::logic_error("only one Engine may exist at a time");
  current_ = this;
  log_.SetEcho(options_.echoLog);
  dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
  if (!FileSystem::CreateDirectories(dataDir_))
    Debug::LogWarning("Cannot create the data directory " + dataDir_ +
                      "; progress is kept in memory only");
  settings_.Open(dataDir_ + "/settings.json");
  analytics_.Open(dataDir_ + "/analytics.jsonl");
  if (options_.clockTicks) clock_.UseFixed(*options_.clockTicks);
  // The seed is kept in seed_ even when it comes from the clock, so a run can be started again
  // with the same one through the options.
  seed_ = options_.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  random_.Seed(seed_);
}

Engine::~Engine() {
  // By index: an OnDestroy may still create objects, which go the same way.
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i] && !objects_[i]->parent()) DestroyNow(*objects_[i]);
  objects_.clear();
  // Quitting waits for the saves still being written, and reports them while the log is there.
  if (auto* writer = FindSystem<BackgroundWriter>()) writer->Wait();
  systems_.clear();
  current_ = nullptr;
}

Engine& Engine::Current() {
  if (!current_) throw std::logic_error("no Engine is running");
  return *current_;
}

std::string Engine::assetPath(const std::string& relative) const {
  return ResourcePath::Find("assets", relative, options_.assetsDir);
}

GameObject& Engine::CreateObject(std::string name) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject()));
  GameObject& object = *objects_.back();
  object.name = std::move(name);
  Transform::NoteStructureChange();
  return object;
}

void Engine::RegisterComponent(Component& component) {
  component.creationIndex_ = componentCounter_++;
  components_.push_back(&component);
  // known_ runs parallel to components_ and must grow with it. Zero means not started, with both
  // per-frame hooks presumed to do work until a call shows otherwise.
  known_.push_back(0);
  PassesChanged();
  pendingAwake_.emplace_back(&component);
  component.OnAdded();
  Transform::NoteStructureChange();
}

void Engine::FlushAwake() {
  // Those left waiting are on inactive objects; only a change of structure can wake them.
  if (pendingAwake_.empty() || awakeCheckedAt_ == Transform::structureCount()) return;
  bool progressed = true;
  while (progressed && !pendingAwake_.empty()) {
    progressed = false;
    // An Awake may add components, which RegisterComponent appends to pendingAwake_. Walking a
    // moved-out list keeps the iterators valid, and the outer loop takes the newcomers until a
    // round wakes nothing.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : pending) {
      Component* c = ref.get();
      if (!c || c->awoken_) continue;
      if (!c->gameObject().activeInHierarchy()) {
        pendingAwake_.push_back(ref);  // woken when its object is first active
        continue;
      }
      c->awoken_ = true;
      progressed = true;
      c->Awake();
      // Awake may have switched off its component or its object, so both are looked at afresh.
      if (c->enabled_ && c->gameObject().activeInHierarchy()) c->OnEnable();
    }
  }
  awakeCheckedAt_ = Transform::structureCount();
}

bool Engine::LoadSceneNow(const std::string& name) {
  const auto* builder = scenes().Find(name);
  if (!builder) {
    Debug::LogError("Scene not found: " + name);
    return false;
  }
  // The builder was looked up first, so an unknown name leaves the present scene standing.
  UnloadScene();
  activeScene_ = name;
  (*builder)();
  FlushAwake();
  return true;
}

void Engine::Frame(float dt) {
  time_.unscaledDeltaTime = dt;
  // At time scale 0 this is 0: physics, delayed calls and routines stand still, even routines
  // waiting for just one frame, while Update, LateUpdate and the draw hook still run.
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;
  clock_.Advance(dt);
  for (auto& entry : systems_) entry.system->BeginFrame(dt);
  input_.BeginFrame();
  StepPhysics();
  StartAndUpdate();
  RunScheduled();
  RunRoutines();
  LateUpdate();
  EndOfFrame();
  if (drawHook_) drawHook_();
}

// The time left over is carried to the next frame: with steps of 0.02 s, a frame of 0.05 s runs
// two and keeps 0.01 s.
void Engine::StepPhysics() {
  if (time_.timeScale <= 0) return;
  physicsAccumulator_ += time_.deltaTime;
  int steps = 0;
  // A long stall runs a bounded number of steps rather than spiralling.
  while (physicsAccumulator_ + kTimeEpsilon >= Time::fixedDeltaTime && steps < 10) {
    physicsAccumulator_ -= Time::fixedDeltaTime;
    // By index: a step may create a system (a trigger callback that plays a sound).
    for (std::size_t i = 0; i < systems_.size(); ++i)
      systems_[i].system->FixedStep(Time::fixedDeltaTime);
    ++steps;
  }
  // Ten steps cover 0.2 s, so after a frame of 1 s the other 0.8 s is dropped and later frames do
  // not have to catch up.
  if (steps == 10) physicsAccumulator_ = 0;
}

void Engine::RefreshPasses() {
  if (passesBuiltAt_ == passesVersion_) return;
  passesBuiltAt_ = passesVersion_;
  passesSize_ = components_.size();
  unstarted_.clear();
  updating_.clear();
  lateUpdating_.clear();
  for (std::size_t i = 0; i < passesSize_; ++i) {
    if (!components_[i]) continue;
    auto index = static_cast<std::uint32_t>(i);
    std::uint8_t known = known_[i];
    // An unstarted component is in neither hook list. Its start bumps passesVersion_, so the
    // refresh at the head of ForEachRunning moves it over and its first Update can follow in the
    // same frame.
    if (!(known & kStarted)) {
      unstarted_.push_back(index);
      continue;
    }
    if (!(known & kNoUpdate)) updating_.push_back({index, kNeverAsleep});
    if (!(known & kNoLateUpdate)) lateUpdating_.push_back({index, kNeverAsleep});
  }
}

void Engine::StartIfReady(std::size_t i) {
  if (i >= components_.size() || (known_[i] & kStarted)) return;
  Component* c = components_[i];
  if (!c || !c->awoken_ || c->IsDestroying() || !c->isActiveAndEnabled()) return;
  // The flag goes up before the call, so Start runs once at most. Start may also add components;
  // the flush after it wakes them, so that StartAndUpdate can start them in this frame.
  known_[i] |= kStarted;
  PassesChanged();
  c->Start();
  FlushAwake();
}

// Starts, in creation order, the components that are ready (those a Start adds among them),
// then updates the running ones.
void Engine::StartAndUpdate() {
  FlushAwake();
  RefreshPasses();
  // Only a change of structure makes a component ready to start (it wakes, switches on or
  // comes), so after a look that found the structure as it left it, none is until the next.
  std::uint64_t structure = Transform::structureCount();
  if (startsCheckedAt_ != structure) {
    for (std::size_t k = 0; k < unstarted_.size(); ++k) StartIfReady(unstarted_[k]);
    // Components added since the lists were built lie past passesSize_. The size is read again on
    // each turn, which also reaches those added by a Start in this very loop.
    for (std::size_t i = passesSize_; i < components_.size(); ++i) StartIfReady(i);
    // When a Start changed the structure, the all-ones value stands in for a count that is never
    // reached, and the next frame looks again.
    startsCheckedAt_ = Transform::structureCount() == structure ? structure : ~std::uint64_t{0};
  }
  ForEachRunning(&Component::Update, kNoUpdate, updating_);
}

void Engine::LateUpdate() {
  ForEachRunning(&Component::LateUpdate, kNoLateUpdate, lateUpdating_);
}

// Calls a per-frame hook on every started, live, active component, in creation order. Those
// added during the pass wait for the next frame. A component whose hook is the empty one is
// not called again.
void Engine::ForEachRunning(void (Component::*hook)(), Known quiet, std::vector<Runner>& list) {
  RefreshPasses();
  // By index: the list is made again only at the next pass.
  for (std::size_t k = 0; k < list.size(); ++k) {
    Runner& runner = list[k];
    if (runner.asleepAt == Transform::structureCount()) continue;
    std::size_t i = runner.index;
    // For Update the mask is 3: flags 1 (started) and 5 (started, no LateUpdate) both give 1 and
    // pass, while 3 (started, no Update) gives 3 and is skipped.
    if (i >= known_.size() || (known_[i] & (kStarted | quiet)) != kStarted) continue;
    Component* c = components_[i];
    if (!c || c->IsDestroying() || c->gameObject().IsDestroying() || !c->isActiveAndEnabled()) {
      // Any change of structure, wherever it happens, makes this entry worth one new look; until
      // then it costs one comparison a frame.
      runner.asleepAt = Transform::structureCount();
      continue;
    }
    // The flag is shared by all components, so it is cleared before each call to make the answer
    // belong to this hook alone.
    Component::emptyHookRan_ = false;
    (c->*hook)();
    if (Component::emptyHookRan_ && i < known_.size()) {
      known_[i] |= quiet;
      PassesChanged();
    }
  }
}

void Engine::ScheduleInvoke(Component& component, std::string name, float delay) {
  // Delays count in scaled game time. With a delay of 0, a call asked for in Update comes in the
  // same frame's RunScheduled, but one asked for by a scheduled call waits for the next frame.
  scheduled_.push_back(
      {time_.time + delay, scheduleOrder_++, Ref<Component>(component), std::move(name), {}});
}

void Engine::ScheduleDestroy(GameObject& object, float delay) {
  scheduled_.push_back({time_.time + delay, scheduleOrder_++, {}, "", Ref<GameObject>(object)});
}

void Engine::CancelInvokes(const Component& component, std::string_view name, bool all) {
  std::erase_if(scheduled_, [&](const Scheduled& s) {
    return s.component.get() == &component && (all || s.method == name);
  });
}

bool Engine::HasInvoke(const Component& component, std::string_view name) const {
  return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const Scheduled& s) {
    return s.component.get() == &component && s.method == name;
  });
}

void Engine::RunScheduled() {
  if (time_.timeScale <= 0) return;
  std::vector<Scheduled> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->due <= time_.time + kTimeEpsilon) {
      // Due entries leave scheduled_ before the first is carried out, because a handler may
      // schedule or cancel calls. From here on CancelInvokes and HasInvoke no longer see them.
      due.push_back(std::move(*it));
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& s : due) {
    // An entry has either a destroyTarget or a component; if its Ref gives null by now, nothing
    // happens.
    if (GameObject* target = s.destroyTarget.get()) {
      MarkForDestroy(*target);
    } else if (Component* c = s.component.get()) {
      if (!c->ReceiveMessage(s.method))
        Debug::LogError("Invoke: " + s.method + " is not a method of " + c->gameObject().name);
    }
  }
}

void Engine::NoteRoutineOwner(Component& component) {
  if (component.inRoutineOwners_) return;
  component.inRoutineOwners_ = true;
  routineOwners_.emplace_back(&component);
}

void Engine::RunRoutines() {
  if (time_.timeScale <= 0) return;
  struct Due {
    Ref<Component> owner;
    // An id is kept instead of a pointer, since a routine that runs earlier may stop this one;
    // ResumeRoutine ignores an id it cannot find.
    std::uint64_t id;
    double at;
    std::uint64_t order;
  };
  std::vector<Due> due;
  // Owners whose routines have all ended leave the list; their next routine lists them again.
  std::erase_if(routineOwners_, [](const Ref<Component>& owner) {
    Component* c = owner.get();
    if (c && !c->routines_.empty()) return false;
    if (c) c->inRoutineOwners_ = false;
    return true;
  });
  for (const Ref<Component>& owner : routineOwners_) {
    Component* c = owner.get();
    // Only the object counts here: routines of a disabled component go on, and those on an
    // inactive object stay in place until it is active again.
    if (!c->gameObject().activeInHierarchy()) continue;
    for (auto& [id, r] : c->routines_)
      if (r.resumeFrame <= time_.frameCount && r.resumeAt <= time_.time + kTimeEpsilon)
        due.push_back({owner, id, r.resumeAt, r.order});
  }
  // Each routine's order is its own, so the order of the owners does not matter.
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  for (auto& d : due) {
    Component* c = d.owner.get();
    if (c) c->ResumeRoutine(d.id);
  }
}

void Engine::MarkForDestroy(GameObject& object) {
  if (object.IsDestroying()) return;
  object.MarkDestroying();
  // Children are queued before their parent, so each is destroyed and detached by the time the
  // parent's turn comes. The check above keeps an object from being queued twice.
  for (GameObject* child : object.children()) MarkForDestroy(*child);
  destroyObjects_.emplace_back(&object);
  Transform::NoteStructureChange();
}

void Engine::MarkForDestroy(Component& component) {
  if (component.IsDestroying()) return;
  component.MarkDestroying();
  destroyComponents_.emplace_back(&component);
  Transform::NoteStructureChange();
}

void Engine::DestroyComponentNow(Component& c) {
  // A component that never woke hears neither hook, and OnDisable comes only to one that is
  // enabled on an active object.
  if (c.awoken_ && c.enabled_ && c.gameObject().activeInHierarchy()) c.OnDisable();
  if (c.awoken_) c.OnDestroy();
  c.routines_.clear();
  // The slot is nulled and not erased, because known_ and the pass lists refer to components by
  // index.
  for (auto& slot : components_)
    if (slot == &c) slot = nullptr;
  destroyedSomething_ = true;
  GameObject& owner = c.gameObject();
  auto& list = owner.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    list.erase(it);  // frees the component
    owner.ForgetKinds();
  }
}

void Engine::DestroyNow(GameObject& object) {
  // Every component in the subtree hears OnDisable/OnDestroy before anything is freed.
  std::vector<GameObject*> subtree{&object};
  // By index, as the walk appends to the list it reads. Parents come before their children, an
  // order the freeing below relies on when it goes backwards.
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (GameObject* child : subtree[i]->children()) subtree.push_back(child);
  for (GameObject* o : subtree) {
    o->MarkDestroying();
    Transform::NoteStructureChange();
    // Refs are taken because a hook may remove a sibling component; one that is gone gives null
    // and is passed over.
    std::vector<Ref<Component>> comps;
    for (auto& c : o->components()) comps.emplace_back(c.get());
    bool active = o->activeInHierarchy();
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      if (c->awoken_ && c->enabled_ && active) c->OnDisable();
      if (c->awoken_) c->OnDestroy();
      c->routines_.clear();
    }
  }
  if (GameObject* p = object.parent()) std::erase(p->children_, &object);
  object.parent_ = nullptr;
  Transform::NoteStructureChange();
  object.transform.NoteParentChanged();
  for (GameObject* o : subtree)
    for (auto& c : o->components())
      for (auto& slot : components_)
        if (slot == c.get()) slot = nullptr;
  // Free children before their parents.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = *it;
    // These children were freed in earlier turns, so the pointers to them are dropped before the
    // object itself goes.
    o->children_.clear();
    for (auto& slot : objects_)
      if (slot.get() == o) slot.reset();
  }
  destroyedSomething_ = true;
  Transform::NoteStructureChange();
}

void Engine::UnloadScene() {
  std::vector<Ref<GameObject>> roots;
  // Only a root's survivesSceneLoad is asked: a child shares the fate of its root. The roots are
  // gathered first, since an OnDestroy may add to objects_.
  for (auto& o : objects_)
    if (o && !o->parent() && !o->survivesSceneLoad()) roots.emplace_back(o.get());
  for (auto& r : roots)
    if (GameObject* o = r.get()) DestroyNow(*o);
  CollectGarbage();
}

void Engine::EndOfFrame() {
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.get()) DestroyComponentNow(*c);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) DestroyNow(*o);
  }
  if (pendingScene_) {
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    // What the old scene saved is on disk before the new one reads it or the game stops in it.
    if (auto* writer = FindSystem<BackgroundWriter>()) writer->Wait();
    LoadSceneNow(name);
  }
  CollectGarbage();
}

void Engine::CollectGarbage() {
  if (!destroyedSomething_) return;
  destroyedSomething_ = false;
  Transform::NoteStructureChange();  // the lists' positions move
  PassesChanged();
  std::size_t kept = 0;
  // Live entries slide down in order with their flags: A, null, C with flags 1, 0, 3 become A, C
  // with 1, 3. Creation order and the pairing with known_ both hold.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]) continue;
    components_[kept] = components_[i];
    known_[kept] = known_[i];
    ++kept;
  }
  components_.resize(kept);
  known_.resize(kept);
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
}

}  // namespace floe
