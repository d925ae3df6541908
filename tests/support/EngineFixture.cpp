#include "support/EngineFixture.h"

#include <random>

namespace floe::testing {

void EngineFixture::SetUp() {
  std::random_device rd;
  dataDir_ = std::filesystem::temp_directory_path() /
             ("floe-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dataDir_);
  options_.dataDir = dataDir_.string();
  options_.seed = 12345;
  options_.clockTicks = kStartTicks;
  StartEngine();
}

void EngineFixture::TearDown() {
  StopEngine();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void EngineFixture::StartEngine() {
  engine_ = std::make_unique<Engine>(options_);
}
void EngineFixture::StopEngine() {
  engine_.reset();
}

void EngineFixture::LoadScene(const std::string& name, std::function<void()> builder) {
  SceneRegistry::Global().Register(name, std::move(builder));
  ASSERT_TRUE(engine_->LoadSceneNow(name));
}

Camera& EngineFixture::AddCamera(Vector2 at, float size) {
  GameObject& object = GameObject::Create("Main Camera");
  object.tag = "MainCamera";
  object.transform.SetPosition({at.x, at.y, -10});
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = size;
  return camera;
}

void EngineFixture::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine_->Frame(dt);
}

static Vector2 ToScreen(Vector2 world) {
  Camera* camera = Camera::main();
  return camera ? camera->WorldToScreenPoint(Vector3(world.x, world.y, 0)) : world;
}

void EngineFixture::TouchDown(int finger, Vector2 w) {
  engine_->input().FingerDown(finger, ToScreen(w));
}
void EngineFixture::TouchMove(int finger, Vector2 w) {
  engine_->input().FingerMove(finger, ToScreen(w));
}
void EngineFixture::TouchUp(int finger, Vector2 w) {
  engine_->input().FingerUp(finger, ToScreen(w));
}

}  // namespace floe::testing
