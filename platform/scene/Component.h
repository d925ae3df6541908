#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace floe {

class GameObject;
class Transform;
class Collider2D;

// A behaviour attached to a scene object. The engine calls the virtual hooks in the frame order
// documented in Engine.h. Methods callable by name (SendMessage, Invoke) are registered once in
// the constructor with RegisterMessage.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an active object.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  // Right after the component is added to its object, before Awake: for components that must
  // join an engine system at once (colliders and bodies join the physics world).
  virtual void OnAdded() {}

  // Calls the handler registered under `name`; returns false when there is none.
  bool ReceiveMessage(std::string_view name);
  bool HasMessage(std::string_view name) const { return messages_.contains(name); }

  // Calls this component's own method `name` after `delaySeconds` of game time.
  void Invoke(std::string_view name, float delaySeconds);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // Starts a timed routine under `name`; it runs at once up to its first wait.
  void StartCoroutine(std::string_view name, Routine routine);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();
  bool IsRunningCoroutine(std::string_view name) const;

  std::uint64_t creationIndex() const { return creationIndex_; }

 protected:
  Component() = default;

  template <class C>
  void RegisterMessage(std::string name, void (C::*method)()) {
    messages_[std::move(name)] = [this, method] { (static_cast<C*>(this)->*method)(); };
  }

 private:
  friend class GameObject;
  friend class Engine;
  // The per-frame hooks, for components with work to do each frame; an override may be
  // public. These empty ones tell the engine that the component has none, and it stops
  // calling them (they are private so that no override calls them).
  virtual void Update();
  virtual void LateUpdate();
  static inline bool emptyHookRan_ = false;
  struct RunningRoutine {
    std::string name;
    Routine routine;
    double resumeAt = 0;
    std::int64_t resumeFrame = 0;
    std::uint64_t order = 0;
    bool stopRequested = false;
  };
  void ScheduleRoutine(RunningRoutine& running);
  void ResumeRoutine(std::uint64_t id);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  std::uint64_t creationIndex_ = 0;
  std::map<std::string, std::function<void()>, std::less<>> messages_;
  std::map<std::uint64_t, RunningRoutine> routines_;
  std::uint64_t nextRoutineId_ = 1;
  std::uint64_t runningRoutine_ = 0;  // the routine executing now; it is erased once it suspends
  bool inRoutineOwners_ = false;      // listed in the engine's routine owners
};

}  // namespace floe
