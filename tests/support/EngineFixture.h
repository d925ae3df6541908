#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace floe::testing {

// A fresh engine with its own temporary data directory, a fixed frame time, a fixed clock and
// seed, and helpers to build a scene, step frames and inject touches.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;
  static constexpr std::int64_t kStartTicks = 638'700'000'000'000'000;  // a day in late 2024

  void SetUp() override;
  void TearDown() override;

  // Creates the engine (done by SetUp; call again after TearDownEngine to "restart the game").
  void StartEngine();
  void StopEngine();
  Engine& engine() { return *engine_; }

  // Registers a scene under `name` built by `builder` and loads it now.
  void LoadScene(const std::string& name, std::function<void()> builder);
  // A main camera at (x, y) with the given orthographic size.
  Camera& AddCamera(Vector2 at = {2.5f, 5}, float size = 8);
  void Step(int frames = 1, float dt = kFrame);
  // Touches in world units, turned into screen pixels by the main camera.
  void TouchDown(int finger, Vector2 world);
  void TouchMove(int finger, Vector2 world);
  void TouchUp(int finger, Vector2 world);
  bool Logged(const std::string& line) const { return engine_->log().Contains(line); }

  std::filesystem::path dataDir_;
  std::unique_ptr<Engine> engine_;
  EngineOptions options_;
};

}  // namespace floe::testing
