#include "menus/SoundManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SilentAudioBackend.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "menus/AudioManager.h"
#include "menus/DestroySelf.h"
#include "menus/LocalUISoundHelper.h"
#include "menus/PlayExplosionSong.h"
#include "menus/ToggleVolume.h"
#include "platform/animation/Animator.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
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
  SilentAudioBackend& backend() {
    return dynamic_cast<SilentAudioBackend&>(AudioOutput::Current().backend());
  }
  SoundManager& sound() { return *SoundManager::instance; }
  // Objects of that name that are not on their way out.
  int LiveObjects(const std::string& name) {
    int n = 0;
    for (const auto& object : engine().objects())
      if (object->name == name && !object->IsDestroying()) ++n;
    return n;
  }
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
  EXPECT_EQ(LiveObjects("SoundManager"), 1);
}

TEST_F(SoundManagerTest, AMuteButtonAppliesAndFlipsTheStoredFlag) {
  Settings::SetInt("Muted", 1);
  ToggleVolume* toggle = nullptr;
  GameObject* panel = nullptr;
  LoadScene("Menu", [&] {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    panel = &GameObject::Create("Panel", &canvas);
    panel->AddComponent<RectTransform>().Stretch(0);
    GameObject& mute = GameObject::Create("Mute", panel);
    mute.AddComponent<RectTransform>().Stretch(0);
    mute.AddComponent<UIImage>("icon_sound_on.svg");
    auto& button = mute.AddComponent<Button>();
    toggle = &mute.AddComponent<ToggleVolume>();
    toggle->soundToggleButton = button;
    toggle->soundOn = "icon_sound_on.svg";
    toggle->soundOff = "icon_sound_off.svg";
    button.onClick.AddListener([toggle] { toggle->PauseVolume(); });
  });
  Step();
  auto shown = [&] {
    return toggle->soundToggleButton->gameObject().GetComponent<UIImage>()->sprite;
  };
  EXPECT_EQ(shown(), "icon_sound_off.svg");
  EXPECT_TRUE(sound().efxSource->mute);
  EXPECT_TRUE(sound().musicSource->mute);
  EXPECT_FALSE(panel->activeSelf());  // the panel starts hidden once the button is set up
  // The player opens the panel and presses the button twice.
  panel->SetActive(true);
  struct Press {
    int stored;
    bool muted;
    const char* shown;
  };
  for (Press expected :
       {Press{0, false, "icon_sound_on.svg"}, Press{1, true, "icon_sound_off.svg"}}) {
    toggle->soundToggleButton->Click();
    EXPECT_EQ(Settings::GetInt("Muted"), expected.stored);
    EXPECT_EQ(sound().efxSource->mute, expected.muted);
    EXPECT_EQ(sound().musicSource->mute, expected.muted);
    EXPECT_EQ(shown(), expected.shown);
  }
}

TEST_F(SoundManagerTest, ARandomEffectIsAnyOfTheClipsAtAPitchThatStaysInItsRange) {
  std::vector<SoundManager::Clip> clips = {AudioClip::Load("snap"), AudioClip::Load("drop"),
                                           AudioClip::Load("rotate")};
  std::set<std::string> heard;
  for (int i = 0; i < 60; ++i) {
    sound().RandomizeSfx(clips);
    heard.insert(backend().LastClip(kEffects));
    EXPECT_GE(sound().efxSource->pitch, sound().lowPitchRange);
    EXPECT_LE(sound().efxSource->pitch, sound().highPitchRange);
  }
  EXPECT_EQ(heard, (std::set<std::string>{"snap", "drop", "rotate"}));  // the last one too
  // The scene's range is used, and the pitch stays for the effects that follow.
  sound().lowPitchRange = sound().highPitchRange = 1.5f;
  sound().RandomizeSfx(clips);
  sound().PlaySnapIceBlockSoundClip();
  EXPECT_FLOAT_EQ(sound().efxSource->pitch, 1.5f);
}

TEST_F(SoundManagerTest, ButtonsOfAnotherScenePlayThroughTheSoundManager) {
  LocalUISoundHelper* buttons = nullptr;
  LoadScene("Level",
            [&] { buttons = &GameObject::Create("Buttons").AddComponent<LocalUISoundHelper>(); });
  Step();
  buttons->PlayUISound(AudioClip::Load("collect"));
  EXPECT_EQ(backend().LastClip(kEffects), "collect");
}

// An explosion as the animation plays it: the blast state's entry plays the sound, the next
// state's entry removes the animated object (the root that carries the animator), children
// and all, and nothing else.
TEST_F(SoundManagerTest, AnimationStatesPlayTheExplosionAndRemoveTheAnimatedObject) {
  GameObject* root = nullptr;
  GameObject* bystander = nullptr;
  LoadScene("Level", [&] {
    auto controller = std::make_shared<AnimatorController>();
    controller->states.emplace_back("Armed");
    AnimatorState blast("Blast", {}, 0.1f, false);
    blast.onEnter.push_back(PlayExplosionSong{AudioClip::Load("explosion")});
    controller->states.push_back(std::move(blast));
    AnimatorState gone("Gone");
    gone.onEnter.push_back(DestroySelf{});
    controller->states.push_back(std::move(gone));
    controller->transitions.emplace_back(
        "Armed", "Blast", std::vector<AnimatorCondition>{{AnimatorCondition::Mode::If, "Explode"}});
    controller->transitions.emplace_back("Blast", "Gone", std::vector<AnimatorCondition>{}, true);
    root = &GameObject::Create("Bomb");
    GameObject::Create("Cell", root);
    root->AddComponent<Animator>(controller);
    bystander = &GameObject::Create("Bystander");
  });
  Ref<GameObject> watched = *root;
  Ref<GameObject> cell = root->GetChild(0);
  Ref<GameObject> other = *bystander;
  Step(5);
  EXPECT_NE(backend().LastClip(kEffects), "explosion") << "nothing plays before the flag";
  root->GetComponent<Animator>()->SetBool("Explode", true);
  Step();
  EXPECT_EQ(backend().LastClip(kEffects), "explosion");
  EXPECT_TRUE(watched) << "the blast plays out before the object goes";
  Step(10);
  EXPECT_FALSE(watched);
  EXPECT_FALSE(cell);
  EXPECT_TRUE(other);
}

TEST_F(SoundManagerTest, TheAudioManagerFlipsTheStoredFlagOnlyAndStaysTheOnlyOne) {
  LoadScene("Menu", [] { GameObject::Create("AudioManager").AddComponent<AudioManager>(); });
  Step();
  AudioManager* first = AudioManager::instance;
  ASSERT_NE(first, nullptr);
  for (int expected : {1, 0, 1}) {
    first->ToggleVolume();
    EXPECT_EQ(Settings::GetInt("Muted"), expected);
    EXPECT_FALSE(sound().efxSource->mute);  // no audio source is touched
    EXPECT_FALSE(sound().musicSource->mute);
  }
  LoadScene("Menu again", [] { GameObject::Create("AudioManager").AddComponent<AudioManager>(); });
  Step();
  EXPECT_EQ(AudioManager::instance, first);
  EXPECT_EQ(LiveObjects("AudioManager"), 1);
}

}  // namespace
}  // namespace floe::testing
