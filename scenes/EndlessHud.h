#pragma once
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace floe {

class UIImage;
class UIText;

// The endless run's screen, the canvas "UIManager": the score ("42m"), the fish of the run with
// the multiplier, the thermometer, the pause button and panel, the respawn offer with its
// countdown and two buttons, and the game-over panel with the distance and "PLAY AGAIN".
namespace EndlessHud {

struct Built {
  GameObject* canvas = nullptr;
  GameObject* score = nullptr;
  GameObject* collectedFish = nullptr;
  GameObject* multiplier = nullptr;
  GameObject* thermometer = nullptr;
  GameObject* pauseButton = nullptr;
  GameObject* youDiedScreen = nullptr;  // the respawn offer
  UIImage* timerCircle = nullptr;
  GameObject* gameOverScreen = nullptr;
  GameObject* fish = nullptr;   // the player's fish, shown at the end
  GameObject* gFish = nullptr;  // the player's golden fish, shown at the end
};

struct Values {
  std::vector<std::string> thermometerSprites;
  std::vector<std::string> speed1Clips, speed2Clips, speed3Clips;
};

Built Create(const Values& values);

}  // namespace EndlessHud
}  // namespace floe
