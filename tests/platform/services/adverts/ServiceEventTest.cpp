#include "platform/services/adverts/ServiceEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace floe {
namespace {

using Event = ServiceEvent<const std::string&, const std::string&>;

struct Listener {
  std::string name;
  std::vector<std::string>* heard;
  void Hear(Event& event) {
    event.Subscribe(this, [this](const std::string& network, const std::string& placement) {
      heard->push_back(name + ":" + network + "/" + placement);
    });
  }
};

TEST(ServiceEventTest, EveryCurrentSubscriberHearsEachRaiseInSubscriptionOrder) {
  Event event;
  std::vector<std::string> heard;
  Listener a{"a", &heard}, b{"b", &heard};
  a.Hear(event);
  b.Hear(event);
  event.Raise("Local", "Default");
  EXPECT_EQ(heard, (std::vector<std::string>{"a:Local/Default", "b:Local/Default"}));
  event.Unsubscribe(&a);
  event.Raise("Local", "Other");
  EXPECT_EQ(heard.back(), "b:Local/Other");
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_FALSE(event.IsSubscribed(&a));
  EXPECT_EQ(event.subscriberCount(), 1u);
}

TEST(ServiceEventTest, HandlersMayUnsubscribeThemselvesAndOthersDuringDelivery) {
  Event event;
  std::vector<std::string> heard;
  int first = 0, second = 0, third = 0;
  event.Subscribe(&first, [&](auto&, auto&) {
    heard.push_back("first");
    event.Unsubscribe(&first);   // itself
    event.Unsubscribe(&second);  // one that has not heard it yet
  });
  event.Subscribe(&second, [&](auto&, auto&) { heard.push_back("second"); });
  event.Subscribe(&third, [&](auto&, auto&) { heard.push_back("third"); });
  event.Raise("n", "p");
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
  event.Raise("n", "p");
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "third"}));
  EXPECT_EQ(event.subscriberCount(), 1u);
}

TEST(ServiceEventTest, AHandlerAddedDuringDeliveryFirstHearsTheNextRaise) {
  Event event;
  int added = 0, host = 0, late = 0;
  event.Subscribe(&host, [&](auto&, auto&) {
    // Many subscriptions at once move the list while it is being walked.
    for (int i = 0; i < 50; ++i) event.Subscribe(&late, [&](auto&, auto&) { ++added; });
    event.Unsubscribe(&host);
  });
  event.Raise("n", "p");
  EXPECT_EQ(added, 0);
  event.Raise("n", "p");
  EXPECT_EQ(added, 50);
}

TEST(ServiceEventTest, ARaiseFromInsideAHandlerReachesTheOthersOnce) {
  Event event;
  int outer = 0, inner = 0, depth = 0;
  event.Subscribe(&outer, [&](auto&, auto&) {
    if (depth++ == 0) event.Raise("n", "again");
  });
  event.Subscribe(&inner, [&](auto&, auto&) {
    ++inner;
    event.Unsubscribe(&inner);  // goes while the outer delivery still walks the list
  });
  event.Raise("n", "p");
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(event.subscriberCount(), 1u);
}

}  // namespace
}  // namespace floe
