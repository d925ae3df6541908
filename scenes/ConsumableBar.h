#pragma once
#include "platform/scene/GameObject.h"

namespace floe {

class ExtraBlock;
class Bomb;
class Teleport;

// The run screen's three consumable buttons along the bottom edge: extra block, bomb and
// teleport, each with its icon and its stock ("x3"). Press one and drag onto the board.
namespace ConsumableBar {

struct Built {
  GameObject* bar = nullptr;
  ExtraBlock* extraBlock = nullptr;
  Bomb* bomb = nullptr;
  Teleport* teleport = nullptr;
};

Built Create(GameObject& canvas);

}  // namespace ConsumableBar
}  // namespace floe
