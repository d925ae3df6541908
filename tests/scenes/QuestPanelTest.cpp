// The quest panel over the real rotation and player files: hidden when built, its slots filled
// when shown, taps through the real input path on its slots, and screenshots drawn by the real
// renderer. The screenshots go to the test's data directory, or to $FLOE_SCREENSHOT_DIR to be
// looked at.

#include "scenes/QuestPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/LongLivedObjects.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "progress/GameManager.h"
#include "quests/IUpdateDisplayable.h"
#include "quests/InGameQuestUI.h"
#include "quests/QuestFixture.h"
#include "quests/QuestKinds.h"
#include "quests/QuestObject.h"

namespace floe::testing {
namespace {

// The screen behind the panel: counts the refreshes of its balances.
class CountingScreen : public Component, public IUpdateDisplayable {
 public:
  void UpdateDisplay() override { ++updates; }
  int updates = 0;
};

struct SlotView {
  std::string description, progress, reward, box;
  bool operator==(const SlotView&) const = default;
};

void PrintTo(const SlotView& s, std::ostream* os) {
  *os << "{" << s.description << " | " << s.progress << " | " << s.reward << " | " << s.box << "}";
}

const SlotView kEmpty{"Completed", "-", "-", "checkbox_ticked.svg"};

class QuestPanelTest : public QuestFixture {
 protected:
  void TearDown() override {
    screen_.reset();
    QuestFixture::TearDown();
  }
  // Starts the game on a screen holding the panel, as the main screen hosts it.
  void OpenScreen() {
    CreateLongLivedObjects();
    LoadScene("QuestPanelHost", [this] {
      GameObject& canvas = GameObject::Create("Canvas");
      canvas.AddComponent<Canvas>();
      GameObject& background = GameObject::Create("Background", &canvas);
      background.AddComponent<RectTransform>().Stretch();
      background.AddComponent<UIImage>("water.svg").raycastTarget = false;
      GameObject::Create("SceneManager").AddComponent<CountingScreen>();
      panel_ = QuestPanel::Create(canvas);
    });
    Step();
  }
  // Kept here: a hidden object cannot be found by name.
  GameObject& Panel() { return *panel_; }
  CountingScreen& Screen() {
    return *GameObject::Find("SceneManager")->GetComponent<CountingScreen>();
  }
  GameObject& Slot(int index) {
    return Panel().GetComponentInChildren<InGameQuestUI>(true)->quests.at(index).operator*();
  }
  SlotView View(int index) {
    auto* slot = Slot(index).GetComponent<QuestObject>();
    return {slot->description->text(), slot->progress->text(), slot->rewards->text(),
            slot->completed->sprite};
  }
  void Show() {
    QuestPanel::Show(Panel());
    Step();
  }
  // A short tap at the middle of a control, in screen pixels.
  void TapOn(GameObject& control) {
    Rect r = control.GetComponent<RectTransform>()->screenRect();
    Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    engine().input().FingerDown(0, at);
    Step();
    engine().input().FingerUp(0, at);
    Step();
  }
  static int32_t Fish() { return GameManager::instance->Fish(); }
  void Shoot(const std::string& name) {
    if (!screen_) screen_ = std::make_unique<HeadlessPresenter>(engine());
    Step();
    screen_->Draw();
    const char* dir = std::getenv("FLOE_SCREENSHOT_DIR");
    std::filesystem::path path = (dir ? std::filesystem::path(dir) : dataDir_) / (name + ".png");
    EXPECT_TRUE(screen_->SaveScreenshot(path.string()));
  }
  // Every label of the panel that had to be drawn smaller than its font size to fit.
  std::vector<std::string> ShrunkLabels() {
    std::vector<std::string> shrunk;
    for (UIText* label : Panel().GetComponentsInChildren<UIText>()) {
      auto* rect = label->gameObject().GetComponent<RectTransform>();
      float scale = rect->canvas()->scaleFactor();
      if (label->PixelSize(screen_->renderer(), rect->screenRect(), scale) <
          static_cast<int>(label->fontSize * scale * 0.95f))
        shrunk.push_back(label->text());
    }
    return shrunk;
  }
  std::unique_ptr<HeadlessPresenter> screen_;
  Ref<GameObject> panel_;
};

TEST_F(QuestPanelTest, StartsHiddenAndShowsEachActiveQuestWhenOpened) {
  WriteQuests({Record("DistanceQuestEasy"), Record("CollectFishQuestEasy", 12),
               Record("IceSnapQuestHard", 0)});
  OpenScreen();
  EXPECT_FALSE(Panel().activeSelf());
  StepSeconds(0.2f);
  EXPECT_EQ(Slot(1).GetComponent<QuestObject>()->questName, "CollectFishQuestEasy")
      << "read 0.1 s after creation";
  Show();
  EXPECT_TRUE(Panel().activeSelf());
  EXPECT_EQ(View(0), (SlotView{"Reach a distance of 60 blocks", "0/60", "100", "checkbox.svg"}));
  EXPECT_EQ(View(1), (SlotView{"Collect 25 fish", "12/25", "100", "checkbox.svg"}));
  EXPECT_EQ(View(2), (SlotView{"Snap 180 ice blocks", "0/180", "750", "checkbox.svg"}));
  auto* timer = GameObject::Find("QuestTimer")->GetComponent<UIText>();
  EXPECT_EQ(timer->text(), "Refreshes in: 23h 59m");
  QuestPanel::Hide(Panel());
  EXPECT_FALSE(Panel().activeSelf());
}

TEST_F(QuestPanelTest, ACompletedQuestIsCollectedOnceAndTheOthersMoveUp) {
  WriteQuests({Record("CollectFishQuestEasy", 24), Record("DistanceQuestEasy"),
               Record("IceSnapQuestEasy", 7)});
  OpenScreen();
  StepSeconds(1);
  Collect(0);
  QuestManager::instance->UpdateQuests();  // the end of the run
  Show();
  EXPECT_EQ(View(0), (SlotView{"Collect 25 fish", "25/25", "100", "checkbox_ticked.svg"}));
  int32_t before = Fish();
  TapOn(Slot(0));
  EXPECT_EQ(Fish(), before + 100);
  EXPECT_EQ(Screen().updates, 1) << "the screen shows the new balance";
  EXPECT_EQ(View(0), (SlotView{"Reach a distance of 60 blocks", "0/60", "100", "checkbox.svg"}));
  EXPECT_EQ(View(1), (SlotView{"Snap 40 ice blocks", "7/40", "150", "checkbox.svg"}));
  EXPECT_EQ(View(2), kEmpty);
  EXPECT_EQ(ReadPlayer().fish, before + 100);
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"DistanceQuestEasy", "IceSnapQuestEasy"}));
  TapOn(Slot(0));
  TapOn(Slot(2));
  EXPECT_EQ(Fish(), before + 100) << "an open quest and an empty slot pay nothing";
  EXPECT_EQ(View(2), kEmpty);
  EXPECT_EQ(ActiveNames().size(), 2u);
}

