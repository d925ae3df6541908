#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace floe {

class Slider;
class Temperature;
class UIImage;

// The thermometer slider of a run: its value is how far the temperature has come from its
// start towards its maximum, its picture (the second child) shows one of three stages, the
// background music follows the stage, and past two thirds the thermometer pulses.
class ThermometerSliderScriptAndMusicHelper : public Component {
 public:
  static constexpr std::size_t kStages = 3;
  using Clips = std::vector<std::shared_ptr<AudioClip>>;

  Ref<Slider> thermometerSlider;
  Ref<Temperature> temperature;
  Vector2 normalScale{1, 1};
  std::vector<std::string> thermometerSprites;  // one per stage
  Ref<UIImage> thermometerRenderer;
  int selectedSpriteAndSongSpeed = -1;
  Clips speed1Clips, speed2Clips, speed3Clips;  // at least three each
  int selectedSong = 0;

  void Start() override;
  void Update() override;

  void TryChangingThermometerSprite(int index);
  float calculateTemperaturePercentage() const;
  static int StageOf(float percentage);

 private:
  Routine PulsateIfTooHot();
  const Clips& ClipsOf(int stage) const;
};

}  // namespace floe
