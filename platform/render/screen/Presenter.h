#pragma once
#include <string>

#include "platform/input/InputState.h"

namespace floe {

// The window (or the headless software screen): turns platform events into input, draws frames
// and writes screenshots.
class Presenter {
 public:
  virtual ~Presenter() = default;
  // Collects pending window and pointer events; returns false when the player quits.
  virtual bool PumpEvents(InputState& input) = 0;
  // True while the app is minimised or in the background: no frames run.
  virtual bool Suspended() const { return false; }
  // Blocks until something happens while suspended, so a hidden app uses no processor time.
  virtual void WaitWhileSuspended() {}
  virtual void Draw() = 0;
  // A frame for the player to see: a window draws and presents it only when it shows
  // something the last one did not (an animation, a touch, a timer's text), and otherwise
  // just waits out the frame. By default it is drawn all the same.
  virtual void DrawIfChanged() { Draw(); }
  // The frame without its pixels: its sprites placed and its UI walked as a drawing would,
  // for measuring that work; by default it is drawn all the same.
  virtual void Layout() { Draw(); }
  // A frame nobody will see (headless runs between their screenshots): neither laid out nor
  // drawn, since nothing of the game reads the layout of a frame (touches find their controls
  // by a walk of their own); a later screenshot draws the latest frame. By default it is drawn
  // all the same, for a window must show every frame.
  virtual void Unseen() { Draw(); }
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // The last frame's UI and sprites as JSON (UIDump); false when it cannot be written.
  virtual bool SaveUIDump(const std::string&) { return false; }
};

}  // namespace floe
