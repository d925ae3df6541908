#include "run/ThermometerSliderScriptAndMusicHelper.h"

#include <cmath>

#include "menus/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "run/Temperature.h"

namespace floe {

void ThermometerSliderScriptAndMusicHelper::Start() {
  selectedSong = Random::Range(0, 3);
  if (gameObject().childCount() > 1)
    thermometerRenderer = gameObject().GetChild(1).GetComponent<UIImage>();
  normalScale = transform().localScale();
  if (GameObject* ingame = GameObject::Find("InGame"))
    temperature = ingame->GetComponent<Temperature>();
  thermometerSlider = gameObject().GetComponent<Slider>();
  StartCoroutine("PulsateIfTooHot", PulsateIfTooHot());
}

float ThermometerSliderScriptAndMusicHelper::calculateTemperaturePercentage() const {
  if (!temperature) return 0;
  float span =
      static_cast<float>(temperature->MaxTemperature() - temperature->InitialTemperature());
  return static_cast<float>(temperature->GlobalTemperature() - temperature->InitialTemperature()) /
         span;
}

int ThermometerSliderScriptAndMusicHelper::StageOf(float p) {
  if (p <= 0.33f) return 0;
  return p <= 0.66f ? 1 : 2;
}

void ThermometerSliderScriptAndMusicHelper::Update() {
  float p = calculateTemperaturePercentage();
  if (thermometerSlider) thermometerSlider->SetValue(p);
  TryChangingThermometerSprite(StageOf(p));
}

const ThermometerSliderScriptAndMusicHelper::Clips& ThermometerSliderScriptAndMusicHelper::ClipsOf(
    int stage) const {
  if (stage == 0) return speed1Clips;
  return stage == 1 ? speed2Clips : speed3Clips;
}

void ThermometerSliderScriptAndMusicHelper::TryChangingThermometerSprite(int index) {
  if (index == selectedSpriteAndSongSpeed) return;
  auto stage = static_cast<std::size_t>(index);
  // The scene is refused when a list is short; a short list here draws and plays nothing new.
  if (thermometerRenderer && stage < thermometerSprites.size())
    thermometerRenderer->sprite = thermometerSprites[stage];
  selectedSpriteAndSongSpeed = index;
  const Clips& clips = ClipsOf(index);
  auto song = static_cast<std::size_t>(selectedSong);
  SoundManager* sound = SoundManager::instance;
  if (sound && sound->musicSource && song < clips.size()) {
    sound->musicSource->Stop();
    sound->musicSource->PlayClip(clips[song]);
  }
}

// Resumed every frame: past two thirds the thermometer swells between 0.95 and 1.05 of its size.
Routine ThermometerSliderScriptAndMusicHelper::PulsateIfTooHot() {
  while (true) {
    if (calculateTemperaturePercentage() > 0.66f) {
      float t = 0.1f * Time::time();
      float pingPong = 0.1f - std::abs(std::fmod(t, 0.2f) - 0.1f);
      transform().SetLocalScale(normalScale * (0.95f + pingPong));
    } else {
      transform().SetLocalScale(normalScale);
    }
    co_await NextFrame{};
  }
}

}  // namespace floe
