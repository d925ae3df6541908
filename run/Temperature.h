#pragma once
#include "platform/scene/Component.h"

namespace floe {

class InGame;

// The run's temperature on the object "InGame": a whole number that rises by one degree on a
// timer, the shorter the higher the character has climbed (one band every `minX` units) and the
// longer the higher the player's temperature upgrade. Entering a higher band also raises the
// fish multiplier by one.
class Temperature : public Component {
 public:
  // While set the temperature does not rise (a time freeze).
  static inline bool timeFreeze = false;
  float difficultyScaling = 0.025f;
  int minX = 40;  // length of one distance band, world units
  int difficulty = 0;
  int lastDifficulty = 0;

  int GlobalTemperature() const { return globalTemperature; }
  void SetGlobalTemperature(int value) { globalTemperature = value; }
  int InitialTemperature() const { return initialTemperature; }
  void SetInitialTemperature(int value) { initialTemperature = value; }
  int MaxTemperature() const { return maxTemperature; }
  void SetMaxTemperature(int value) { maxTemperature = value; }
  int MinTemperature() const { return minTemperature; }

  void Start() override;
  void Update() override;

  // The band of a vertical position (0 to 3, 3.5 past the last); stores it in `difficulty`
  // except past the last band.
  float CalculateDifficulty(float distance);
  float BaseTemperature(float d) const { return 4 - d; }
  float LevelTemperature(float d) const { return difficultyScaling + difficultyScaling * d; }
  // The rise interval in seconds.
  float CalculateTemperatureTime(float d, int upgradeLevel) const {
    return BaseTemperature(d) + LevelTemperature(d) * static_cast<float>(upgradeLevel);
  }
  void LowerTemperature(int amount);
  static void FreezeTime() { timeFreeze = true; }
  static void UnfreezeTime() { timeFreeze = false; }

 private:
  void Rise();

  int globalTemperature = 0;
  int initialTemperature = 0;
  float lastUpdateTime = 0;
  int maxTemperature = 50;
  int minTemperature = -50;
  InGame* ingame = nullptr;  // beside it on "InGame"
  int temperatureSpeedLevel = 0;
};

}  // namespace floe
