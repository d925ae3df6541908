#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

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
class InputState {
 public:
  enum class Source { Finger, Mouse };
  void FingerDown(int id, Vector2 pos) { Queue({Kind::Down, Source::Finger, id, pos}); }
  void FingerMove(int id, Vector2 pos) { Queue({Kind::Move, Source::Finger, id, pos}); }
  void FingerUp(int id, Vector2 pos) { Queue({Kind::Up, Source::Finger, id, pos}); }
  void FingerCancel(int id) { Queue({Kind::Cancel, Source::Finger, id, {}}); }
  void MouseDown(Vector2 pos) { Queue({Kind::Down, Source::Mouse, 0, pos}); }
  void MouseMove(Vector2 pos) { Queue({Kind::Move, Source::Mouse, 0, pos}); }
  void MouseUp(Vector2 pos) { Queue({Kind::Up, Source::Mouse, 0, pos}); }
  // Ends every touch, as when the window loses focus.
  void CancelAll();

  // Applies the queued events: the frame's touches and mouse state.
  void BeginFrame();

  const std::vector<Touch>& touches() const { return touches_; }
  bool mouseButtonUpThisFrame() const { return mouseUp_; }
  bool mouseButtonDownThisFrame() const { return mouseDown_; }
  bool mouseButtonHeld() const { return mouseHeld_; }
  Vector2 mousePosition() const { return mousePosition_; }

 private:
  enum class Kind { Down, Move, Up, Cancel };
  struct Event {
    Kind kind;
    Source source;
    int id;
    Vector2 pos;
  };
  struct Tracked {
    Touch touch;
    Source source;
  };
  void Queue(Event e) { pending_.push_back(e); }
  void Apply(const Event& e, std::vector<Event>& deferred);
  Tracked* FindTracked(Source source, int id);
  bool AnyFingerDown() const;

  std::vector<Event> pending_;
  std::vector<Tracked> tracked_;
  std::vector<Touch> touches_;
  bool mouseUp_ = false, mouseDown_ = false, mouseHeld_ = false;
  Vector2 mousePosition_;
};

// The game's view of the current frame's input.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static Vector2 mousePosition();
};

}  // namespace floe
