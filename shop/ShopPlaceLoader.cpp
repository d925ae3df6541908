#include "shop/ShopPlaceLoader.h"

#include "shop/ShopUI.h"

namespace floe {

void ShopPlaceLoader::SetTabAndScrollingOnStart() {
  if (openingTab == powerupsTab) {
    if (shopUI) shopUI->PowerupsTab();
    ShowOnly(powerupsTabPanel.get());
    if (powerupsPlace == bomb) ScrollTo(powerupsGrid.get(), bombYValue);
    if (powerupsPlace == teleport) ScrollTo(powerupsGrid.get(), teleportYValue);
  } else if (openingTab == fishTab) {
    if (shopUI) shopUI->FishTab();
    ShowOnly(fishTabPanel.get());
    if (fishPlace == fish) ScrollTo(fishGrid.get(), fishYValue);
  }
  openingTab = upgradesTab;
  powerupsPlace = extraBlock;
  fishPlace = goldenFish;
}

void ShopPlaceLoader::ShowOnly(GameObject* panel) {
  for (GameObject* each : {upgradesTabPanel.get(), powerupsTabPanel.get(), fishTabPanel.get()})
    if (each) each->SetActive(each == panel);
}

void ShopPlaceLoader::ScrollTo(RectTransform* content, int32_t y) {
  if (content) content->anchoredPosition = {content->anchoredPosition.x, static_cast<float>(y)};
}

}  // namespace floe
