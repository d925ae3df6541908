#include "scenes/CharacterCarousel.h"

#include "character/WalkCycle.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/RectTransform.h"
#include "progress/GameManager.h"
#include "scenes/FollowRect.h"
#include "scenes/MenuWidgets.h"
#include "shop/CharacterUnlocker.h"
#include "shop/ScrollRectSnap.h"

namespace floe {
namespace {
using namespace MenuWidgets;

constexpr float kRowY = -10;  // the pictures' centre, from the canvas centre
constexpr float kPictureSize = 340;
constexpr float kFloeBelow = -160;  // the floe's centre under the character's

const char* const kLooks[CharacterUnlocker::kCharacterCount] = {
    "penguin", "seal", "vampire_penguin", "yeti", "polar_bear", "arctic_fox", "winter_seal"};

// A floe under each character, in a row of its own below the carousel (the carousel's row holds
// only the characters), each following its character as the row is dragged and wraps.
void AddFloes(GameObject& floes, const ScrollRectSnap& snap, RectTransform& panel) {
  for (std::size_t i = 0; i < snap.images.size(); ++i) {
    UIImage& floe = AddPicture(floes, "Floe" + std::to_string(i), "floe_stage.svg", Anchor::Center,
                               {0, kFloeBelow}, {560, 225});
    auto& follow = floe.gameObject().AddComponent<FollowRect>();
    follow.target = snap.images[i]->gameObject().GetComponent<RectTransform>();
    follow.targetRow = panel;
    follow.offset = {0, kFloeBelow};
    follow.LateUpdate();
  }
}

// The row of pictures inside a drag surface as wide as the screen.
GameObject& AddRow(GameObject& canvas, ScrollRectSnap*& snap, RectTransform*& panel) {
  GameObject& carousel = AddRect(canvas, "Carousel", Anchor::Center, {0, kRowY}, {1080, 420});
  carousel.AddComponent<UIImage>("", Color{0, 0, 0, 0});  // the whole strip takes the drag
  auto& drag = carousel.AddComponent<DragArea>();
  GameObject& row = AddRect(carousel, "CarouselPanel", Anchor::Center, {0, 0}, {1080, 420});
  panel = row.GetComponent<RectTransform>();
  drag.content = *panel;
  snap = &carousel.AddComponent<ScrollRectSnap>();
  snap->panel = *panel;
  for (int i = 0; i < CharacterUnlocker::kCharacterCount; ++i) {
    UIImage& picture = AddPicture(
        row, "Character" + std::to_string(i), WalkCycle::Named(kLooks[i]).idle, Anchor::Center,
        {static_cast<float>(i) * CharacterCarousel::kSpacing, 0}, {kPictureSize, kPictureSize});
    snap->images.push_back(picture);
  }
  snap->center = *AddRect(carousel, "CarouselCenter", Anchor::Center, {0, 0}, {8, 8})
                      .GetComponent<RectTransform>();
  drag.onBeginDrag.AddListener([ref = Ref<ScrollRectSnap>(*snap)] {
    if (ref) ref->StartDrag();
  });
  drag.onEndDrag.AddListener([ref = Ref<ScrollRectSnap>(*snap)] {
    if (ref) ref->EndDrag();
  });
  return carousel;
}

void AddArrows(GameObject& canvas, ScrollRectSnap& snap) {
  Ref<ScrollRectSnap> ref = snap;
  AddGlyphButton(canvas, "PreviousCharacter", "icon_chevron_left.svg", Colors::kSea, Anchor::Center,
                 {-440, kRowY}, 140, [ref] {
                   if (ref) ref->PreviousCharacter();
                 });
  AddGlyphButton(canvas, "NextCharacter", "icon_chevron_right.svg", Colors::kSea, Anchor::Center,
                 {440, kRowY}, 140, [ref] {
                   if (ref) ref->NextCharacter();
                 });
}

// The locked character's price as progress toward it, with the currency's icon.
void AddPrice(GameObject& canvas, CharacterUnlocker& unlocker) {
  GameObject& pill = AddRect(canvas, "CostText", Anchor::Center, {0, -330}, {520, 96});
  pill.AddComponent<UIImage>("pill.svg").raycastTarget = false;
  UIText& text = pill.AddComponent<UIText>("", 54.0f, Colors::kIceWhite);
  text.bold = true;
  text.shadowColor = Colors::kShadow;
  unlocker.costText = text;
  unlocker.currencyIcon =
      AddPicture(pill, "CurrencyIcon", "icon_fish.svg", Anchor::Left, {50, 0}, {104, 104});
  pill.SetActive(false);
}
}  // namespace

void CharacterCarousel::Build(GameObject& canvas, Button& playButton, ICarouselScreen& screen) {
  GameObject& floes = AddRect(canvas, "CharacterFloes", Anchor::Center, {0, kRowY}, {1080, 420});
  GameObject& name = AddRect(canvas, "CharacterName", Anchor::Center, {0, 205}, {440, 96});
  name.AddComponent<UIImage>("pill.svg").raycastTarget = false;
  UIText& nameText = AddLabel(name, "CharacterNameText", CharacterUnlocker::kNames[0],
                              Anchor::Center, {0, 2}, {400, 70}, 50, Colors::kIceWhite, true);

  ScrollRectSnap* snap = nullptr;
  RectTransform* panel = nullptr;
  GameObject& carousel = AddRow(canvas, snap, panel);
  AddFloes(floes, *snap, *panel);
  // Opens on the character chosen last in this session.
  int32_t selected = GameManager::instance ? GameManager::instance->selectedCharacter : 0;
  if (selected >= 0 && selected < CharacterUnlocker::kCharacterCount)
    panel->anchoredPosition.x = -static_cast<float>(selected) * kSpacing;
  for (std::size_t i = 0; i < floes.childCount(); ++i)
    if (auto* follow = floes.GetChild(i).GetComponent<FollowRect>()) follow->LateUpdate();
  AddArrows(canvas, *snap);

  auto& unlocker = carousel.AddComponent<CharacterUnlocker>();
  unlocker.scrollPanel = panel->gameObject();
  for (const char* look : kLooks) {
    unlocker.unlockedCharacters.push_back(WalkCycle::Named(look).idle);
    unlocker.lockedCharacters.push_back(std::string(look) + "_locked.svg");
  }
  unlocker.button = playButton;
  unlocker.characterNameText = &nameText;
  unlocker.fishIcon = "icon_fish.svg";
  unlocker.gFishIcon = "icon_gfish.svg";
  unlocker.specialCurencyIcon = "icon_candy.svg";
  unlocker.playButtonSprite = "button_play.svg";
  unlocker.unlockButtonSprite = "button_unlock.svg";
  if (GameObject* caption =
          playButton.gameObject().FindChild(playButton.gameObject().name + "Caption"))
    unlocker.buttonCaption = caption->GetComponent<UIText>();
  unlocker.screenManager = &screen;
  AddPrice(canvas, unlocker);
}

}  // namespace floe
