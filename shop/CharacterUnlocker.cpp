#include "shop/CharacterUnlocker.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "progress/GameManager.h"
#include "shop/ScrollRectSnap.h"

namespace floe {

const char* const CharacterUnlocker::kNames[kCharacterCount] = {
    "Dovuzu", "Selkie", "Count Dovuzu", "Yee Haw", "Ponce", "Todd", "Selkie Claus"};

void CharacterUnlocker::Start() {
  rectSnap = gameObject().GetComponent<ScrollRectSnap>();
  for (Cost price : {Cost(Cost::fish, 0), Cost(Cost::fish, 1000), Cost(Cost::specialCurrency, 300),
                     Cost(Cost::fish, 5000), Cost(Cost::gFish, 100), Cost(Cost::fish, 10000),
                     Cost(Cost::gFish, 250)})
    characterCosts.push_back(price);
  if (scrollPanel)
    for (std::size_t i = 0; i < scrollPanel->childCount(); ++i)
      charactersDisplay.push_back(scrollPanel->GetChild(i).GetComponent<UIImage>());
  UpdateCharacters();
  lastSelectedCharacter = -1;  // the first frame sets up the button
}

void CharacterUnlocker::Update() {
  if (!rectSnap) return;
  selectedCharacter = rectSnap->MinImageNum();
  if (GameManager::instance) GameManager::instance->selectedCharacter = selectedCharacter;
  if (Unlocked(selectedCharacter)) GameManager::instance->lastUnlockedCharacter = selectedCharacter;
  if (selectedCharacter == lastSelectedCharacter) return;
  UpdateCharacterSelectUI();
  lastSelectedCharacter = selectedCharacter;
}

bool CharacterUnlocker::Unlocked(int32_t character) const {
  return GameManager::instance && GameManager::instance->GetCharacterUnlockStatus(character);
}

void CharacterUnlocker::UpdateCharacters() {
  for (std::size_t i = 0; i < charactersDisplay.size(); ++i) {
    UIImage* picture = charactersDisplay[i].get();
    const auto& sprites = Unlocked(static_cast<int32_t>(i)) ? unlockedCharacters : lockedCharacters;
    if (picture && i < sprites.size()) picture->sprite = sprites[i];
  }
}

int32_t CharacterUnlocker::Have(const Cost& price) {
  GameManager* store = GameManager::instance;
  if (!store) return 0;
  switch (price.GetCurrency()) {
    case Cost::fish:
      return store->Fish();
    case Cost::gFish:
      return store->GFish();
    case Cost::specialCurrency:
      return store->Candy;
  }
  return 0;
}

// A price with no amount reads as -1; taken as it stands, unlocking would pay the player one
// fish and the label would read "-1/-1". It costs nothing instead.
int32_t CharacterUnlocker::PriceOf(const Cost& price) {
  return std::max(price.GetCost(), 0);
}

void CharacterUnlocker::UpdateCharacterSelectUI() {
  Debug::Log("Selected character " + std::to_string(selectedCharacter));
  bool known = selectedCharacter >= 0 && selectedCharacter < kCharacterCount;
  if (known && characterNameText) characterNameText->SetText(kNames[selectedCharacter]);
  if (Unlocked(selectedCharacter) ||
      static_cast<std::size_t>(selectedCharacter) >= characterCosts.size())
    ShowUnlocked();
  else
    ShowLocked(characterCosts[static_cast<std::size_t>(selectedCharacter)]);
}

void CharacterUnlocker::SetButtonPicture(const std::string& sprite, const std::string& caption) {
  if (auto* picture = button ? button->gameObject().GetComponent<UIImage>() : nullptr)
    picture->sprite = sprite;
  if (buttonCaption) buttonCaption->SetText(caption);
}

void CharacterUnlocker::ShowUnlocked() {
  SetButtonPicture(playButtonSprite, playCaption);
  if (costText) costText->gameObject().SetActive(false);
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([screen = screenManager, self = Ref<CharacterUnlocker>(*this)] {
    if (self && screen) screen->DisplayOptions();
  });
  button->interactable = true;
}

void CharacterUnlocker::ShowLocked(const Cost& price) {
  SetButtonPicture(unlockButtonSprite, unlockCaption);
  if (costText) costText->gameObject().SetActive(true);
  int32_t p = PriceOf(price), have = Have(price);
  if (currencyIcon) {
    switch (price.GetCurrency()) {
      case Cost::fish:
        currencyIcon->sprite = fishIcon;
        break;
      case Cost::gFish:
        currencyIcon->sprite = gFishIcon;
        break;
      case Cost::specialCurrency:
        currencyIcon->sprite = specialCurencyIcon;
        break;
    }
  }
  bool covered = have >= p;
  if (costText) costText->SetText(std::to_string(covered ? p : have) + "/" + std::to_string(p));
  if (!button) return;
  button->interactable = covered;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self = Ref<CharacterUnlocker>(*this)] {
    if (CharacterUnlocker* unlocker = self.get()) unlocker->UnlockMethod();
  });
}

void CharacterUnlocker::UnlockMethod() {
  GameManager* store = GameManager::instance;
  std::size_t index = static_cast<std::size_t>(selectedCharacter);
  // Only a locked character is sold, and only once.
  if (!store || index >= characterCosts.size() || Unlocked(selectedCharacter)) {
    UpdateCharacters();
    UpdateCharacterSelectUI();
    return;
  }
  const Cost& price = characterCosts[index];
  int32_t p = PriceOf(price);
  if (Have(price) < p) {
    UpdateCharacters();
    UpdateCharacterSelectUI();
    return;
  }
  store->UnlockCharacter(selectedCharacter);
  if (p > 0) {
    switch (price.GetCurrency()) {
      case Cost::fish:
        store->RemoveFish(p);
        break;
      case Cost::gFish:
        store->RemoveGFish(p);
        break;
      case Cost::specialCurrency:
        store->RemoveCandy(p);
        break;
    }
  }
  store->SaveProgress();
  if (screenManager) screenManager->UpdateDisplay();
  UpdateCharacters();
  UpdateCharacterSelectUI();
}

}  // namespace floe
