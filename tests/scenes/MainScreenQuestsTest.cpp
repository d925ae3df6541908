// The quest panel as the main screen hosts it: its quests button opens it filled in, a ticked
// quest's slot pays its fish once into the balance the screen shows, and the file keeps it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/LongLivedObjects.h"
#include "menus/MainScreenManager.h"
#include "platform/io/Settings.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIText.h"
#include "progress/GameManager.h"
#include "quests/InGameQuestUI.h"
#include "quests/QuestFixture.h"
#include "quests/QuestObject.h"
#include "scenes/Scenes.h"

namespace floe::testing {
namespace {

// The presenter starts out null and is made by the first Shoot, so only a test that takes a
// picture creates one.
class MainScreenQuestsTest : public QuestFixture {
 protected:
  void TearDown() override {
    // The presenter was built over engine(), so it goes before the base fixture's own teardown.
    screen_.reset();
    QuestFixture::TearDown();
  }
  // Down and up each get a frame of their own, so the control meets a press and then a release.
  // The control needs a RectTransform, since the pointer is used unchecked.
  void TapOn(GameObject& control) {
    Rect r = control.GetComponent<RectTransform>()->screenRect();
    Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    engine().input().FingerDown(0, at);
    Step();
    engine().input().FingerUp(0, at);
    Step();
  }
  void Shoot(const std::string& name) {
    if (!screen_) screen_ = std::make_unique<HeadlessPresenter>(engine());
    Step();
    screen_->Draw();
    const char* dir = std::getenv("FLOE_SCREENSHOT_DIR");
    std::filesystem::path path = (dir ? std::filesystem::path(dir) : dataDir_) / (name + ".png");
    EXPECT_TRUE(screen_->SaveScreenshot(path.string()));
  }
  std::unique_ptr<HeadlessPresenter> screen_;
};

TEST_F(MainScreenQuestsTest, TheQuestsButtonOpensThePanelAndATickedSlotPaysOnce) {
  // The first quest stands at 25 of 25 and is ticked; the second, at 90 of 150 blocks, is still
  // open. The age of ten hours leaves 14 of the 24 hours, which the timer shows as 13h 59m once a
  // moment has passed.
  WriteQuests({Record("CollectFishQuestEasy", 25), Record("DistanceQuestMedium", 90),
               Record("PlayGamesQuestHard", 2)},
              10 * kHour);
  Settings::SetInt("GDPRAccepted", 1);
  RegisterScenes();
  CreateLongLivedObjects();
  ASSERT_TRUE(engine().LoadSceneNow("MainScreen"));
  StepSeconds(1.1f);
  GameObject* button = GameObject::Find("QuestsButton");
  ASSERT_NE(button, nullptr);
  TapOn(*button);
  // Find does not see hidden objects, so a result here also proves that the tap opened the panel.
  GameObject* panel = GameObject::Find("QuestPanel");
  ASSERT_NE(panel, nullptr) << "shown";
  auto* ui = panel->GetComponentInChildren<InGameQuestUI>();
  ASSERT_NE(ui, nullptr);
  ASSERT_EQ(ui->quests.size(), 3u);
  QuestObject& first = *ui->quests[0]->GetComponent<QuestObject>();
  EXPECT_EQ(first.description->text(), "Collect 25 fish");
  EXPECT_EQ(first.completed->sprite, "checkbox_ticked.svg");
  EXPECT_EQ(ui->updateQuestsTimer->text(), "Refreshes in: 13h 59m");
  Shoot("main_screen_quests");

  auto& manager = *GameObject::Find("SceneManager")->GetComponent<MainScreenManager>();
  int32_t before = GameManager::instance->Fish();
  TapOn(first.gameObject());
  // The first tap collects the fish quest and the distance quest moves up into this slot. The
  // second tap therefore lands on an open quest and pays nothing: the balance grows by 100, not
  // 200.
  TapOn(first.gameObject());
  EXPECT_EQ(GameManager::instance->Fish(), before + 100);
  EXPECT_EQ(manager.fish->text(), std::to_string(before + 100)) << "the screen shows it";
  EXPECT_EQ(ReadPlayer().fish, before + 100);
  EXPECT_EQ(first.description->text(), "Reach a distance of 150 blocks");
  Shoot("main_screen_quests_collected");
}

}  // namespace
}  // namespace floe::testing
