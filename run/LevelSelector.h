#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"

namespace floe {

class InGame;

// The endless track on the object "InGame": chunks of equal height picked at random (never the
// same template twice in a row), the current one and the next always in place, the one just
// left kept until the character is 5 units into the new one.
class LevelSelector : public Component {
 public:
  // Where the lower-left corner of the first chunk goes: the board's first column, the
  // character's starting row. Each next chunk stands levelLength above the one before.
  static constexpr Vector2 kFirstChunkAt{1, 0};

  std::vector<ObjectTemplate> levels;  // the chunk templates; two or more
  int currentLevel = -1;
  int levelLength = 40;
  Vector2 oldPosition, currentPosition, nextPosition;
  int endOfCurrentLevel = 0;
  bool endOfLevelReached = false;
  bool canDestroyLevel = false;
  Ref<GameObject> oldLevel, thisLevel, nextLevel;

  GameObject* ThisLevel() const { return thisLevel.get(); }
  void SetThisLevel(GameObject* level) { thisLevel = level; }

  // Sets the track up; with fewer than two templates it logs why and places nothing, since the
  // no-repeat draw could never finish.
  void Awake() override;
  void Start() override;
  void Update() override;

  // A template index from 0 to maxLevel that differs from the last one picked. Reseeds the
  // shared generator from the clock's milliseconds first.
  int SelectLevel(int maxLevel);

 private:
  GameObject* Place(Vector2 at);
  void Advance();
  void DestroyOldLevelWhenFarEnough(float y);

  InGame* game = nullptr;  // beside it on "InGame"
  bool ready_ = false;
};

}  // namespace floe
