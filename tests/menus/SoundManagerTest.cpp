#include "menus/SoundManager.h"

#include <gtest/gtest.h>

#include "menus/ToggleVolume.h"
#include "platform/Settings.h"
#include "platform/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

class SoundManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("Sound", [] { SoundManager::CreateObject(); });
    ASSERT_NE(SoundManager::instance, nullptr);
    ASSERT_NE(SoundManager::instance->snapIceBlockSoundClip, nullptr) << "sounds not built";
  }
  SilentAudioBackend& backend() { return dynamic_cast<SilentAudioBackend&>(engine().audio()); }
  SoundManager& sound() { return *SoundManager::instance; }
  static constexpr int kEffects = AudioBackend::kEffectsChannel;
  static constexpr int kMusic = AudioBackend::kMusicChannel;
};

TEST_F(SoundManagerTest, AnEffectCutsOffTheOnePlaying) {
  sound().PlayStartDragIceBlockSoundClip();
  sound().PlaySnapIceBlockSoundClip();  // the same frame: only this one is heard
  Step();
  EXPECT_EQ(backend().LastClip(kEffects), "snap");
  EXPECT_TRUE(sound().efxSource->isPlaying());
  sound().PlayRotateIceBlockSoundClip();
  EXPECT_EQ(backend().LastClip(kEffects), "rotate");
  Step(20);  // the rotate clip lasts 0.22 s
  EXPECT_FALSE(sound().efxSource->isPlaying());
}

TEST_F(SoundManagerTest, MuteSwitchesSilenceTheirSourceWithoutStoppingIt) {
  sound().musicSource->PlayClip(AudioClip::Load("music_loop"));
  sound().PlayStopDragWithoutSnapIceBlockSoundClip();
  sound().ToggleEFX(true);
  EXPECT_FLOAT_EQ(backend().Volume(kEffects), 0);
  EXPECT_FLOAT_EQ(backend().Volume(kMusic), 1);
  sound().ToggleAllSounds(true);
  EXPECT_FLOAT_EQ(backend().Volume(kMusic), 0);
  Step(10);
  EXPECT_TRUE(sound().musicSource->isPlaying());
  sound().ToggleMusic(false);
  EXPECT_FLOAT_EQ(backend().Volume(kMusic), 1);
  EXPECT_TRUE(sound().efxSource->mute);
  // An effect started while muted plays silently.
  sound().PlaySnapIceBlockSoundClip();
  EXPECT_FLOAT_EQ(backend().Volume(kEffects), 0);
}

TEST_F(SoundManagerTest, ASecondSceneWithASoundManagerKeepsTheFirst) {
  SoundManager* first = SoundManager::instance;
  LoadScene("Sound again", [] { SoundManager::CreateObject(); });
  Step();
  EXPECT_EQ(SoundManager::instance, first);
  int managers = 0;
  for (const auto& object : engine().objects())
    if (object->name == "SoundManager" && !object->IsDestroying()) ++managers;
  EXPECT_EQ(managers, 1);
}

TEST_F(SoundManagerTest, AMuteButtonAppliesAndFlipsTheStoredFlag) {
  Settings::SetInt("Muted", 1);
  ToggleVolume* toggle = nullptr;
  GameObject* panel = nullptr;
  LoadScene("Menu", [&] {
    panel = &GameObject::Create("Panel");
    GameObject& button = GameObject::Create("Mute", panel);
    auto& picture = button.AddComponent<SpriteRenderer>("icon_sound_on.svg");
    toggle = &button.AddComponent<ToggleVolume>();
    toggle->soundToggleButton = picture;
    toggle->soundOn = "icon_sound_on.svg";
    toggle->soundOff = "icon_sound_off.svg";
  });
  Step();
  EXPECT_EQ(toggle->soundToggleButton->sprite, "icon_sound_off.svg");
  EXPECT_TRUE(sound().efxSource->mute);
  EXPECT_TRUE(sound().musicSource->mute);
  EXPECT_FALSE(panel->activeSelf());
  toggle->PauseVolume();
  EXPECT_EQ(Settings::GetInt("Muted"), 0);
  EXPECT_FALSE(sound().efxSource->mute);
  EXPECT_FALSE(sound().musicSource->mute);
  EXPECT_EQ(toggle->soundToggleButton->sprite, "icon_sound_on.svg");
}

}  // namespace
}  // namespace floe::testing
