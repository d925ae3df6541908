#pragma once
#include "platform/scene/Component.h"
#include "run/InGameEvents.h"

namespace floe::testing {

// Counts the searches that reach "A*" by name.
class SearchCounter : public Component {
 public:
  SearchCounter() { RegisterMessage("BreadthFirstSearch", &SearchCounter::Count); }
  void Count() { ++searches; }
  int searches = 0;
};

// Counts the snap announcements on the event bus while it lives.
class SnapCounter {
 public:
  SnapCounter() { InGameEvents::OnIceBlockSnap.Subscribe(*this, &SnapCounter::Snapped); }
  ~SnapCounter() { InGameEvents::OnIceBlockSnap.Unsubscribe(*this, &SnapCounter::Snapped); }
  void Snapped() { ++snaps; }
  int snaps = 0;
};

}  // namespace floe::testing
