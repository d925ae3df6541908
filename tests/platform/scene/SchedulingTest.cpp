/*
 * Tests the ways work is put off or sent by name: messages, delayed calls and routines, together
 * with the clock they follow. Handler registers its methods by name and logs each call, often with
 * the frame number, so a test can tell exactly when something ran. Steps are 0.02 s unless a test
 * says otherwise, and delays count scaled time, so frames at time scale 0 raise the frame count
 * but bring nothing nearer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

class Handler : public Component {
 public:
  explicit Handler(std::vector<std::string>& log, std::string id) : log_(log), id_(std::move(id)) {
    RegisterMessage("UpdateGrid", &Handler::UpdateGrid);
    RegisterMessage("SaveProgress", &Handler::SaveProgress);
  }
  void UpdateGrid() { log_.push_back(id_ + ":UpdateGrid"); }
  void SaveProgress() {
    log_.push_back(id_ + ":SaveProgress@" + std::to_string(Time::frameCount()));
  }

  Routine Melt() {
    log_.push_back("melt:0");
    co_await WaitForSeconds{0.1f};
    log_.push_back("melt:1@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log_.push_back("melt:2@" + std::to_string(Time::frameCount()));
  }
  Routine Forever() {
    for (;;) {
      // Counted before the wait, so starting the routine already gives one tick.
      ++ticks;
      co_await NextFrame{};
    }
  }
  int ticks = 0;

 private:
  std::vector<std::string>& log_;
  std::string id_;
};

class SchedulingTest : public testing::EngineFixture {
 protected:
  Handler& Make(const std::string& object, const std::string& id) {
    GameObject* o = GameObject::Find(object);
    // Reuses an object of that name, which lets two handlers sit on the same object.
    if (!o) o = &GameObject::Create(object);
    return o->AddComponent<Handler>(log, id);
  }
  std::vector<std::string> log;
};

TEST_F(SchedulingTest, SendMessageReachesEveryHandlerOnTheNamedObjectOnly) {
  LoadScene("Messages", [&] {
    Make("A*", "grid");
    Make("A*", "search");
    Make("Other", "other");
  });
  GameObject::Find("A*")->SendMessage("UpdateGrid");
  EXPECT_EQ(log, (std::vector<std::string>{"grid:UpdateGrid", "search:UpdateGrid"}));
  GameObject::Find("A*")->SendMessage("NoSuchMethod");
  EXPECT_TRUE(Logged("SendMessage NoSuchMethod has no receiver on A*"));
}

TEST_F(SchedulingTest, InvokeWaitsItsDelayOfGameTimeAndStandsStillAtTimeScaleZero) {
  Handler* h = nullptr;
  LoadScene("Invoke", [&] { h = &Make("GameManager", "gm"); });
  h->Invoke("SaveProgress", 1.0f);
  Step(20);  // 0.4 s
  Time::SetTimeScale(0);
  Step(200);  // paused: nothing due
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(h->IsInvoking("SaveProgress"));
  Time::SetTimeScale(1);
  // 20 + 29 steps make 49 x 0.02 = 0.98 s. The next step reaches 1 s in frame 20 + 200 + 29 + 1 =
  // 250, the paused frames being counted too.
  Step(29);  // 0.98 s of game time
  EXPECT_TRUE(log.empty());
  Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"gm:SaveProgress@250"}));
}

TEST_F(SchedulingTest, CancelInvokeDropsOnlyTheNamedCall) {
  Handler* h = nullptr;
  LoadScene("Cancel", [&] { h = &Make("o", "o"); });
  h->Invoke("SaveProgress", 0.1f);
  h->Invoke("UpdateGrid", 0.1f);
  h->CancelInvoke("SaveProgress");
  // Ten steps are 0.2 s, well past both delays, so the cancelled call had its chance to run.
  Step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"o:UpdateGrid"}));
}

TEST_F(SchedulingTest, RoutineRunsToItsFirstWaitThenFollowsGameTime) {
  Handler* h = nullptr;
  LoadScene("Routine", [&] { h = &Make("block", "b"); });
  h->StartCoroutine("Melt", h->Melt());
  EXPECT_EQ(log, (std::vector<std::string>{"melt:0"}));
  Step(2);
  Time::SetTimeScale(0);
  Step(100);
  EXPECT_EQ(log.size(), 1u);
  Time::SetTimeScale(1);
  // Two steps before the pause and three after give 0.1 s, in frame 2 + 100 + 3 = 105. NextFrame
  // then resumes in 106, where the routine ends and its name stops counting as running.
  Step(3);  // 0.1 s of game time in all
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "melt:1@105");
  Step(1);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[2], "melt:2@106");
  EXPECT_FALSE(h->IsRunningCoroutine("Melt"));
}

TEST_F(SchedulingTest, RoutinesStopByNameAndEndWithTheirComponent) {
  Handler* h = nullptr;
  LoadScene("Stop", [&] { h = &Make("badge", "b"); });
  h->StartCoroutine("Forever", h->Forever());
  Step(3);
  // One tick from the start itself and one from each of the three frames.
  EXPECT_EQ(h->ticks, 4);
  h->StopCoroutine("Forever");
  Step(3);
  EXPECT_EQ(h->ticks, 4);
  h->StartCoroutine("Forever", h->Forever());
  GameObject::Destroy(&h->gameObject());
  Step(3);  // destroyed with a routine suspended: no crash, no leak (sanitizers watch)
  EXPECT_EQ(GameObject::Find("badge"), nullptr);
}

TEST_F(SchedulingTest, ScaledFrameTimeFollowsTheTimeScale) {
  LoadScene("Clock", [] {});
  Time::SetTimeScale(0.5f);
  // A real frame of 0.04 s at half speed advances game time by 0.02 s, while the unscaled delta
  // keeps the full length.
  Step(1, 0.04f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.04f);
  EXPECT_FLOAT_EQ(Time::time(), 0.02f);
  Time::SetTimeScale(0);
  Step(1, 0.04f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::time(), 0.02f);
}

}  // namespace
}  // namespace floe
