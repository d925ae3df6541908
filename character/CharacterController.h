#pragma once
#include <memory>
#include <vector>

#include "board/IPathFollower.h"
#include "board/Node.h"
#include "platform/audio/Audio.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "run/IPlayer.h"

namespace floe {

class IUpdateDisplayable;
class SpriteRenderer;
class UIImage;
class WalkAnimation;

// The walking character on the object "Player" (tagged "Player"). It has no input of its own:
// it walks the path that the board search hands it, one cell centre after another, at a speed
// that a hazard can lower for a while.
class CharacterController : public Component, public IPlayer, public IPathFollower {
 public:
  CharacterController();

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
  void ApplySpeedDebuff(float value, float time);
  void RemoveSpeedDebuff();
  static float ReMap(float s, float a1, float a2, float b1, float b2);

  int Distance() const override { return distance_; }
  void SetDistance(int distance) override { distance_ = distance; }
  // Ends the run. For now it records the height reached and announces the end of the run; the
  // splash, the analytics event and the end screen come with the death and respawn.
  void Die() override;

 protected:
  // Runs every frame after walking: the fall into the water is checked here (death and
  // respawn).
  virtual void GroundCheck() {}

 private:
  void Walk();
  void PlayFootstep();
  int distance_ = 0;
};

}  // namespace floe
