#include "platform/core/HandlerList.h"

#include <gtest/gtest.h>

#include <string>

namespace floe::testing {
namespace {

// The first handler removes the second during a raise, then adds a third: the rule decides
// whether the second still hears that raise; the third never does.
template <RemovedDuringRaise rule>
std::string CallsWhenTheFirstRemovesTheSecond() {
  HandlerList<rule> list;
  std::string calls;
  int second = 0;
  list.Add(nullptr, [&] {
    calls += "1";
    list.Remove(&second);
    list.Add(nullptr, [&] { calls += "3"; });
  });
  list.Add(&second, [&] { calls += "2"; });
  list.Raise();
  calls += "|";
  list.Raise();
  return calls;
}

TEST(HandlerListTest, TheRuleSaysWhetherAHandlerRemovedDuringARaiseIsStillCalled) {
  EXPECT_EQ(CallsWhenTheFirstRemovesTheSecond<RemovedDuringRaise::StillCalled>(), "12|13");
  EXPECT_EQ(CallsWhenTheFirstRemovesTheSecond<RemovedDuringRaise::NotCalled>(), "1|13");
}

TEST(HandlerListTest, RemovingAnOwnerTakesAllItsHandlersAndNoOther) {
  HandlerList<RemovedDuringRaise::NotCalled, int> list;
  int a = 0, b = 0, sum = 0;
  list.Add(&a, [&](int v) { sum += v; });
  list.Add(&b, [&](int v) { sum += 10 * v; });
  list.Add(&a, [&](int v) { sum += 100 * v; });
  list.Remove(&a);
  list.Raise(2);
  EXPECT_EQ(sum, 20);
  EXPECT_FALSE(list.Has(&a));
  EXPECT_TRUE(list.Has(&b));
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace floe::testing
