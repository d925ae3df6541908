#include "pickups/Snowflake.h"

#include <algorithm>
#include <cstdint>

#include "menus/SoundManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "progress/GameManager.h"
#include "run/InGameEvents.h"
#include "run/Temperature.h"

namespace floe {

void Snowflake::Awake() {
  if (GameObject* ingame = GameObject::Find("InGame"))
    temperature = ingame->GetComponent<Temperature>();
}

void Snowflake::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag("Player")) Collect();
}

int Snowflake::Lowered(int current, int amount, int upgradeLevel, int minimum) {
  std::int64_t lowered = static_cast<std::int64_t>(current) - amount - std::max(0, upgradeLevel);
  return static_cast<int>(std::max<std::int64_t>(minimum, lowered));
}

void Snowflake::Collect() {
  if (gameObject().IsDestroying()) return;
  if (SoundManager::instance) SoundManager::instance->PlaySingle(collectClip);
  InGameEvents::ItemCollected(*this);
  GameObject::Destroy(&gameObject());
  if (!temperature) return;
  int level =
      GameManager::instance ? GameManager::instance->GetUpgradeLevels(GameManager::snowflake) : 0;
  temperature->SetGlobalTemperature(Lowered(temperature->GlobalTemperature(), temperatureAmount,
                                            level, temperature->MinTemperature()));
}

}  // namespace floe
