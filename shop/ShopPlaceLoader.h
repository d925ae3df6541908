#pragma once
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace floe {

class ShopUI;

// Opens the shop on the tab and scroll position another screen asked for: that screen sets
// the three class-wide fields just before it loads "Shop"; the shop applies them before its
// first frame and resets them, so a request holds for one opening only.
class ShopPlaceLoader : public Component {
 public:
  enum TAB { upgradesTab = 0, powerupsTab = 1, fishTab = 2 };
  enum PowerupsPlace { extraBlock = 0, bomb = 1, teleport = 2 };
  enum FishPlace { goldenFish = 0, fish = 1 };

  static inline TAB openingTab = upgradesTab;
  static inline PowerupsPlace powerupsPlace = extraBlock;
  static inline FishPlace fishPlace = goldenFish;

  // Set in the scene: the scroll positions of the bomb and teleport rows in the powerups list
  // and of the fish row in the fish list, the shop's labels, the three tab panels and the
  // scrolled content of the two lists.
  int32_t bombYValue = 0;
  int32_t teleportYValue = 0;
  int32_t fishYValue = 0;
  Ref<ShopUI> shopUI;
  Ref<GameObject> upgradesTabPanel;
  Ref<GameObject> powerupsTabPanel;
  Ref<GameObject> fishTabPanel;
  Ref<RectTransform> powerupsGrid;
  Ref<RectTransform> fishGrid;

  void Start() override { SetTabAndScrollingOnStart(); }

 private:
  void SetTabAndScrollingOnStart();
  void ShowOnly(GameObject* panel);
  static void ScrollTo(RectTransform* content, int32_t y);
};

}  // namespace floe
