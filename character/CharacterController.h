#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/IPathFollower.h"
#include "board/ISlowable.h"
#include "board/Node.h"
#include "platform/audio/Audio.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "run/IPlayer.h"

namespace floe {

class EndlessGameUIManager;
class IUpdateDisplayable;
class SpriteRenderer;
class UIImage;
class WalkAnimation;

// The walking character on the object "Player" (tagged "Player"). It has no input of its own:
// it walks the path that the board search hands it, one cell centre after another, at a speed
// that a hazard can lower for a while.
class CharacterController : public Component,
                            public IPlayer,
                            public IPathFollower,
                            public ISlowable {
 public:
  CharacterController();
  static constexpr float kOfferSeconds = 3;  // the respawn countdown, in steps of 0.01 s

  // Scene values of the death, respawn and end of the run.
  bool isTutorial = false;
  bool isEndless = false;
  bool respawnedOnce = false;
  Ref<GameObject> pauseButton;
  Ref<GameObject> youDiedScreen;  // with the buttons "RespawnAd" and "RespawnGoldenFish"
  Ref<UIImage> timerCircle;       // the respawn countdown, a radially filled image
  Ref<GameObject> gameOverScreen;
  Ref<GameObject> thermomether;
  Ref<GameObject> multiplier;
  Ref<GameObject> collectedFish;
  Ref<GameObject> score;
  // Not owned: the run screen on "UIManager", which outlives the character in its scene.
  IUpdateDisplayable* updateDisplay = nullptr;
  Ref<GameObject> fish;
  Ref<GameObject> gFish;
  Ref<GameObject> lives;
  LayerMask layerMask = 0;            // the ground probe
  WalkAnimation* animator = nullptr;  // not owned: a component of this same object
  // World points still to walk to; the first is the current one.
  std::vector<Vector2> waypoints;
  float minDistance = 0.1f;
  // The position reached in the current frame.
  Vector2 velocity;
  float movementSpeed = 0.1f;
  int levelHeight = 40;
  Ref<GameObject> pathfinding;  // the object "A*"
  // Falling, dead or respawning: new paths are ignored.
  bool isPlayerInvincible = false;
  std::shared_ptr<AudioClip> walkingSoundClip;
  int gFishRespawn = 10;
  Ref<GameObject> fishMagnet;  // carried along with the character
  float speedDebuff = 1;
  ObjectTemplate waterSplashTemplate;
  SpriteRenderer* spriteRenderer = nullptr;  // not owned: a component of this same object
  std::shared_ptr<AudioClip> losingAudio;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Takes a new path from the search; an empty one stops the character where it stands.
  void SetPath(const std::vector<Node*>& path) override;
  // Multiplies the walking speed by `value` for `time` seconds. Earlier schedules are not
  // cancelled: the first reset still fires at its own time.
  void ApplySpeedDebuff(float value, float time) override;
  void RemoveSpeedDebuff();
  static float ReMap(float s, float a1, float a2, float b1, float b2);

  int Distance() const override { return distance_; }
  void SetDistance(int distance) override { distance_ = distance; }
  // Ends the run once: records the height, announces the end, shows the end screen 0.8 s later.
  // From here on the respawn offer's buttons and advert outcomes do nothing.
  void Die() override;
  void EndGame();
  // The run ended without a fall (no block left in view): records the height and shows the end
  // screen a fall shows, with the run's distance and fish on it.
  void ShowRunEndWithoutFall();
  // A run that ends without a fall (no block left in view) scores as one: its distance goes to
  // the leaderboard when it beats the player's best. Called once the run knows how it ended.
  void ReportEndWithoutFall();
  // The end screen: the game-over panel with the balances, the run's own counters hidden.
  void ShowEndScreen();
  // Opens the respawn offer (0.8 s after the first fall).
  void RespawnMethod();
  void WatchAdToRespawn();
  void RespawnWithGoldenFish();
  void DoRespawn();
  Vector2 CalculateRespawnPosition() const;
  void MakePlayerAliveAfterDelay();
  bool dying() const { return dying_; }

 private:
  void Walk();
  void PlayFootstep();
  // Every frame after walking: nothing of the board under the character means a fall.
  void GroundCheck();
  void Fall();
  void Splash();
  Routine TimerTick();
  void SetOfferButton(const char* name, bool interactable);
  // The endless run's screen on "UIManager"; none outside the endless run.
  EndlessGameUIManager* EndlessScreen() const;
  void Show(const Ref<GameObject>& object, bool shown);
  void Advertising_RewardedAdCompleted(const std::string& network, const std::string& placement);
  void Advertising_RewardedAdSkipped(const std::string& network, const std::string& placement);
  int distance_ = 0;
  bool dying_ = false;
};

}  // namespace floe
