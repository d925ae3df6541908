/*
 * Checks how RunGameLoop drives a Presenter: first the fixture's own screen, then a small stub,
 * and last a WindowPresenter. The window tests put SDL events in the queue, let PumpEvents turn
 * them into input, a screen size or a suspension, and then look at the engine. A pushed event has
 * no effect until PumpEvents runs, and touches are read only after a Step has followed. The window
 * fixture chooses SDL's drivers before it opens the window, and closes the window before the
 * engine stops.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/screen/GameLoop.h"
#include "platform/render/screen/WindowPresenter.h"

namespace floe::testing {
namespace {

class HeadlessScreenTest : public RenderFixture {
 protected:
  HeadlessScreenTest() : RenderFixture(300, 500) {}
};

TEST_F(HeadlessScreenTest, ScreenshotIsTheLastFrameAtTheScreenSize) {
  SpriteRenderer* sprite = nullptr;
  LoadScene("shot", [&] {
    AddBlackCamera({0, 0}, 5);
    sprite = &AddSprite({0, 0}, {1, 0, 0, 1});
  });
  LoopOptions loop;
  loop.frames = 3;
  loop.fixedDeltaTime = 0.02f;
  loop.screenshot = (dataDir_ / "shot.png").string();
  ASSERT_EQ(RunGameLoop(engine(), screen_.get(), loop), 0);
  SDL_Surface* png = IMG_Load(loop.screenshot.c_str());
  ASSERT_NE(png, nullptr);
  // The layout of the loaded picture depends on the file, so it is brought to 32 bits a pixel
  // before it is indexed.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(rgba->w, 300);
  EXPECT_EQ(rgba->h, 500);
  Uint8 r, g, b;
  // The pitch is a row's length in bytes, a quarter of it the row's length in pixels. At 1200
  // bytes, row 250 begins at pixel 75000 and the index is 75150: the middle of the picture, where
  // the red sprite lies.
  SDL_GetRGB(static_cast<Uint32*>(rgba->pixels)[250 * rgba->pitch / 4 + 150], rgba->format, &r, &g,
             &b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  // Only the path differs from the run above, so the result of 1 comes from the write and not from
  // the frames.
  loop.screenshot = (dataDir_ / "no-such-dir" / "shot.png").string();
  EXPECT_EQ(RunGameLoop(engine(), screen_.get(), loop), 1) << "a failed screenshot fails the run";
}

// Stands still in the background for a while of real time, then comes back.
class BackgroundedPresenter : public Presenter {
 public:
  bool PumpEvents(InputState&) override { return true; }
  // Only WaitWhileSuspended counts down, so the loop may ask this as often as it likes; the answer
  // turns false after five waits.
  bool Suspended() const override { return suspendedPolls_ > 0; }
  void WaitWhileSuspended() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    --suspendedPolls_;
  }
  void Draw() override { ++frames; }
  bool SaveScreenshot(const std::string&) override { return true; }
  int suspendedPolls_ = 5;
  int frames = 0;
};

TEST_F(HeadlessScreenTest, TimeInTheBackgroundDoesNotCount) {
  LoadScene("bg", [] {});
  BackgroundedPresenter presenter;
  LoopOptions loop;
  loop.frames = 2;
  ASSERT_EQ(RunGameLoop(engine(), &presenter, loop), 0);
  // The five waits are not counted as frames: both frames of the limit are still drawn.
  EXPECT_EQ(presenter.frames, 2);
  EXPECT_LT(engine().time().time, 0.1) << "300 ms in the background did not reach the game";
}

// The window on SDL's offscreen video driver, fed with SDL events as a desktop would send them.
class WindowPresenterTest : public EngineFixture {
 protected:
  void SetUp() override {
    // SDL picks its drivers when its subsystems start, so both variables must be set before Open.
    // The last argument overwrites a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineFixture::SetUp();
    window = WindowPresenter::Open(engine());
    // A fatal failure in SetUp keeps the test body from running with a null window; TearDown still
    // runs.
    ASSERT_TRUE(window);
  }
  void TearDown() override {
    // The window was opened on the engine, so it goes while the engine is still there.
    window.reset();
    EngineFixture::TearDown();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
  // SDL copies the event into its queue, so the address of the parameter is enough.
  void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // For a size event a and b are the new width and height; the other events here leave them at 0.
  void PushWindowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    Push(e);
  }
  void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union in which motion and button events keep x and y at different places, so
    // the type decides which member is filled.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    Push(e);
  }
  std::unique_ptr<WindowPresenter> window;
};

TEST_F(WindowPresenterTest, MouseAndFingersBecomeTouchesInPixels) {
  EXPECT_EQ(engine().screenWidth(), 540);
  EXPECT_EQ(engine().screenHeight(), 960);
  PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  ASSERT_TRUE(window->PumpEvents(engine().input()));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
  PushMouse(SDL_MOUSEBUTTONUP, 100, 200);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 987654;
  // SDL gives finger positions as fractions of the window, unlike the mouse's pixels: 0.5 of 540
  // is 270 and 0.25 of 960 is 240.
  finger.tfinger.x = 0.5f, finger.tfinger.y = 0.25f;
  Push(finger);
  window->PumpEvents(engine().input());
  Step();
  // The second step lets the released mouse touch drop out, so that the finger alone is counted.
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "fingers get small numbers";
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{270, 240}));
}

TEST_F(WindowPresenterTest, MinimisedWindowSuspendsAndPausesSoundUntilRestored) {
  AudioOutput::Current().SetBackend(std::make_unique<SilentAudioBackend>());
  // The output owns the backend; this reference holds only while no other backend is set.
  auto& silent = static_cast<SilentAudioBackend&>(AudioOutput::Current().backend());
  AudioClip song{"song", "", 10};
  silent.Play(AudioBackend::kMusicChannel, song, 1, false, 1);
  engine().input().FingerDown(0, {10, 10});
  Step();
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window->PumpEvents(engine().input());
  EXPECT_TRUE(window->Suspended());
  Step();
  // The finger was never lifted. Suspending ends its touch as canceled, so the game does not take
  // it for a tap or a finger still held.
  EXPECT_EQ(engine().input().allTouches().at(0).touch.phase, TouchPhase::Canceled);
  silent.Update(20);  // paused: the song does not run out
  EXPECT_TRUE(silent.IsPlaying(AudioBackend::kMusicChannel));
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  window->PumpEvents(engine().input());
  EXPECT_FALSE(window->Suspended());
  // The same 20 that left the paused song alone now runs past its length of 10, which shows that
  // the sound was resumed.
  silent.Update(20);
  EXPECT_FALSE(silent.IsPlaying(AudioBackend::kMusicChannel));
}

TEST_F(WindowPresenterTest, ResizedWindowKeepsTheWorldWidthOnScreen) {
  GameObject& object = GameObject::Create("Main Camera");
  Camera& camera = object.AddComponent<Camera>();
  camera.FitWidth(6);
  SDL_SetWindowSize(window->window(), 600, 800);
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 800);
  window->PumpEvents(engine().input());
  EXPECT_EQ(engine().screenWidth(), 600);
  EXPECT_EQ(engine().screenHeight(), 800);
  // The view was 6 wide and 10.67 high at 540 x 960. At 600 x 800 it must shrink to 8 high to stay
  // 6 wide; with the old height it would show 8 units across.
  EXPECT_NEAR(camera.viewMax().x - camera.viewMin().x, 6, 1e-4);
}

TEST_F(WindowPresenterTest, ClosingTheWindowQuitsAndTheScreenshotIsStillWritten) {
  LoadScene("close", [this] { AddCamera({0, 0}, 5).backgroundColor = {0, 1, 0, 1}; });
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The quit event waits in the queue before the loop starts, so the first pump finds it and the
  // limit of 1000 frames is never reached.
  Push(quit);
  LoopOptions loop;
  loop.frames = 1000;
  loop.screenshot = (dataDir_ / "closed.png").string();
  EXPECT_EQ(RunGameLoop(engine(), window.get(), loop), 0);
  EXPECT_LT(engine().time().frameCount, 5);
  SDL_Surface* png = IMG_Load(loop.screenshot.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 540);
  SDL_FreeSurface(png);
}

// A window presents a frame only when what it shows changed: a scene that stands still costs
// one frame, a sprite that moves every Nth frame one more each time, a moving one every frame.
TEST_F(WindowPresenterTest, PresentsOnlyFramesThatShowSomethingNew) {
  struct Case {
    int moveEvery;  // 0: never
    std::uint64_t presented;
  };
  // Any 30 frames in a row hold three multiples of 10; with the first frame of the new scene that
  // makes 4. Without moves only the first frame is new, and with a move before every frame all 30
  // are.
  for (Case c : {Case{0, 1}, Case{10, 4}, Case{1, 30}}) {
    SCOPED_TRACE(c.moveEvery);
    // The window counts on through all three cases, so each case is measured as a difference.
    std::uint64_t presented = window->framesPresented(), skipped = window->framesSkipped();
    GameObject* sprite = nullptr;
    LoadScene("still", [&] {
      AddCamera({0, 0}, 5);
      sprite = &GameObject::Create("floe");
      // Each case starts where the last one did not end, so its first frame is new.
      sprite->transform.SetPosition({-1.0f * static_cast<float>(c.moveEvery), 0, 0});
      sprite->AddComponent<SpriteRenderer>("square.svg", Vector2{1, 1}, 0);
    });
    LoopOptions loop;
    loop.frames = 30;
    loop.beforeFrame = [&](std::int64_t frame, InputState&) {
      if (c.moveEvery && frame % c.moveEvery == 0)
        sprite->transform.SetPosition({0.01f * static_cast<float>(frame), 0, 0});
    };
    ASSERT_EQ(RunGameLoop(engine(), window.get(), loop), 0);
    presented = window->framesPresented() - presented;
    skipped = window->framesSkipped() - skipped;
    EXPECT_EQ(presented, c.presented);
    // A frame is either presented or skipped, so the two counts together make up the whole run.
    EXPECT_EQ(presented + skipped, 30u);
  }
}

TEST_F(WindowPresenterTest, AnUncoveredWindowIsDrawnAgain) {
  LoadScene("still", [this] { AddCamera({0, 0}, 5); });
  // No step runs between the four draws, so the scene cannot change. The first is presented and
  // the second skipped; after the expose event the third is presented although the picture is the
  // same, and the fourth is skipped again.
  window->DrawIfChanged();
  window->DrawIfChanged();
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  window->PumpEvents(engine().input());
  window->DrawIfChanged();
  window->DrawIfChanged();
  EXPECT_EQ(window->framesPresented(), 2u);
  EXPECT_EQ(window->framesSkipped(), 2u);
}

}  // namespace
}  // namespace floe::testing
