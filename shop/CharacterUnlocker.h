#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "shop/Cost.h"
#include "shop/ICarouselScreen.h"

namespace floe {

class ScrollRectSnap;

// The character carousel's choice: it follows the centred picture, keeps it as the selected
// character, shows each character's picture as unlocked or locked, names it, and makes the
// button either play (unlocked) or unlock it for its price (locked), with the player's progress
// toward the price. Pictures, labels and the button are the scene's (owned by the engine,
// living as long as the main screen).
class CharacterUnlocker : public Component {
 public:
  static constexpr int32_t kCharacterCount = 7;
  static const char* const kNames[kCharacterCount];

  Ref<GameObject> scrollPanel;  // its children, in order, are the character pictures
  std::vector<Ref<UIImage>> charactersDisplay;
  std::vector<std::string> unlockedCharacters;
  std::vector<std::string> lockedCharacters;
  std::vector<Cost> characterCosts;
  Ref<Button> button;
  Ref<UIText> costText;  // shown only for a locked character
  TextLabel* characterNameText = nullptr;
  Ref<UIImage> currencyIcon;
  std::string fishIcon, gFishIcon, specialCurencyIcon;
  std::string playButtonSprite, unlockButtonSprite;
  // The button's caption, when it has one: it reads as the button's picture does.
  TextLabel* buttonCaption = nullptr;
  std::string playCaption = "PLAY", unlockCaption = "UNLOCK";
  // Not owned: the main screen's manager, in the same scene as this component.
  ICarouselScreen* screenManager = nullptr;

  void Start() override;
  void Update() override;

  // The button's handler while a locked character is selected.
  void UnlockMethod();
  int32_t SelectedCharacter() const { return selectedCharacter; }

 private:
  void UpdateCharacters();
  void UpdateCharacterSelectUI();
  void ShowUnlocked();
  void ShowLocked(const Cost& price);
  // The player's amount of the price's currency.
  static int32_t Have(const Cost& price);
  // What the price asks for; a free price asks for nothing.
  static int32_t PriceOf(const Cost& price);
  bool Unlocked(int32_t character) const;
  void SetButtonPicture(const std::string& sprite, const std::string& caption);

  ScrollRectSnap* rectSnap = nullptr;  // not owned: a component of this same object
  int32_t lastSelectedCharacter = -1;
  int32_t selectedCharacter = 0;
};

}  // namespace floe
