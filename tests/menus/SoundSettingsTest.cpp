#include "menus/SoundSettings.h"

#include <gtest/gtest.h>

#include "menus/AudioManager.h"
#include "menus/SoundManager.h"
#include "platform/io/Settings.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

class SoundSettingsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("Sound", [] {
      SoundManager::CreateObject();
      GameObject::Create("AudioManager").AddComponent<AudioManager>();
    });
  }
  // Whether the source is muted, as the sound manager's sources say.
  bool Muted(int source) {
    auto& sound = *SoundManager::instance;
    return (source == kEffects ? sound.efxSource : sound.musicSource)->mute;
  }
  static constexpr int kEffects = 0;
  static constexpr int kMusic = 1;
};

TEST_F(SoundSettingsTest, TheThreeKeysAreKeptApart) {
  EXPECT_TRUE(SoundSettings::ToggleEffects());
  EXPECT_EQ(Settings::GetInt("EFXMuted"), 1);
  EXPECT_TRUE(Muted(kEffects));
  EXPECT_FALSE(Muted(kMusic));
  EXPECT_FALSE(Settings::HasKey("MusicMuted"));
  EXPECT_FALSE(Settings::HasKey("Muted"));

  EXPECT_TRUE(SoundSettings::ToggleAll());
  EXPECT_EQ(Settings::GetInt("Muted"), 1);
  EXPECT_TRUE(Muted(kMusic));
  EXPECT_EQ(Settings::GetInt("EFXMuted"), 1) << "muting everything leaves the switches' keys";
  EXPECT_FALSE(Settings::HasKey("MusicMuted"));

  // The screens re-apply their own switches: music comes back, effects stay muted.
  SoundSettings::ApplyScreenSwitches();
  EXPECT_FALSE(Muted(kMusic));
  EXPECT_TRUE(Muted(kEffects));
}

TEST_F(SoundSettingsTest, TheRunScreensSingleSwitchWritesBothScreenKeys) {
  SoundSettings::SetScreenSwitches(true);
  EXPECT_EQ(Settings::GetInt("EFXMuted"), 1);
  EXPECT_EQ(Settings::GetInt("MusicMuted"), 1);
  EXPECT_TRUE(Muted(kEffects));
  EXPECT_TRUE(Muted(kMusic));
  EXPECT_FALSE(Settings::HasKey("Muted"));
  SoundSettings::SetScreenSwitches(false);
  EXPECT_FALSE(Muted(kEffects) || Muted(kMusic));
  EXPECT_EQ(Settings::GetInt("EFXMuted") + Settings::GetInt("MusicMuted"), 0);
}

TEST_F(SoundSettingsTest, TheAudioManagerOnlyStoresTheMuteAllFlag) {
  AudioManager::instance->ToggleVolume();
  EXPECT_EQ(Settings::GetInt("Muted"), 1);
  EXPECT_FALSE(Muted(kEffects));
  EXPECT_FALSE(Muted(kMusic));
  AudioManager::instance->ToggleVolume();
  EXPECT_EQ(Settings::GetInt("Muted"), 0);
}

TEST_F(SoundSettingsTest, WithoutASoundManagerOnlyTheSettingChanges) {
  GameObject::Destroy(GameObject::Find("SoundManager"));
  Step();
  ASSERT_EQ(SoundManager::instance, nullptr);
  EXPECT_TRUE(SoundSettings::ToggleMusic());
  EXPECT_EQ(Settings::GetInt("MusicMuted"), 1);
}

}  // namespace
}  // namespace floe::testing
