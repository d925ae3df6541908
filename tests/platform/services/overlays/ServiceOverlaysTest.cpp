/*
 * Checks how ServiceOverlays queues overlays, passes on their answers and times toasts, with a
 * headless presenter in place of a screen. A press on the presenter goes back to ServiceOverlays,
 * which calls the ending given to Open and shows the next overlay waiting. Endings receive the
 * button index, or -1 for a close. Toasts run beside the queue and expire through Tick.
 */
#include "platform/services/overlays/ServiceOverlays.h"

#include <gtest/gtest.h>

#include "platform/services/overlays/HeadlessOverlayPresenter.h"

namespace floe {
namespace {

class ServiceOverlaysTest : public ::testing::Test {
 protected:
  ServiceOverlaysTest() {
    auto presenter = std::make_unique<HeadlessOverlayPresenter>();
    // Taken before the move, which hands the presenter over to the overlays object; the tests keep
    // using it through this plain pointer.
    screen = presenter.get();
    overlays.SetPresenter(std::move(presenter));
  }
  // Has two buttons, so 0 and 1 are the valid answers.
  Overlay Alert(const std::string& title) {
    Overlay alert = Overlay::Make(OverlayKind::Alert, title, "Sure?");
    alert.buttons = {"YES", "Not yet"};
    return alert;
  }
  ServiceOverlays overlays;
  HeadlessOverlayPresenter* screen = nullptr;
  std::vector<std::string> endings;
  // Makes an ending that notes "name:answer". The name is captured by value because the ending
  // runs long after this call has returned.
  ServiceOverlays::Ending Record(const std::string& name) {
    return [this, name](int ending) { endings.push_back(name + ":" + std::to_string(ending)); };
  }
};

TEST_F(ServiceOverlaysTest, OneOverlayAtATimeTheOthersInTheOrderAsked) {
  overlays.Open(Alert("first"), Record("first"));
  overlays.Open(Overlay::Make(OverlayKind::Leaderboard, "board"), Record("board"));
  overlays.Open(Alert("third"), Record("third"));
  ASSERT_TRUE(screen->overlay());
  EXPECT_EQ(screen->overlay()->title, "first");
  // The press alone brings up the next overlay; no Tick is needed in between.
  screen->PressButton(1);
  EXPECT_EQ(screen->overlay()->title, "board");
  screen->PressClose();
  EXPECT_EQ(screen->overlay()->title, "third");
  screen->PressButton(0);
  EXPECT_FALSE(screen->overlay());
  EXPECT_EQ(endings, (std::vector<std::string>{"first:1", "board:-1", "third:0"}));
}

TEST_F(ServiceOverlaysTest, AnAlertIsAnsweredOnlyByOneOfItsButtons) {
  overlays.Open(Alert("a"), Record("a"));
  // Three answers that must be ignored: a close, the index just past the two buttons, and -1,
  // which would otherwise read as a close.
  screen->PressClose();
  screen->PressButton(2);
  screen->PressButton(-1);
  EXPECT_TRUE(endings.empty());
  EXPECT_TRUE(screen->IsShowing(OverlayKind::Alert));
  screen->PressButton(0);
  screen->PressButton(0);  // nothing open any more
  EXPECT_EQ(endings, (std::vector<std::string>{"a:0"}));
}

TEST_F(ServiceOverlaysTest, AnOverlayAskedForFromAnEndingQueuesBehindThoseWaiting) {
  // The follow-up is requested while the first alert is ending, when "second" is already waiting,
  // so it comes up last. A null ending is accepted.
  overlays.Open(Alert("first"), [this](int) { overlays.Open(Alert("follow-up"), nullptr); });
  overlays.Open(Alert("second"), nullptr);
  screen->PressButton(0);
  EXPECT_EQ(screen->overlay()->title, "second");
  screen->PressButton(0);
  EXPECT_EQ(screen->overlay()->title, "follow-up");
}

TEST_F(ServiceOverlaysTest, OnlyAlertsHaveNoCloseButtonAndThePresenterIsToldWhich) {
  struct Case {
    OverlayKind kind;
    bool closable;
  };
  const Case cases[] = {{OverlayKind::RewardedAd, true},
                        {OverlayKind::Interstitial, true},
                        {OverlayKind::Leaderboard, true},
                        {OverlayKind::Achievements, true},
                        {OverlayKind::Alert, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // An alert needs buttons here, since nothing else can end it.
    Overlay overlay = c.kind == OverlayKind::Alert ? Alert("a") : Overlay::Make(c.kind, "t");
    endings.clear();
    overlays.Open(overlay, Record("o"));
    ASSERT_TRUE(screen->overlay());
    EXPECT_EQ(screen->overlay()->HasCloseButton(), c.closable);
    screen->PressClose();
    EXPECT_EQ(endings.size(), c.closable ? 1u : 0u);
    // Ends the alert that ignored the close, so that no case leaves an overlay open.
    if (!c.closable) screen->PressButton(0);
    EXPECT_FALSE(screen->overlay());
  }
}

TEST_F(ServiceOverlaysTest, ANewPresenterTakesOverTheOpenOverlayAndTheToast) {
  overlays.Open(Alert("open"), Record("open"));
  overlays.ShowToast("Ad canceled.", 2.0f);
  auto next = std::make_unique<HeadlessOverlayPresenter>();
  HeadlessOverlayPresenter* nextScreen = next.get();
  // From here on only nextScreen is used, since the fixture's pointer refers to the presenter
  // being replaced.
  overlays.SetPresenter(std::move(next));
  ASSERT_TRUE(nextScreen->overlay());
  EXPECT_EQ(nextScreen->overlay()->title, "open");
  EXPECT_EQ(nextScreen->toast(), "Ad canceled.");
  // An answer given on the new presenter still reaches the ending passed to Open before the
  // change.
  nextScreen->PressButton(1);
  EXPECT_EQ(endings, (std::vector<std::string>{"open:1"}));
}

TEST_F(ServiceOverlaysTest, AToastGoesAfterItsTimeAndANewOneReplacesIt) {
  overlays.ShowToast("one", 2.0f);
  overlays.Tick(1.5f);
  EXPECT_EQ(screen->toast(), "one");
  overlays.ShowToast("two", 2.0f);  // the timer starts again
  // Three seconds have passed since "one" appeared, so a timer that had not restarted would have
  // run out. "two" has 0.5 s left, which the next 0.6 s uses up.
  overlays.Tick(1.5f);
  EXPECT_EQ(screen->toast(), "two");
  overlays.Tick(0.6f);
  EXPECT_FALSE(screen->toast());
  EXPECT_FALSE(overlays.IsToastShowing());
  EXPECT_EQ(screen->shownToasts(), (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace floe
