// A quest completed by playing: the sandbox's snap script played through the real input path
// snaps a block, the board raises the snap on the event bus, the run's end brings the quests up
// to date and saves them, and after a restart the panel offers the reward, paid once.

#include <gtest/gtest.h>

#include "app/LongLivedObjects.h"
#include "board/BoardLoader.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progress/GameManager.h"
#include "quests/InGameQuestUI.h"
#include "quests/QuestFixture.h"
#include "quests/QuestObject.h"
#include "scenes/QuestPanel.h"
#include "scenes/Scenes.h"

namespace floe::testing {
namespace {

class QuestRunTest : public QuestFixture {
 protected:
  // Plays frames as the game loop does: the script's commands of a frame, then the frame.
  void Play(const InputScript& script, std::int64_t frames) {
    for (std::int64_t last = frame_ + frames; frame_ < last;) {
      std::int64_t frame = ++frame_;
      script.Feed(frame, engine().input(), Camera::MainWorldToScreen);
      engine().Frame(kFrame);
    }
  }
  std::int64_t frame_ = 0;
};

TEST_F(QuestRunTest, ASnapInAScriptedRunCompletesAQuestThatIsCollectableAfterARestart) {
  WriteQuests({Record("DistanceQuestEasy", 10), Record("IceSnapQuestEasy", 39)});
  RegisterScenes();
  CreateLongLivedObjects();
  ASSERT_TRUE(engine().LoadSceneNow("Sandbox"));
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Load(BoardLoader::ContentPath("boards/sandbox_snap.input"), error)) << error;
  Play(script, 120);  // the block snaps on frame 111
  ASSERT_EQ(Active(1).QuestName, "IceSnapQuestEasy");
  EXPECT_EQ(Active(1).Goals[0]->CurrentAmount(), 40);
  QuestManager::instance->UpdateQuests();  // as the end of the run does
  EXPECT_TRUE(Active(1).Completed);

  Restart(3 * kHour);
  int32_t before = GameManager::instance->Fish();
  Ref<GameObject> panel;
  LoadScene("QuestPanelHost", [&panel] {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    panel = QuestPanel::Create(canvas);
  });
  StepSeconds(1.1f);
  QuestPanel::Show(*panel);
  Step();
  auto* ui = panel->GetComponentInChildren<InGameQuestUI>();
  QuestObject& slot = *ui->quests.at(1)->GetComponent<QuestObject>();
  EXPECT_EQ(slot.progress->text(), "40/40");
  EXPECT_EQ(slot.completed->sprite, "checkbox_ticked.svg") << "collectable after the restart";
  for (int tap = 0; tap < 2; ++tap) {
    Rect r = slot.gameObject().GetComponent<RectTransform>()->screenRect();
    Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    engine().input().FingerDown(0, at);
    Step();
    engine().input().FingerUp(0, at);
    Step();
  }
  EXPECT_EQ(GameManager::instance->Fish(), before + 150) << "paid once for two taps";
  EXPECT_EQ(ReadPlayer().fish, before + 150);
  EXPECT_EQ(SavedNames(), std::vector<std::string>{"DistanceQuestEasy"});
}

}  // namespace
}  // namespace floe::testing
