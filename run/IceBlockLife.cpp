#include "run/IceBlockLife.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "run/Temperature.h"

namespace floe {

void IceBlockLife::Awake() {
  currentHealth = maxHealth;
  if (GameObject* ingame = GameObject::Find("InGame"))
    temperature = ingame->GetComponent<Temperature>();
}

float IceBlockLife::MultiplierFor(int t) {
  if (t < -40) return 1.0f;
  if (t < -30) return 1.2f;
  if (t < -20) return 1.4f;
  if (t < -10) return 1.6f;
  if (t < 0) return 2.0f;
  if (t < 10) return 2.5f;
  if (t < 20) return 3.0f;
  if (t < 30) return 3.5f;
  return 4.0f;
}

void IceBlockLife::CalculateMultiplier(int t) {
  damageMultiplier = MultiplierFor(t);
}

int IceBlockLife::TickDamage() const {
  // 1.4f x 10 is 14 in single precision; a double sum would give 13.999... and cut to 13.
  float damage = damageMultiplier * static_cast<float>(baseDamage);
  return static_cast<int>(std::trunc(damage));
}

void IceBlockLife::Update() {
  if (temperature) CalculateMultiplier(temperature->GlobalTemperature());
  if (playerOnTop && !routineStarted) StartCoroutine("DamageIce", DamageIce());
  if (currentHealth <= 0) DestroyBlock();
}

Routine IceBlockLife::DamageIce() {
  routineStarted = true;
  while (playerOnTop) {
    if (!Temperature::timeFreeze) currentHealth -= TickDamage();
    if (currentHealth <= 0) co_return;
    co_await WaitForSeconds{1};
  }
}

void IceBlockLife::DestroyBlock() {
  GameObject::Destroy(&gameObject());
}

}  // namespace floe
