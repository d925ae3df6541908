#include "run/EndlessRunFixture.h"

#include "app/LongLivedObjects.h"
#include "platform/io/ResourcePath.h"
#include "platform/scene/GameObject.h"
#include "run/InGameEvents.h"
#include "scenes/ChunkLibrary.h"
#include "scenes/Scenes.h"

namespace floe::testing {
namespace {
struct GameOverCounter {
  int* count;
  void Count(IPlayer&) { ++*count; }
};
GameOverCounter counter{nullptr};
}  // namespace

void EndlessRunFixture::StartRun(const std::string& folder) {
  ChunkLibrary::SetDirectory(ResourcePath::SourceDir() + "/tests/run/chunks/" + folder);
  counter.count = &gameOvers_;
  InGameEvents::OnGameOver.Subscribe(counter, &GameOverCounter::Count);
  RegisterScenes();
  CreateLongLivedObjects();
  ASSERT_TRUE(engine().LoadSceneNow("EndlessGame"));
  Step();
}

void EndlessRunFixture::TearDown() {
  InGameEvents::OnGameOver.Unsubscribe(counter, &GameOverCounter::Count);
  EngineFixture::TearDown();
}

CharacterController* EndlessRunFixture::Character() const {
  GameObject* player = GameObject::Find("Player");
  return player ? player->GetComponent<CharacterController>() : nullptr;
}

GameObject& EndlessRunFixture::Named(const std::string& name) const {
  for (auto& object : engine_->objects())
    if (object && object->name == name && !object->IsDestroying()) return *object;
  ADD_FAILURE() << "no object " << name;
  return *engine_->objects().front();
}

void EndlessRunFixture::Drag(Vector2 from, Vector2 to) {
  TouchDown(0, from);
  Step(8);  // past the hold delay
  constexpr int kSteps = 15;
  for (int i = 1; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    TouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Step();
  }
  Step(3);
  TouchUp(0, to);
  Step(3);
}

void EndlessRunFixture::SnapBlockAbovePenguin() {
  StepSeconds(1.1f);  // the first search marks the bottom row reached
  Drag({5, 1}, {3, 1});
}

void EndlessRunFixture::FallIntoOffer() {
  SnapBlockAbovePenguin();
  ASSERT_TRUE(StepUntil([&] { return Named("YouDiedScreen").activeSelf(); }, 15));
}

}  // namespace floe::testing
