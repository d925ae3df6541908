#pragma once
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace floe {

class Temperature;

// The melting of an ice block. Once snapped, the block loses health once a second, the more
// the warmer the run, and vanishes at zero. A time freeze keeps the ticks but takes no health.
class IceBlockLife : public Component {
 public:
  int maxHealth = 100;
  int currentHealth = 100;
  int baseDamage = 10;
  float damageMultiplier = 1;
  // Melting has been switched on (set when the block is snapped; never cleared).
  bool playerOnTop = false;
  bool routineStarted = false;
  Ref<Temperature> temperature;  // on "InGame"; without one the factor stays as it was

  void PlayerOnTop() { playerOnTop = true; }
  void Awake() override;
  void Update() override;

  // The damage factor for a run temperature.
  void CalculateMultiplier(int temperature);
  static float MultiplierFor(int temperature);
  // One tick's damage: the factor times the base, in single precision, cut towards zero.
  int TickDamage() const;
  void DestroyBlock();

 private:
  Routine DamageIce();
};

}  // namespace floe
