#include <gtest/gtest.h>

#include "board/ClickManager.h"
#include "menus/SoundManager.h"
#include "menus/SoundSwitch.h"
#include "platform/audio/Audio.h"
#include "platform/io/Settings.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

class BoardHudTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterScenes();
  }
  void LoadSandbox() {
    ASSERT_TRUE(engine().LoadSceneNow("Sandbox"));
    Step();
  }
  GameObject& Switch(const std::string& name) const { return *GameObject::Find(name); }
  // A short tap at the middle of a control, in screen pixels.
  void TapOn(GameObject& control) {
    Rect r = control.GetComponent<RectTransform>()->screenRect();
    Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    engine().input().FingerDown(0, at);
    Step();
    engine().input().FingerUp(0, at);
    Step();
  }
  // Shifts a block so that its first cell's centre lies under the middle of a control.
  void MoveBlockUnder(GameObject& block, GameObject& control) {
    Rect r = control.GetComponent<RectTransform>()->screenRect();
    Vector3 under = Camera::main()->ScreenToWorldPoint({r.x + r.width / 2, r.y + r.height / 2});
    Vector3 cell = block.GetChild(0).transform.position();
    Vector3 pivot = block.transform.position();
    block.transform.SetPosition({pivot.x + under.x - cell.x, pivot.y + under.y - cell.y, pivot.z});
    Step();
  }
  Ref<GameObject> Grabbed() const {
    return GameObject::Find("ClickManager")->GetComponent<ClickManager>()->iceBlock;
  }
};

TEST_F(BoardHudTest, EachSwitchFlipsItsOwnSourceAndSetting) {
  struct Case {
    const char* name;
    const char* key;
    bool music;
    const char* off;
  } cases[] = {{"EffectsSwitch", "EFXMuted", false, "icon_sound_off.svg"},
               {"MusicSwitch", "MusicMuted", true, "icon_music_off.svg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSandbox();
    SoundManager& sound = *SoundManager::instance;
    auto source = [&] { return c.music ? sound.musicSource : sound.efxSource; };
    auto other = [&] { return c.music ? sound.efxSource : sound.musicSource; };
    TapOn(Switch(c.name));
    EXPECT_EQ(Settings::GetInt(c.key), 1);
    EXPECT_TRUE(source()->mute);
    EXPECT_FALSE(other()->mute);
    auto* toggle = Switch(c.name).GetComponent<SoundSwitch>();
    EXPECT_EQ(toggle->image->sprite, c.off);
    TapOn(Switch(c.name));
    EXPECT_EQ(Settings::GetInt(c.key), 0);
    EXPECT_FALSE(source()->mute);
  }
}

TEST_F(BoardHudTest, StoredMuteSettingsAreAppliedWhenTheBoardOpens) {
  Settings::SetInt("EFXMuted", 1);
  LoadSandbox();
  EXPECT_TRUE(SoundManager::instance->efxSource->mute);
  EXPECT_FALSE(SoundManager::instance->musicSource->mute);
  EXPECT_EQ(Switch("EffectsSwitch").GetComponent<SoundSwitch>()->image->sprite,
            "icon_sound_off.svg");
  EXPECT_EQ(Switch("MusicSwitch").GetComponent<SoundSwitch>()->image->sprite, "icon_music_on.svg");
}

TEST_F(BoardHudTest, ATapOnASwitchOverABlockNeverReachesTheBlock) {
  // Block d is moved so that one of its cells lies under the effects switch; with the HUD
  // hidden the same tap grabs the block.
  for (bool hudShown : {true, false}) {
    SCOPED_TRACE(hudShown);
    LoadSandbox();
    GameObject& effects = Switch("EffectsSwitch");
    MoveBlockUnder(*GameObject::Find("IceBlock d"), effects);
    GameObject::Find("HUD")->SetActive(hudShown);
    TapOn(effects);
    if (hudShown) {
      EXPECT_FALSE(Grabbed());
      EXPECT_EQ(Settings::GetInt("EFXMuted"), 1);
    } else {
      ASSERT_TRUE(Grabbed());
      EXPECT_EQ(Grabbed()->name, "IceBlock d");
    }
  }
}

}  // namespace
}  // namespace floe::testing
