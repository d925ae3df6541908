#include "character/CharacterController.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SilentAudioBackend.h"

#include <gtest/gtest.h>

#include <deque>

#include "character/PlayerFactory.h"
#include "character/StandOnItself.h"
#include "character/WalkAnimation.h"
#include "menus/SoundManager.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

class CharacterControllerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("Walk", [this] {
      SoundManager::CreateObject();
      player_ = &CreatePlayer({0, 0}, 5);
      StandOnItself(*player_);
    });
    Step();
  }
  CharacterController& character() { return *player_->GetComponent<CharacterController>(); }
  Vector2 Position() const { return player_->transform.position().xy(); }
  std::vector<Node*> Path(std::initializer_list<Vector2> points) {
    std::vector<Node*> path;
    for (Vector2 p : points) path.push_back(&nodes_.emplace_back(true, p, 0, 0));
    return path;
  }
  GameObject* player_ = nullptr;
  std::deque<Node> nodes_;
};

TEST_F(CharacterControllerTest, OneFrameMovesSpeedTimesFactorTimesFrameTime) {
  character().SetPath(Path({{0, 3}}));
  character().speedDebuff = 0.5f;
  Step();
  EXPECT_NEAR(Position().y, 0.05, 1e-5);
  EXPECT_TRUE(player_->GetComponent<WalkAnimation>()->enabled());
  EXPECT_NEAR(player_->transform.up().y, 1, 1e-5);  // facing the way it walks
}

TEST_F(CharacterControllerTest, WalksThePathCellByCellAndStopsAtItsEnd) {
  GameObject& magnet = GameObject::Create("FishMagnet");
  magnet.transform.SetPosition({7, 7, 3});
  character().fishMagnet = magnet;
  character().SetPath(Path({{0, 1}, {1, 1}}));
  Step(60);
  EXPECT_EQ(Position(), Vector2(1, 1));
  EXPECT_TRUE(character().waypoints.empty());
  EXPECT_FALSE(player_->GetComponent<WalkAnimation>()->enabled());
  EXPECT_EQ(magnet.transform.position(), Vector3(1, 1, 0));  // carried along, on the board plane
}

TEST_F(CharacterControllerTest, AnEmptyPathStopsTheCharacterWhereItStands) {
  character().SetPath(Path({{0, 3}}));
  Step(5);
  Vector2 stopped = Position();
  character().SetPath({});
  Step(5);
  EXPECT_EQ(Position(), stopped);
  EXPECT_FALSE(player_->GetComponent<WalkAnimation>()->enabled());
}

TEST_F(CharacterControllerTest, APathHandedOverWhileInvincibleIsDropped) {
  character().SetPath(Path({{0, 3}}));
  character().isPlayerInvincible = true;
  character().SetPath(Path({{4, 4}}));
  EXPECT_EQ(character().waypoints, (std::vector<Vector2>{{0, 3}}));
}

TEST_F(CharacterControllerTest, AnEarlierDebuffsResetEndsALaterOneEarly) {
  character().ApplySpeedDebuff(0.5f, 3);
  Step(50);  // 1 s
  character().ApplySpeedDebuff(0.25f, 3);
  Step(99);  // 2.98 s after the first
  EXPECT_FLOAT_EQ(character().speedDebuff, 0.25f);
  Step(2);
  EXPECT_FLOAT_EQ(character().speedDebuff, 1);
}

TEST_F(CharacterControllerTest, FootstepsNeverCutAnotherEffectOff) {
  auto& backend = dynamic_cast<SilentAudioBackend&>(AudioOutput::Current().backend());
  ASSERT_NE(character().walkingSoundClip, nullptr);
  SoundManager::instance->PlaySnapIceBlockSoundClip();  // 0.3 s
  character().SetPath(Path({{0, 20}}));
  Step(10);
  EXPECT_EQ(backend.LastClip(AudioBackend::kEffectsChannel), "snap");
  Step(10);
  EXPECT_EQ(backend.LastClip(AudioBackend::kEffectsChannel), "footstep");
}

TEST(CharacterControllerReMapTest, MapsLinearlyWithoutClamping) {
  EXPECT_FLOAT_EQ(CharacterController::ReMap(5, 0, 10, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(CharacterController::ReMap(15, 0, 10, 1, 0), -0.5f);
}

}  // namespace
}  // namespace floe::testing
