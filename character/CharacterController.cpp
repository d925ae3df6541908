#include "character/CharacterController.h"

#include <cmath>

#include "character/WalkAnimation.h"
#include "menus/EndlessGameUIManager.h"
#include "menus/SoundManager.h"
#include "pickups/Fish.h"
#include "platform/log/Analytics.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Advertising.h"
#include "platform/services/MobileServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "progress/GameManager.h"
#include "quests/IUpdateDisplayable.h"
#include "quests/QuestManager.h"
#include "run/InGame.h"
#include "run/InGameEvents.h"
#include "run/RunOutcome.h"

namespace floe {

CharacterController::CharacterController() {
  RegisterMessage("RemoveSpeedDebuff", &CharacterController::RemoveSpeedDebuff);
  RegisterMessage("RespawnMethod", &CharacterController::RespawnMethod);
  RegisterMessage("EndGame", &CharacterController::EndGame);
  RegisterMessage("MakePlayerAliveAfterDelay", &CharacterController::MakePlayerAliveAfterDelay);
}

void CharacterController::Start() {
  if (GameObject* ui = GameObject::Find("UIManager"))
    for (auto& component : ui->components())
      if (auto* display = dynamic_cast<IUpdateDisplayable*>(component.get())) {
        updateDisplay = display;
        break;
      }
  Fish::ResetDoubleFish();
  Fish::ResetMultiplier();
  spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
  animator = gameObject().GetComponent<WalkAnimation>();
  if (animator) animator->SetEnabled(false);
  Advertising::SubscribeRewardedAdCompleted(
      this, [this](const std::string& network, const std::string& placement) {
        Advertising_RewardedAdCompleted(network, placement);
      });
  Advertising::SubscribeRewardedAdSkipped(
      this, [this](const std::string& network, const std::string& placement) {
        Advertising_RewardedAdSkipped(network, placement);
      });
  pathfinding = GameObject::Find("A*");
}

void CharacterController::OnDestroy() {
  Advertising::UnsubscribeRewardedAdCompleted(this);
  Advertising::UnsubscribeRewardedAdSkipped(this);
}

void CharacterController::Update() {
  Walk();
  GroundCheck();
}

void CharacterController::Walk() {
  Vector2 position = transform().position().xy();
  if (fishMagnet) fishMagnet->transform.SetPosition({position.x, position.y, 0});
  if (waypoints.empty()) {
    if (animator) animator->SetEnabled(false);
    return;
  }
  if (Vector2::Distance(position, waypoints.front()) <= minDistance)
    waypoints.erase(waypoints.begin());
  if (waypoints.empty()) return;
  if (animator) animator->SetEnabled(true);
  Vector2 target = waypoints.front();
  transform().SetUp(target - position);
  velocity =
      Vector2::MoveTowards(position, target, movementSpeed * speedDebuff * Time::deltaTime());
  transform().SetPosition({velocity.x, velocity.y, 0});
  PlayFootstep();
}

// Footsteps repeat while walking but never cut another effect off.
void CharacterController::PlayFootstep() {
  SoundManager* sound = SoundManager::instance;
  if (sound && sound->efxSource && !sound->efxSource->isPlaying())
    sound->PlaySingle(walkingSoundClip);
}

void CharacterController::SetPath(const std::vector<Node*>& path) {
  if (isPlayerInvincible) return;
  waypoints.clear();
  for (const Node* node : path) waypoints.push_back(node->worldPosition);
}

void CharacterController::ApplySpeedDebuff(float value, float time) {
  speedDebuff = value;
  Invoke("RemoveSpeedDebuff", time);
}

void CharacterController::RemoveSpeedDebuff() {
  speedDebuff = 1;
}

float CharacterController::ReMap(float s, float a1, float a2, float b1, float b2) {
  return (s - a1) * (b2 - b1) / (a2 - a1) + b1;
}

void CharacterController::GroundCheck() {
  if (Physics2D::OverlapPoint(transform().position().xy(), layerMask)) return;
  if (isTutorial) {
    SceneManager::LoadScene(2);
    return;
  }
  InGame::playerAlive = false;
  if (respawnedOnce) {
    if (isPlayerInvincible) return;
    isPlayerInvincible = true;
    Debug::Log("o zi ca oricare alta");
    RunOutcome::Current().End("fell");
    Die();
    return;
  }
  Fall();
}

void CharacterController::Fall() {
  Splash();
  isPlayerInvincible = true;
  respawnedOnce = true;
  Invoke("RespawnMethod", 0.8f);
}

void CharacterController::Splash() {
  Vector3 at = transform().position();
  Instantiate(waterSplashTemplate, {at.x, at.y, 0});
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

void CharacterController::Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void CharacterController::SetOfferButton(const char* name, bool interactable) {
  if (!youDiedScreen) return;
  GameObject* child = youDiedScreen->FindChild(name);
  if (auto* button = child ? child->GetComponent<Button>() : nullptr)
    button->interactable = interactable;
}

void CharacterController::RespawnMethod() {
  if (dying_) return;
  if (!Advertising::IsRewardedAdReady()) SetOfferButton("RespawnAd", false);
  if (!GameManager::instance || GameManager::instance->GFish() < gFishRespawn)
    SetOfferButton("RespawnGoldenFish", false);
  waypoints.clear();
  Show(pauseButton, false);
  Show(youDiedScreen, true);
  StartCoroutine("TimerTick", TimerTick());
}

// Waits 0.01 s at a time, counting in single precision as the offer always has: 301 waits.
Routine CharacterController::TimerTick() {
  float i = 0;
  while (true) {
    if (i >= kOfferSeconds) {
      RunOutcome::Current().End("countdown");
      Die();
      co_return;
    }
    if (timerCircle) timerCircle->fillAmount = ReMap(i, 0, kOfferSeconds, 0, 1);
    co_await WaitForSeconds{0.01f};
    i += 0.01f;
  }
}

// An advert is asked for only when one can show; otherwise the game would stay frozen.
void CharacterController::WatchAdToRespawn() {
  if (dying_ || !Advertising::IsRewardedAdReady()) return;
  Time::SetTimeScale(0);
  Advertising::ShowRewardedAd();
  Analytics::CustomEvent("StartedRewardedAd");
}

void CharacterController::Advertising_RewardedAdCompleted(const std::string&, const std::string&) {
  if (dying_) return;
  DoRespawn();
}

void CharacterController::Advertising_RewardedAdSkipped(const std::string&, const std::string&) {
  if (dying_) return;
  Time::SetTimeScale(1);
  InGame::playerAlive = false;
  StopCoroutine("TimerTick");
  RunOutcome::Current().End("advert-skipped");
  Die();
}

void CharacterController::RespawnWithGoldenFish() {
  GameManager* progress = GameManager::instance;
  if (dying_ || !progress || progress->GFish() <= 9) return;
  progress->RemoveGFish(10);
  DoRespawn();
}

void CharacterController::DoRespawn() {
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  Analytics::CustomEvent("FinishedRewardedAd");
  waypoints.clear();
  Time::SetTimeScale(1);
  Show(pauseButton, true);
  Show(youDiedScreen, false);
  StopCoroutine("TimerTick");
  Vector2 at = CalculateRespawnPosition();
  transform().SetPosition({at.x, at.y, 0});
  movementSpeed = 20;
  if (GameObject* astar = GameObject::Find("A*")) {
    Vector3 own = astar->transform.position();
    astar->transform.SetPosition({own.x, at.y + 1, own.z});
  }
  RunOutcome::Current().respawned = true;
  Invoke("MakePlayerAliveAfterDelay", 1);
}

Vector2 CharacterController::CalculateRespawnPosition() const {
  Vector3 at = transform().position();
  float section = std::floor(at.y / static_cast<float>(levelHeight));
  return {at.x, section * 40 + 40};
}

void CharacterController::MakePlayerAliveAfterDelay() {
  if (GameObject* astar = GameObject::Find("A*")) {
    astar->SendMessage("UpdateGrid");
    astar->SendMessage("InitializeMap");
  }
  isPlayerInvincible = false;
  InGame::playerAlive = true;
  movementSpeed = 5;
}

void CharacterController::Die() {
  if (dying_) return;  // a run ends once: one announcement, one end screen
  dying_ = true;
  SetOfferButton("RespawnAd", false);
  SetOfferButton("RespawnGoldenFish", false);
  if (!(respawnedOnce && isEndless)) Splash();
  float y = transform().position().y;
  int level = static_cast<int>(std::trunc(y / static_cast<float>(levelHeight))) + 1;
  Analytics::CustomEvent("Died at level ", {{"level", level}});
  SetDistance(static_cast<int>(std::trunc(y)));
  InGameEvents::GameOver(*this);
  if (EndlessGameUIManager* screen = EndlessScreen()) screen->LoadLocalUserScore();
  Invoke("EndGame", 0.8f);
}

void CharacterController::ReportEndWithoutFall() {
  if (EndlessGameUIManager* screen = EndlessScreen()) screen->LoadLocalUserScore();
}

void CharacterController::EndGame() {
  if (SoundManager::instance) SoundManager::instance->PlaySingle(losingAudio);
  Time::SetTimeScale(0);
  InGame::playerAlive = false;
  ShowEndScreen();
  if (GameManager::instance) GameManager::instance->SaveProgress();
  if (QuestManager::instance) QuestManager::instance->UpdateQuests();
  GameObject::Destroy(&gameObject());
}

// No game-over announcement here: the figures the endless screen takes from it are handed to
// it directly, and the rest of the end screen is the one a fall shows. Without the
// announcement there is no leaderboard check either: the best distance stays unshown.
void CharacterController::ShowRunEndWithoutFall() {
  SetDistance(static_cast<int>(std::trunc(transform().position().y)));
  if (EndlessGameUIManager* screen = EndlessScreen()) screen->ShowRunFigures(Distance());
  ShowEndScreen();
}

EndlessGameUIManager* CharacterController::EndlessScreen() const {
  if (!isEndless) return nullptr;
  GameObject* ui = GameObject::Find("UIManager");
  return ui ? ui->GetComponent<EndlessGameUIManager>() : nullptr;
}

void CharacterController::ShowEndScreen() {
  if (updateDisplay) updateDisplay->UpdateDisplay();
  Show(youDiedScreen, false);
  Show(gameOverScreen, true);
  Show(pauseButton, false);
  Show(thermomether, false);
  Show(fish, true);
  Show(gFish, true);
  if (isEndless) {
    Show(multiplier, false);
    Show(score, false);
  } else {
    Show(lives, true);
  }
  Show(collectedFish, false);
}

}  // namespace floe
