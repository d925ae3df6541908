#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace floe {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger of this frame. Positions are screen pixels, origin at the top-left corner.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Raw pointer events from the window or an input script, turned into per-frame touches.
// The left mouse button is touch 0 while no finger is down.
//
// UI controls take their touches first: once a frame's touches are known, the claim hook (the
// UI event system) looks at every touch and claims the ones that begin on a control. A claimed
// touch stays hidden from touches() - what the board sees - for the rest of its life, and a
// claimed mouse press hides the mouse button state as well.
class InputState {
 public:
  enum class Source { Finger, Mouse };
  struct RawTouch {
    Touch touch;
    Source source;
    bool claimed;
  };
  using ClaimHook = std::function<void(InputState&)>;
  enum class EventKind { Down, Move, Up, Cancel };
  // Sees every pointer event as it is queued (a recording of the run's touches).
  using Observer = std::function<void(EventKind, Source, int id, Vector2 pos)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }
  void FingerDown(int id, Vector2 pos) { Queue({Kind::Down, Source::Finger, id, pos}); }
  void FingerMove(int id, Vector2 pos) { Queue({Kind::Move, Source::Finger, id, pos}); }
  void FingerUp(int id, Vector2 pos) { Queue({Kind::Up, Source::Finger, id, pos}); }
  void FingerCancel(int id) { Queue({Kind::Cancel, Source::Finger, id, {}}); }
  void MouseDown(Vector2 pos) { Queue({Kind::Down, Source::Mouse, 0, pos}); }
  void MouseMove(Vector2 pos) { Queue({Kind::Move, Source::Mouse, 0, pos}); }
  void MouseUp(Vector2 pos) { Queue({Kind::Up, Source::Mouse, 0, pos}); }
  void MouseCancel() { Queue({Kind::Cancel, Source::Mouse, 0, {}}); }
  // Ends every touch, as when the window loses focus.
  void CancelAll();

  // Applies the queued events: the frame's touches and mouse state.
  void BeginFrame();

  // The touches nobody else took this frame.
  const std::vector<Touch>& touches() const { return touches_; }
  bool mouseButtonUpThisFrame() const { return mouseUp_ && !mouseClaimed_; }
  bool mouseButtonDownThisFrame() const { return mouseDown_ && !mouseClaimed_; }
  bool mouseButtonHeld() const { return mouseHeld_ && !mouseClaimed_; }
  Vector2 mousePosition() const { return mousePosition_; }

  // Every touch of this frame, claimed or not, in the same order as touches().
  const std::vector<RawTouch>& allTouches() const { return raw_; }
  // Takes allTouches()[index] away from the board. Only a touch in its Began frame can be
  // claimed; returns whether the touch is claimed now.
  bool Claim(std::size_t index);
  void SetClaimHook(ClaimHook hook) { claimHook_ = std::move(hook); }
  bool hasClaimHook() const { return static_cast<bool>(claimHook_); }

 private:
  using Kind = EventKind;
  struct Event {
    Kind kind;
    Source source;
    int id;
    Vector2 pos;
  };
  struct Tracked {
    Touch touch;
    Source source;
    bool claimed = false;
  };
  void Queue(Event e) {
    if (observer_) observer_(e.kind, e.source, e.id, e.pos);
    pending_.push_back(e);
  }
  void Apply(const Event& e, std::vector<Event>& deferred);
  Tracked* FindTracked(Source source, int id);
  bool AnyFingerDown() const;
  void PublishTouches();

  std::vector<Event> pending_;
  std::vector<Tracked> tracked_;
  std::vector<Touch> touches_;
  std::vector<RawTouch> raw_;
  ClaimHook claimHook_;
  Observer observer_;
  bool mouseUp_ = false, mouseDown_ = false, mouseHeld_ = false, mouseClaimed_ = false;
  Vector2 mousePosition_;
};

}  // namespace floe
