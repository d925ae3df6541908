#include "run/InGameEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pickups/ICollectible.h"
#include "pickups/IPowerup.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

struct Pickup : ICollectible, IPowerup {
  explicit Pickup(int id) : id(id) {}
  int ID() const override { return id; }
  void Collect() override {}
  void ActivatePowerup() override {}
  int id;
};

// Records what reaches it; takes itself off every list it is on when it goes.
struct Listener {
  ~Listener() {
    for (int i = 0; i < subscriptions; ++i) {
      InGameEvents::OnIceBlockSnap.Unsubscribe(*this, &Listener::Snapped);
    }
    while (collectSubscriptions-- > 0)
      InGameEvents::OnItemCollected.Unsubscribe(*this, &Listener::Collected);
    while (powerupSubscriptions-- > 0)
      InGameEvents::OnPowerupCollected.Unsubscribe(*this, &Listener::PowerupCollected);
  }
  void Snapped() {
    ++snaps;
    if (onSnap) onSnap();
  }
  void Other() { ++others; }
  void Collected(ICollectible& c) { collected.push_back(c.ID()); }
  void PowerupCollected(IPowerup& p) { powerups.push_back(p.ID()); }
  void Subscribe() {
    InGameEvents::OnIceBlockSnap.Subscribe(*this, &Listener::Snapped);
    ++subscriptions;
  }
  int snaps = 0, others = 0, subscriptions = 0, collectSubscriptions = 0, powerupSubscriptions = 0;
  std::vector<int> collected, powerups;
  std::function<void()> onSnap;
};

class InGameEventsTest : public ::testing::Test {
 protected:
  // The lists are class-wide and outlive every test: each test must leave them as it found them.
  void SetUp() override { before_ = InGameEvents::OnIceBlockSnap.HandlerCount(); }
  void TearDown() override { EXPECT_EQ(InGameEvents::OnIceBlockSnap.HandlerCount(), before_); }
  std::size_t before_ = 0;
};

TEST_F(InGameEventsTest, AHandlerSubscribedTwiceIsCalledTwiceUntilOneUnsubscribe) {
  Listener a;
  a.Subscribe();
  a.Subscribe();
  InGameEvents::IceBlockSnapped();
  EXPECT_EQ(a.snaps, 2);
  InGameEvents::OnIceBlockSnap.Unsubscribe(a, &Listener::Snapped);
  --a.subscriptions;
  InGameEvents::IceBlockSnapped();
  EXPECT_EQ(a.snaps, 3);
}

TEST_F(InGameEventsTest, UnsubscribingWhatWasNeverSubscribedChangesNothing) {
  Listener a, b;
  a.Subscribe();
  InGameEvents::OnIceBlockSnap.Unsubscribe(b, &Listener::Snapped);  // another target
  InGameEvents::OnIceBlockSnap.Unsubscribe(a, &Listener::Other);    // another method
  InGameEvents::IceBlockSnapped();
  EXPECT_EQ(a.snaps, 1);
  EXPECT_EQ(InGameEvents::OnIceBlockSnap.HandlerCount(), before_ + 1);
}

TEST_F(InGameEventsTest, HandlersAreCalledInSubscriptionOrder) {
  std::vector<char> order;
  Listener a, b;
  a.onSnap = [&] { order.push_back('a'); };
  b.onSnap = [&] { order.push_back('b'); };
  b.Subscribe();
  a.Subscribe();
  b.Subscribe();
  InGameEvents::IceBlockSnapped();
  EXPECT_EQ(order, (std::vector<char>{'b', 'a', 'b'}));
}

TEST_F(InGameEventsTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  Listener late, leaving, changer;
  changer.onSnap = [&] {
    if (late.subscriptions == 0) late.Subscribe();
    if (leaving.subscriptions == 1) {
      InGameEvents::OnIceBlockSnap.Unsubscribe(leaving, &Listener::Snapped);
      leaving.subscriptions = 0;
    }
  };
  changer.Subscribe();
  leaving.Subscribe();
  // The raise calls the list it read at its start: `leaving` is still called after `changer`
  // took it off, and `late`, subscribed meanwhile, is not.
  InGameEvents::IceBlockSnapped();
  EXPECT_EQ(late.snaps, 0);
  EXPECT_EQ(leaving.snaps, 1);
  InGameEvents::IceBlockSnapped();
  EXPECT_EQ(late.snaps, 1);
  EXPECT_EQ(leaving.snaps, 1);
}

