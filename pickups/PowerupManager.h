#pragma once
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

// On the character's object "Player": switches the three timed powerups on when their pickups
// are touched and off again, by a call by name, after a duration that depends on the player's
// upgrade level for each (read at run start). Ends are never cancelled or extended: a second
// pickup of a kind schedules a second end, and the first end switches the effect off.
class PowerupManager : public Component {
 public:
  enum Powerup { magnet = 0, fishDoubler = 1, timeFreeze = 2 };
  // The catch area's radius once a magnet has ended; the area stays on.
  static constexpr float kRestingMagnetRadius = 1;

  Ref<GameObject> fishMagnet;  // the catch area ("FishMagnet"), carried by the character
  int fishMagnetLevel = 0;
  int fishDoublerLevel = 0;
  int timeFreezeLevel = 0;
  float magnetRadius = 1.5f;
  float magnetTimer = 20;
  float fishDoublerTimer = 20;
  float timeFreezeTimer = 10;

  PowerupManager();
  void Start() override;

  // The values by upgrade level; a level outside 1 to 5 takes the level-0 value.
  static float CalculateMagnetRadius(int level);
  static float CalculateMagnetTimer(int level);
  static float CalculateFishDoublerTimer(int level);
  static float CalculateTimeFreezeTimer(int level);

  void UseFishMagnet();
  void UseFishDoubler();
  void UseTimeFreeze();
  void DeactivateMagnet();
  void DeactivateFishDoubler();
  void DeactivateTimeFreeze();

  // The duration of a kind; 0 for anything else.
  float GetPowerupTimer(int powerup) const;

 private:
  void SetMagnetRadius(float radius);
};

}  // namespace floe