TEST_F(QuestPanelTest, AnOpenQuestsButtonChangesNothing) {
  WriteQuests({Record("PlayGamesQuestHard", 2), Record("DistanceQuestEasy")});
  OpenScreen();
  StepSeconds(1);
  Show();
  SlotView shown = View(0);
  int32_t before = Fish();
  TapOn(Slot(0));
  EXPECT_EQ(View(0), shown);
  EXPECT_EQ(Fish(), before);
  EXPECT_EQ(View(2), kEmpty) << "two quests leave the third slot empty";
  EXPECT_EQ(ActiveNames().size(), 2u);
}

TEST_F(QuestPanelTest, ADistanceQuestReachedByARunOf75Shows75Of60Ticked) {
  WriteQuests({Record("DistanceQuestEasy"), Record("IceSnapQuestEasy")});
  OpenScreen();
  StepSeconds(1);
  Show();
  EndRun(75);
  QuestManager::instance->UpdateQuests();
  EXPECT_EQ(View(0).progress, "0/60") << "progress shows at the next refresh";
  Show();
  EXPECT_EQ(View(0),
            (SlotView{"Reach a distance of 60 blocks", "75/60", "100", "checkbox_ticked.svg"}));
}

// A foreign file may hold more quests than the panel has slots: the first three are shown and
// the panel never writes past its last slot.
TEST_F(QuestPanelTest, MoreQuestsThanSlotsShowTheFirstThree) {
  WriteQuests({Record("DistanceQuestEasy"), Record("IceSnapQuestEasy"),
               Record("PlayGamesQuestEasy"), Record("CollectFishQuestHard")});
  OpenScreen();
  StepSeconds(1);
  Show();
  EXPECT_EQ(ActiveNames().size(), 4u);
  EXPECT_EQ(View(2).description, "Play 1 game");
}

TEST_F(QuestPanelTest, LooksFinished) {
  WriteQuests({Record("CollectFishQuestEasy", 25), Record("TotalDistanceQuestHard", 420),
               Record("PlayGamesQuestHard", 2)});
  OpenScreen();
  StepSeconds(1);
  Show();
  Shoot("quest_panel");
  EXPECT_EQ(ShrunkLabels(), std::vector<std::string>{});
  TapOn(Slot(0));
  Shoot("quest_panel_collected");
  EXPECT_EQ(ShrunkLabels(), std::vector<std::string>{});
}

// Every kind's texts at their full size, three kinds at a time, with the largest amounts a
// goal can show before it is reached.
TEST_F(QuestPanelTest, EveryKindFitsItsSlot) {
  const auto& kinds = QuestKinds::All();
  for (size_t first = 0; first < kinds.size(); first += 3) {
    SCOPED_TRACE(kinds[first].name);
    StopEngine();
    std::vector<std::shared_ptr<QuestSaving>> three;
    for (size_t i = first; i < first + 3; ++i)
      three.push_back(Record(kinds[i].name, kinds[i].required - 1));
    WriteQuests(three);
    StartEngine();
    OpenScreen();
    StepSeconds(1);
    Show();
    Shoot("quest_panel_kinds");
    EXPECT_EQ(ShrunkLabels(), std::vector<std::string>{});
    screen_.reset();
  }
}

}  // namespace
}  // namespace floe::testing