TEST_F(InGameEventsTest, ASharedTargetStaysAliveWhileSubscribed) {
  struct Goal {
    void Snapped() { ++count; }
    int count = 0;
  };
  auto goal = std::make_shared<Goal>();
  std::weak_ptr<Goal> watch = goal;
  InGameEvents::OnIceBlockSnap.Subscribe(goal, &Goal::Snapped);
  Goal* raw = goal.get();
  goal.reset();
  ASSERT_FALSE(watch.expired());
  InGameEvents::IceBlockSnapped();
  EXPECT_EQ(raw->count, 1);
  InGameEvents::OnIceBlockSnap.Unsubscribe(*raw, &Goal::Snapped);
  EXPECT_TRUE(watch.expired());
}

TEST_F(InGameEventsTest, TheSameIdOnTwoEventsReachesOnlyThatEventsListeners) {
  Listener l;
  InGameEvents::OnItemCollected.Subscribe(l, &Listener::Collected);
  ++l.collectSubscriptions;
  InGameEvents::OnPowerupCollected.Subscribe(l, &Listener::PowerupCollected);
  ++l.powerupSubscriptions;
  Pickup star(11), doubler(11), fish(0);
  InGameEvents::ItemCollected(star);
  InGameEvents::ItemCollected(fish);
  InGameEvents::PowerupCollected(doubler);
  EXPECT_EQ(l.collected, (std::vector<int>{11, 0}));
  EXPECT_EQ(l.powerups, (std::vector<int>{11}));
}

// A screen component: subscribes before its first frame and unsubscribes when destroyed.
class SnapLabel : public Component {
 public:
  static inline int shown = 0;
  void Start() override { InGameEvents::OnIceBlockSnap.Subscribe(*this, &SnapLabel::Snapped); }
  void OnDestroy() override {
    InGameEvents::OnIceBlockSnap.Unsubscribe(*this, &SnapLabel::Snapped);
  }
  void Snapped() { ++shown; }
};

class InGameEventsSceneTest : public EngineFixture {};

TEST_F(InGameEventsSceneTest, AfterASceneLoadOnlyTheListenersThatNeverLeftAreCalled) {
  struct Goal {
    void Snapped() { ++count; }
    int count = 0;
  };
  std::size_t before = InGameEvents::OnIceBlockSnap.HandlerCount();
  auto goal = std::make_shared<Goal>();
  InGameEvents::OnIceBlockSnap.Subscribe(goal, &Goal::Snapped);
  SnapLabel::shown = 0;
  LoadScene("Run", [] { GameObject::Create("UIManager").AddComponent<SnapLabel>(); });
  Step();
  InGameEvents::IceBlockSnapped();
  EXPECT_EQ(SnapLabel::shown, 1);
  EXPECT_EQ(goal->count, 1);
  LoadScene("Menu", [] { GameObject::Create("SceneManager"); });
  Step();
  InGameEvents::IceBlockSnapped();
  EXPECT_EQ(SnapLabel::shown, 1);  // its screen is gone and took itself off the list
  EXPECT_EQ(goal->count, 2);
  InGameEvents::OnIceBlockSnap.Unsubscribe(*goal, &Goal::Snapped);
  EXPECT_EQ(InGameEvents::OnIceBlockSnap.HandlerCount(), before);
}

TEST(EventTest, ARaiseOfAnEmptyListCallsNothingAndLeavesItEmpty) {
  struct Doubler {
    void Double(int& value) { value *= 2; }
  } doubler;
  Event<void(int&)> event;
  int value = 3;
  event.Raise(value);
  EXPECT_EQ(value, 3);
  event.Subscribe(doubler, &Doubler::Double);
  event.Raise(value);
  EXPECT_EQ(value, 6);
  event.Unsubscribe(doubler, &Doubler::Double);  // empty again
  event.Raise(value);
  EXPECT_EQ(value, 6);
  EXPECT_EQ(event.HandlerCount(), 0u);
}

}  // namespace
}  // namespace floe::testing
