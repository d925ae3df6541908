#include "platform/input/InputState.h"

#include <algorithm>

namespace floe {

InputState::Tracked* InputState::FindTracked(Source source, int id) {
  for (auto& t : tracked_)
    if (t.source == source && t.touch.fingerId == id) return &t;
  return nullptr;
}

bool InputState::AnyFingerDown() const {
  return std::any_of(tracked_.begin(), tracked_.end(),
                     [](const Tracked& t) { return t.source == Source::Finger; });
}

void InputState::CancelAll() {
  for (auto& t : tracked_) Queue({Kind::Cancel, t.source, t.touch.fingerId, {}});
  if (mouseHeld_) Queue({Kind::Cancel, Source::Mouse, 0, {}});
}

void InputState::BeginFrame() {
  mouseUp_ = mouseDown_ = false;
  // Touches that ended last frame are gone; the others stand still unless an event moves them.
  std::erase_if(tracked_, [](const Tracked& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  for (auto& t : tracked_) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = {};
  }
  std::vector<Event> deferred;
  for (const Event& e : pending_) Apply(e, deferred);
  pending_ = std::move(deferred);

  PublishTouches();
  if (claimHook_) {
    claimHook_(*this);
    PublishTouches();
  }
}

void InputState::PublishTouches() {
  raw_.clear();
  touches_.clear();
  mouseClaimed_ = false;
  for (auto& t : tracked_) {
    raw_.push_back({t.touch, t.source, t.claimed});
    if (!t.claimed) touches_.push_back(t.touch);
    if (t.claimed && t.source == Source::Mouse) mouseClaimed_ = true;
  }
}

bool InputState::Claim(std::size_t index) {
  if (index >= tracked_.size()) return false;
  Tracked& t = tracked_[index];
  if (t.touch.phase == TouchPhase::Began) t.claimed = true;
  return t.claimed;
}

void InputState::Apply(const Event& e, std::vector<Event>& deferred) {
  if (e.source == Source::Mouse) {
    if (e.kind != Kind::Cancel) mousePosition_ = e.pos;
    if (e.kind == Kind::Down) mouseDown_ = mouseHeld_ = true;
    if (e.kind == Kind::Up && mouseHeld_) {
      mouseUp_ = true;
      mouseHeld_ = false;
    }
    if (e.kind == Kind::Cancel) mouseHeld_ = false;
  }
  Tracked* t = FindTracked(e.source, e.id);
  switch (e.kind) {
    case Kind::Down:
      // The mouse stands in for a finger only while no finger is down.
      if (t || (e.source == Source::Mouse && AnyFingerDown())) return;
      tracked_.push_back({{e.id, e.pos, {}, TouchPhase::Began}, e.source});
      return;
    case Kind::Move:
      if (!t || t->touch.position == e.pos) return;
      t->touch.deltaPosition = t->touch.deltaPosition + (e.pos - t->touch.position);
      t->touch.position = e.pos;
      if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
      return;
    case Kind::Up:
    case Kind::Cancel:
      if (!t) return;
      // A touch that began this frame is seen as Began once before it ends.
      if (t->touch.phase == TouchPhase::Began) {
        deferred.push_back(e);
        return;
      }
      if (e.kind == Kind::Up) t->touch.position = e.pos;
      t->touch.phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      return;
  }
}

}  // namespace floe
