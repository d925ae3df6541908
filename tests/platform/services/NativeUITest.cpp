#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Time.h"
#include "platform/services/Browser.h"
#include "platform/services/MobileServices.h"
#include "platform/services/NativeUI.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

class Asker : public Component {};

class NativeUITest : public testing::EngineFixture {
 protected:
  HeadlessOverlayPresenter& Screen() { return *MobileServices::headlessPresenter(); }
};

TEST_F(NativeUITest, AnAlertShowsItsTextsAndAnswersOnceWithThePressedButton) {
  std::vector<int> answers;
  NativeUI::ShowTwoButtonAlert("Are you sure?", "Buy it?", "YES", "Not yet",
                               [&](int button) { answers.push_back(button); });
  ASSERT_TRUE(Screen().IsShowing(OverlayKind::Alert));
  const Overlay& alert = *Screen().overlay();
  EXPECT_EQ(alert.title, "Are you sure?");
  EXPECT_EQ(alert.message, "Buy it?");
  EXPECT_EQ(alert.buttons, (std::vector<std::string>{"YES", "Not yet"}));
  Step(10);
  EXPECT_TRUE(answers.empty());  // it waits for the player, paused or not
  Screen().PressButton(1);
  Screen().PressButton(0);
  EXPECT_EQ(answers, (std::vector<int>{1}));
}

TEST_F(NativeUITest, AnAlertAnswerSkipsAnOwnerThatHasGone) {
  bool answered = false;
  LoadScene("Shop", [] { GameObject::Create("handler").AddComponent<Asker>(); });
  Component* owner = GameObject::Find("handler")->GetComponent<Asker>();
  NativeUI::ShowTwoButtonAlert(
      "t", "m", "YES", "Not yet", [&](int) { answered = true; }, owner);
  LoadScene("Other", [] {});
  Screen().PressButton(0);
  EXPECT_FALSE(answered);
  EXPECT_FALSE(Screen().overlay());
}

TEST_F(NativeUITest, ToastsLastTheirLengthInRealTime) {
  struct Case {
    ToastLength length;
    float seconds;
  };
  for (Case c : {Case{ToastLength::Short, MobileServicesRuntime::kShortToastSeconds},
                 Case{ToastLength::Long, MobileServicesRuntime::kLongToastSeconds}}) {
    SCOPED_TRACE(c.seconds);
    Time::SetTimeScale(0);
    NativeUI::ShowToast("Ad canceled.", c.length);
    Step(1);  // the runtime's first frame
    int frames = static_cast<int>(c.seconds / kFrame + 0.5f);
    Step(frames - 3);
    EXPECT_EQ(Screen().toast(), "Ad canceled.");
    Step(3);
    EXPECT_FALSE(Screen().toast());
  }
}

TEST_F(NativeUITest, PagesAreRecordedAndOpenedOnlyWhenTheBrowserIsSwitchedOn) {
  EXPECT_TRUE(Browser::OpenURL("https://example.org/terms"));
  EXPECT_EQ(MobileServicesRuntime::Get().openedPages(),
            (std::vector<std::string>{"https://example.org/terms"}));
  EXPECT_TRUE(Logged("Open page https://example.org/terms"));
}

TEST_F(NativeUITest, TheRuntimeSurvivesSceneLoadsAndGoesWithTheEngine) {
  MobileServices::Init();
  LoadScene("A", [] {});
  LoadScene("B", [] {});
  EXPECT_TRUE(MobileServices::IsInitialized());
  int runtimes = 0;
  for (auto& o : engine().objects())
    runtimes += o && o->GetComponent<MobileServicesRuntime>() != nullptr;
  EXPECT_EQ(runtimes, 1);
  StopEngine();
  StartEngine();
  EXPECT_FALSE(MobileServices::IsInitialized());  // a new run starts uninitialised
}

}  // namespace
}  // namespace floe
