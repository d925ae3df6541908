/*
 * Opens an SDL window with a renderer, feeds its events to the engine's input as touches, and
 * draws a frame only when it differs from the one on screen. Open creates the window and renderer,
 * and the presenter it returns releases them in its destructor. PumpEvents passes queued events
 * through Handle, which keeps the touch numbers, the suspended state and the signature in shown_
 * up to date. DrawIfChanged compares that signature with the new frame's, so an event that may
 * spoil the window's content has to reset shown_.
 */
#include "platform/render/screen/WindowPresenter.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/render/screen/FrameDrawer.h"

#include <SDL.h>

#include <cstdio>

#include "platform/scene/Engine.h"

namespace floe {
namespace {
// Frames are paced to about 60 a second when the renderer does not wait for the display.
[[maybe_unused]] constexpr std::uint64_t kFrameMicros = 16'667;  // unused in the browser
}  // namespace

std::unique_ptr<WindowPresenter> WindowPresenter::Open(Engine& engine) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger is a touch, not also a mouse
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "floe: cannot open a window: %s\n", SDL_GetError());
    return nullptr;
  }
  SDL_Window* window =
      SDL_CreateWindow("Floe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, engine.screenWidth(),
                       engine.screenHeight(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  // The software renderer is asked for without a display wait, so with it Pace is what limits the
  // frame rate.
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  // Covers a failed window as well as a failed renderer. No presenter owns anything yet, so the
  // window and the subsystems are released by hand here.
  if (!renderer) {
    std::fprintf(stderr, "floe: cannot open a window: %s\n", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<WindowPresenter> presenter(new WindowPresenter(engine, window));
  presenter->Attach(renderer);
  return presenter;
}

WindowPresenter::WindowPresenter(Engine& engine, SDL_Window* window)
    : ScreenPresenter(engine), window_(window) {}

WindowPresenter::~WindowPresenter() {
  if (capture_) SDL_FreeSurface(capture_);
  // The renderer goes before the window it draws into, and the video subsystem that both rely on
  // goes last.
  ReleaseRenderer();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowPresenter::PumpEvents(InputState& input) {
  SDL_Event event;
  bool running = true;
  // Keeps draining the queue after a quit event, so input queued behind it is still handled.
  while (SDL_PollEvent(&event))
    if (!Handle(event, input)) running = false;
  return running;
}

void WindowPresenter::WaitWhileSuspended() {
  // With a null event SDL leaves what arrived in the queue, so the next PumpEvents still sees the
  // event that ends the suspension.
  SDL_WaitEventTimeout(nullptr, 250);
}

// Mouse events come in window units, which can be larger than pixels on a high-DPI display. In a
// window 400 units wide with a screen 800 pixels wide, x = 100 becomes 100 * 800 / 400 = 200.
Vector2 WindowPresenter::MousePixels(int x, int y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(x) * engine_.screenWidth() / static_cast<float>(w),
          static_cast<float>(y) * engine_.screenHeight() / static_cast<float>(h)};
}

// SDL gives finger positions as fractions of the window, so the screen size alone scales them:
// 0.25 of 800 pixels is 200.
Vector2 WindowPresenter::FingerPixels(float x, float y) const {
  return {x * engine_.screenWidth(), y * engine_.screenHeight()};
}

// Returns the finger's touch number, or -1 when it has none and `create` is false. With 0 and 2 in
// use, a new finger finds 0 taken, then 1 free, and gets 1.
int WindowPresenter::FingerIndex(std::int64_t fingerId, bool create) {
  auto it = fingers_.find(fingerId);
  if (it != fingers_.end() || !create) return it == fingers_.end() ? -1 : it->second;
  int free = 0;  // the lowest number no finger uses, as phones number their touches
  for (bool taken = true; taken; ++free) {
    taken = false;
    for (auto& [id, index] : fingers_) taken = taken || index == free;
    if (!taken) break;
  }
  fingers_[fingerId] = free;
  return free;
}

bool WindowPresenter::Handle(const SDL_Event& e, InputState& input) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      SetSuspended(true, input);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetSuspended(false, input);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      HandleWindowEvent(e, input);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.MouseDown(MousePixels(e.button.x, e.button.y));
      else
        input.MouseUp(MousePixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) input.MouseMove(MousePixels(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      input.FingerDown(FingerIndex(e.tfinger.fingerId, true),
                       FingerPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // A finger without a number is ignored. SetSuspended clears the map, so a finger held across
      // a suspension does nothing until it touches down again.
      if (int i = FingerIndex(e.tfinger.fingerId, false); i >= 0)
        input.FingerMove(i, FingerPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (int i = FingerIndex(e.tfinger.fingerId, false); i >= 0) {
        input.FingerUp(i, FingerPixels(e.tfinger.x, e.tfinger.y));
        // Frees the number for the next finger; it must come after FingerUp, which still needs the
        // lookup's result to name the touch.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    default:
      break;
  }
  return true;
}

void WindowPresenter::HandleWindowEvent(const SDL_Event& e, InputState& input) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      SetSuspended(true, input);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      SetSuspended(false, input);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      shown_.reset();  // what the window showed may be gone
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      shown_.reset();
      int w = 0, h = 0;
      // Asks the renderer rather than the event, whose size is in window units and not in drawable
      // pixels.
      SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
      Resize(w, h);
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.CancelAll();  // a finger or button held while focus went is never released here
      break;
    default:
      break;
  }
}

void WindowPresenter::SetSuspended(bool suspended, InputState& input) {
  // Several events can report the same change, such as minimised and then hidden; only the first
  // one cancels touches and switches the sound.
  if (suspended == suspended_) return;
  suspended_ = suspended;
  shown_.reset();
  if (suspended) input.CancelAll();
  fingers_.clear();
  AudioOutput::Current().backend().SetPaused(suspended);
}

// Runs the drawing code once with the renderer only collecting a signature, then draws for real if
// it differs from shown_. An empty shown_ equals no signature, so the frame after a reset is
// always drawn.
void WindowPresenter::DrawIfChanged() {
  FrameSignature signature;
  renderer_->SetSignatureOnly(&signature);
  FrameDrawer::Draw(*renderer_);
  renderer_->SetSignatureOnly(nullptr);
  if (shown_ == signature.value()) {
    ++skipped_;
    // A skipped frame never reaches SDL_RenderPresent and its display wait, so without this the
    // loop would spin while nothing changes.
    Pace();
    return;
  }
  shown_ = signature.value();
  Draw();
}

void WindowPresenter::Present() {
  SDL_RenderPresent(sdlRenderer_);
  ++presented_;
  Pace();
}

void WindowPresenter::Pace() {
  // A browser calls each frame at its display's refresh itself, and a wait there would spin.
#ifndef __EMSCRIPTEN__
  std::uint64_t now = SDL_GetTicks64() * 1000;
  // Zero in lastPresent_ means no frame has been paced yet, so the first one never waits. After
  // 10,000 microseconds, 6,667 remain and the division cuts the delay to 6 ms.
  std::uint64_t elapsed = now - lastPresent_;
  if (lastPresent_ && elapsed < kFrameMicros)
    SDL_Delay(static_cast<Uint32>((kFrameMicros - elapsed) / 1000));
#endif
  lastPresent_ = SDL_GetTicks64() * 1000;
}

// The presenter keeps the returned surface: it is valid until the next capture or the destructor,
// and callers must not free it. Null means that the surface could not be made or the pixels not
// read.
SDL_Surface* WindowPresenter::CaptureLastFrame() {
  // The presented frame is gone from the back buffer: draw the same state again and read it.
  FrameDrawer::Draw(*renderer_);
  int w = engine_.screenWidth(), h = engine_.screenHeight();
  if (capture_) SDL_FreeSurface(capture_);
  capture_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (capture_ && SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                       capture_->pixels, capture_->pitch) != 0) {
    SDL_FreeSurface(capture_);
    capture_ = nullptr;
  }
  return capture_;
}

}  // namespace floe
