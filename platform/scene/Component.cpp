/*
 * Connects a component to its owner's active state, to messages by name and to the engine's
 * timers. Delayed calls are kept by the engine, but routines live here in routines_, keyed by id.
 * StartCoroutine runs one through ResumeRoutine, ScheduleRoutine notes when it is due, and
 * Engine::RunRoutines brings it back to ResumeRoutine until it ends or is stopped.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace floe {

Component::~Component() = default;

void Component::Update() {
  emptyHookRan_ = true;
}

void Component::LateUpdate() {
  emptyHookRan_ = true;
}

Transform& Component::transform() const {
  return owner_->transform;
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Transform::NoteStructureChange();
  // Before Awake no hook is called: Engine::FlushAwake reads enabled_ after waking the component
  // and calls OnEnable then if it is set.
  if (!awoken_ || !owner_->activeInHierarchy()) return;
  if (value)
    OnEnable();
  else
    OnDisable();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_->activeInHierarchy();
}

bool Component::ReceiveMessage(std::string_view name) {
  auto it = messages_.find(name);
  if (it == messages_.end()) return false;
  auto handler = it->second;  // the handler may register or replace messages while it runs
  handler();
  return true;
}

void Component::Invoke(std::string_view name, float delaySeconds) {
  Engine::Current().ScheduleInvoke(*this, std::string(name), delaySeconds);
}

void Component::CancelInvoke(std::string_view name) {
  Engine::Current().CancelInvokes(*this, name, false);
}

void Component::CancelInvoke() {
  Engine::Current().CancelInvokes(*this, "", true);
}

bool Component::IsInvoking(std::string_view name) const {
  return Engine::Current().HasInvoke(*this, name);
}

void Component::StartCoroutine(std::string_view name, Routine routine) {
  // Two routines may share a name, so the id is the key; ids begin at 1, leaving 0 in
  // runningRoutine_ for none.
  std::uint64_t id = nextRoutineId_++;
  auto& running = routines_[id];
  running.name = std::string(name);
  running.routine = std::move(routine);
  ResumeRoutine(id);
}

void Component::ResumeRoutine(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  if (it->second.stopRequested) {
    routines_.erase(it);
    return;
  }
  // A routine may start another on this component, which runs nested in here, so the outer id is
  // put back afterwards.
  std::uint64_t outer = runningRoutine_;
  runningRoutine_ = id;
  bool alive = it->second.routine.Resume();
  runningRoutine_ = outer;
  it = routines_.find(id);  // the routine may have stopped others; iterators of others stay valid
  if (it == routines_.end()) return;
  if (!alive || it->second.stopRequested) {
    routines_.erase(it);
    return;
  }
  ScheduleRoutine(it->second);
}

void Component::ScheduleRoutine(RunningRoutine& running) {
  const TimeState& t = Engine::Current().time();
  const auto& promise = running.routine.promise();
  // Suspended in frame 120 at time 2.0 with a wait of 0.5 s, it gets resumeFrame 121 and resumeAt
  // 2.5. The frame bound makes even a wait of 0 s last until the next frame.
  running.resumeFrame = t.frameCount + 1;
  running.resumeAt = t.time;
  if (promise.wait == Routine::promise_type::Wait::Seconds) running.resumeAt += promise.seconds;
  running.order = Engine::Current().NextRoutineOrder();
  Engine::Current().NoteRoutineOwner(*this);
}

void Component::StopCoroutine(std::string_view name) {
  for (auto it = routines_.begin(); it != routines_.end();) {
    if (it->second.name != name) {
      ++it;
    } else if (it->first == runningRoutine_) {
      it->second.stopRequested = true;  // a routine cannot free itself while it runs
      ++it;
    } else {
      it = routines_.erase(it);
    }
  }
}

void Component::StopAllCoroutines() {
  for (auto it = routines_.begin(); it != routines_.end();) {
    if (it->first == runningRoutine_) {
      it->second.stopRequested = true;
      ++it;
    } else {
      it = routines_.erase(it);
    }
  }
}

bool Component::IsRunningCoroutine(std::string_view name) const {
  for (auto& [id, r] : routines_)
    if (r.name == name && !r.stopRequested) return true;
  return false;
}

}  // namespace floe
