/*
 * Shows overlays and toasts through the real presenter in a rendered scene, then reads pixels and
 * taps the controls with a simulated finger. The fixture connects a recorder to the presenter, so
 * a tap travels from the input through the control into the recorded answers. Tapping also reports
 * whether the board saw the touch, which separates overlays, which block the game, from toasts,
 * which do not.
 */
#include "platform/services/overlays/ScreenOverlayPresenter.h"

#include "platform/render/RenderFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace floe::testing {
namespace {

// Keeps the answers in the order they arrive. Closing is stored as -1, which cannot be confused
// with a button, as those count from 0.
class RecordedAnswers : public OverlayActions {
 public:
  void OverlayClosed() override { answers.push_back(-1); }
  void OverlayButtonPressed(int index) override { answers.push_back(index); }
  std::vector<int> answers;
};

class ScreenOverlayPresenterTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    overlays.Connect(&answers);
    LoadScene("game", [this] { AddBlackCamera({0, 0}, 5); });
  }
  // Puts a finger down and up on the centre of the named control; returns whether the board
  // saw the touch.
  bool TapOn(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    // EXPECT_NE does not end the function, so the pointer is tested again before use.
    return object && TapAt(object->GetComponent<RectTransform>()->screenRect().center());
  }
  // The board is asked between the two steps, while the finger is still down. The second step lets
  // the release be handled, so a press is complete when this returns.
  bool TapAt(Vector2 p) {
    engine().input().FingerDown(0, p);
    Step();
    bool boardSaw = !engine().input().touches().empty();
    engine().input().FingerUp(0, p);
    Step();
    return boardSaw;
  }
  // Passes over empty slots and objects being destroyed, so a label on its way out does not count
  // as shown. The text must match exactly.
  bool AnyText(const std::string& text) {
    for (auto& object : engine().objects())
      if (object && !object->IsDestroying())
        if (auto* label = object->GetComponent<UIText>(); label && label->text() == text)
          return true;
    return false;
  }
  ScreenOverlayPresenter overlays;
  RecordedAnswers answers;
};

TEST_F(ScreenOverlayPresenterTest, AlertButtonsAnswerWithTheirIndexAndTheBoardSeesNothing) {
  Overlay alert = Overlay::Make(OverlayKind::Alert, "Exchange", "Trade 10 golden fish?");
  alert.buttons = {"YES", "Not yet"};
  overlays.ShowOverlay(alert);
  DrawFrame();
  EXPECT_TRUE(AnyText("Trade 10 golden fish?"));
  EXPECT_EQ(GameObject::Find("OverlayClose"), nullptr) << "an alert is answered, not closed";
  // False means only that the board missed the touch; the button still got it, as the recorded
  // answer 1 shows.
  EXPECT_FALSE(TapOn("OverlayButton1"));
  EXPECT_FALSE(TapAt({5, 5})) << "the backdrop takes touches meant for the game";
  EXPECT_EQ(answers.answers, (std::vector<int>{1}));
  overlays.HideOverlay();
  Step();
  EXPECT_TRUE(TapAt({5, 5})) << "with the overlay gone the board gets touches again";
}

TEST_F(ScreenOverlayPresenterTest, RewardedAdCountsDownOnACircleAndCanBeClosed) {
  Overlay ad = Overlay::Make(OverlayKind::RewardedAd, "Advert");
  ad.secondsLeft = 5;
  overlays.ShowOverlay(ad);
  auto* fill = GameObject::Find("Fill")->GetComponent<UIImage>();
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  EXPECT_TRUE(AnyText("5"));
  // The argument is the time left, not the time passed: 1.2 of 5 seconds fills 0.24 of the circle,
  // and the label rounds up to 2.
  overlays.UpdateCountdown(1.2f);
  EXPECT_NEAR(fill->fillAmount, 0.24f, 1e-5);
  EXPECT_TRUE(AnyText("2"));
  DrawFrame();
  // The circle's centre sits 120 canvas units (60 px) below the screen's centre.
  Vector2 centre{270, 540};
  // The sample lies 30 px right of and 50 px above the centre, about 31 degrees past twelve
  // o'clock. The 0.24 still left covers about 86 degrees, so it is inside; its mirror image at
  // about 329 degrees is not.
  EXPECT_TRUE(ColorNear(Pixel({centre.x + 30, centre.y - 50}), {0.18f, 0.525f, 0.87f, 1}, 0.05f))
      << "the remaining part, from twelve o'clock clockwise";
  EXPECT_FALSE(ColorNear(Pixel({centre.x - 30, centre.y - 50}), {0.18f, 0.525f, 0.87f, 1}, 0.05f))
      << "the part already gone";
  TapOn("OverlayClose");
  EXPECT_EQ(answers.answers, (std::vector<int>{-1}));
}

TEST_F(ScreenOverlayPresenterTest, LeaderboardShowsItsRowsAboveEveryCanvasAndSurvivesSceneLoads) {
  Overlay board = Overlay::Make(OverlayKind::Leaderboard, "Max Distance");
  board.rows = {{"You", "120"}, {"Best", "240"}};
  overlays.ShowOverlay(board);
  // Loaded while the overlay is open, so both its rows and its close button have to outlive the
  // scene change.
  LoadScene("another", [this] { AddBlackCamera({0, 0}, 5); });
  DrawFrame();
  EXPECT_TRUE(AnyText("You"));
  EXPECT_TRUE(AnyText("240"));
  TapOn("OverlayClose");
  EXPECT_EQ(answers.answers, (std::vector<int>{-1}));
}

TEST_F(ScreenOverlayPresenterTest, ToastIsDrawnButLetsTouchesThrough) {
  overlays.ShowToast("Not enough golden fish");
  DrawFrame();
  RectTransform* toast = GameObject::Find("Toast")->GetComponent<RectTransform>();
  // Copied out, because the same spot is sampled again after the toast has been hidden.
  Rect r = toast->screenRect();
  EXPECT_FALSE(ColorNear(Pixel(r.center()), kBackground));
  EXPECT_TRUE(TapAt(r.center()));
  overlays.HideToast();
  DrawFrame();
  EXPECT_TRUE(ColorNear(Pixel(r.center()), kBackground));
}

}  // namespace
}  // namespace floe::testing
