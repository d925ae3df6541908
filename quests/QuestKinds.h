#pragma once
// The registry of quest kinds: six tasks, each easy, medium and hard. The rotation creates a
// quest from a kind's name alone, and the player file stores that name and nothing more.

#include <string>
#include <string_view>
#include <vector>

#include "quests/QuestKind.h"

namespace floe {

class QuestKinds {
 public:
  // Every kind, tasks in turn, easy before medium before hard.
  static const std::vector<QuestKind>& All();
  // The kind of that exact name, or null.
  static const QuestKind* Find(std::string_view name);
  // The names of every kind, in the order of All.
  static std::vector<std::string> Names();
};

}  // namespace floe
