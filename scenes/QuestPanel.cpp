#include "scenes/QuestPanel.h"

#include <string>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "quests/InGameQuestUI.h"
#include "quests/QuestManager.h"
#include "quests/QuestObject.h"

namespace floe::QuestPanel {
namespace {

// Palette colours (assets/PALETTE.md).
constexpr Color kDim = Color::FromBytes(0x0B, 0x2A, 0x4A, 190);     // abyss, over the screen
constexpr Color kShadow = Color::FromBytes(0x0B, 0x2A, 0x4A, 220);  // abyss, under light text
constexpr Color kCrest = Color::FromBytes(0x7C, 0xC4, 0xE4);
constexpr Color kIceLight = Color::FromBytes(0xDD, 0xF3, 0xFB);
constexpr Color kInk = Color::FromBytes(0x1B, 0x24, 0x33);
constexpr Color kIceDeep = Color::FromBytes(0x3F, 0x9C, 0xC0);
constexpr Color kAmber = Color::FromBytes(0xFF, 0xB8, 0x33);

constexpr Vector2 kDialogSize{980, 1400};
constexpr Vector2 kContentSize{880, 1160};
constexpr Vector2 kContentAt{0, -60};
constexpr float kSlotHeight = 270;
constexpr float kSlotsTop = 130;  // from the top of the area to the first slot
constexpr float kSlotStep = 300;

RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
  return object.AddComponent<RectTransform>(anchor, position, size);
}

UIText& Label(GameObject& parent, const std::string& name, const std::string& text, float size,
              Color color) {
  return GameObject::Create(name, &parent).AddComponent<UIText>(text, size, color);
}

// A bold left-aligned text of a slot: from `left` canvas units, `width` wide, in the band of
// the slot's height between the fractions `bottom` and `top`.
UIText& SlotText(GameObject& slot, const std::string& name, float size, Color color, float left,
                 float width, float bottom, float top) {
  UIText& label = Label(slot, name, "", size, color);
  label.bold = true;
  label.alignment = TextAlign::Left;
  auto& rect = label.gameObject().AddComponent<RectTransform>();
  rect.SetAnchors({0, bottom}, {0, top});
  rect.pivot = Anchor::Left;
  rect.anchoredPosition = {left, 0};
  rect.sizeDelta = {width, 0};
  return label;
}

// A slot: the description along its top; the progress, the reward and the check box along its
// bottom, so that the longest description has the whole width.
void CreateSlot(GameObject& content, InGameQuestUI& ui, int index, float width) {
  GameObject& slot = GameObject::Create("Quest" + std::to_string(index + 1), &content);
  Place(slot, Anchor::Top, {0, -kSlotsTop - index * kSlotStep - kSlotHeight / 2},
        {width, kSlotHeight});
  // The wide button picture is near the slot's shape, so its rounded ends stay round.
  slot.AddComponent<UIImage>("button_wide.svg", kIceLight);
  auto& button = slot.AddComponent<Button>();
  auto& shown = slot.AddComponent<QuestObject>();
  shown.questUI = ui;
  shown.description = SlotText(slot, "Description", 38, kInk, 48, width - 90, 0.54f, 0.9f);
  shown.progress = SlotText(slot, "Progress", 46, kIceDeep, 56, 300, 0.12f, 0.48f);

  constexpr float kRowY = -kSlotHeight * 0.19f;  // the bottom row's middle, from the centre
  GameObject& fish = GameObject::Create("RewardIcon", &slot);
  Place(fish, Anchor::Right, {-340, kRowY}, {80, 80});
  auto& fishIcon = fish.AddComponent<UIImage>("icon_fish.svg");
  fishIcon.preserveAspect = true;
  fishIcon.raycastTarget = false;
  shown.rewards = SlotText(slot, "Reward", 46, kInk, width - 292, 130, 0.1f, 0.48f);

  GameObject& box = GameObject::Create("CheckBox", &slot);
  Place(box, Anchor::Right, {-92, kRowY}, {104, 104});
  auto& boxImage = box.AddComponent<UIImage>(ui.checkBox);
  boxImage.raycastTarget = false;
  shown.completed = boxImage;

  button.onClick.AddListener([ref = Ref<QuestObject>(shown)] {
    if (ref) ref->CollectReward();
  });
}

// The countdown along the top of the area and the hint along its bottom, in the window: the
// area's own children are the slots.
void CreateCountdownAndHint(GameObject& content, InGameQuestUI& ui) {
  GameObject* window = content.parent();
  auto* area = content.GetComponent<RectTransform>();
  if (!window || !area) return;
  Vector2 at = area->anchoredPosition;
  float half = area->sizeDelta.y / 2;
  UIText& timer = Label(*window, "QuestTimer", "", 46, kCrest);
  Place(timer.gameObject(), area->anchorMin, {at.x, at.y + half - 55}, {area->sizeDelta.x, 80});
  timer.bold = true;
  timer.shadowColor = kShadow;
  ui.updateQuestsTimer = timer;
  UIText& hint = Label(*window, "QuestHint", "Tap a ticked quest to collect its fish", 40, kAmber);
  Place(hint.gameObject(), area->anchorMin, {at.x, at.y - half + 50}, {area->sizeDelta.x, 70});
  hint.shadowColor = kShadow;
}

void CreateCloseButton(GameObject& dialog, GameObject& root) {
  GameObject& close = GameObject::Create("QuestClose", &dialog);
  Place(close, Anchor::TopRight, {-70, -70}, {110, 110});
  close.AddComponent<UIImage>("close.svg");
  close.AddComponent<Button>().onClick.AddListener([panel = Ref<GameObject>(root)] {
    if (panel) Hide(*panel);
  });
}

}  // namespace

void Fill(GameObject& content) {
  auto& ui = content.AddComponent<InGameQuestUI>();
  auto* area = content.GetComponent<RectTransform>();
  float width = area ? area->sizeDelta.x : kContentSize.x;
  for (int i = 0; i < QuestManager::maxQuests; ++i) CreateSlot(content, ui, i, width);
  CreateCountdownAndHint(content, ui);
}

void Host(const MainScreenScene::QuestPanelParts& parts) {
  Fill(parts.content);
  // After the screen's own handler, which shows the panel.
  parts.openButton.onClick.AddListener([panel = Ref<GameObject>(parts.panel)] {
    if (panel) Show(*panel);
  });
}

GameObject& Create(GameObject& canvas) {
  GameObject& root = GameObject::Create("QuestPanel", &canvas);
  root.AddComponent<RectTransform>().Stretch();
  root.AddComponent<UIImage>("", kDim);  // a raycast target: the screen below takes no touch

  GameObject& dialog = GameObject::Create("QuestDialog", &root);
  Place(dialog, Anchor::Center, {0, 0}, kDialogSize);
  dialog.AddComponent<UIImage>("panel.svg");
  UIText& title = Label(dialog, "QuestTitle", "Daily quests", 76, {});
  Place(title.gameObject(), Anchor::Top, {0, -95}, {700, 110});
  title.bold = true;
  title.shadowColor = kShadow;
  CreateCloseButton(dialog, root);

  GameObject& content = GameObject::Create("QuestContent", &dialog);
  Place(content, Anchor::Center, kContentAt, kContentSize);
  Fill(content);
  return root;
}

void Show(GameObject& panel) {
  // A controller not yet awake would hide the panel again as it wakes.
  Engine::Current().FlushAwake();
  panel.SetActive(true);
  if (auto* ui = panel.GetComponentInChildren<InGameQuestUI>()) ui->UpdateQuestsDisplay();
}

void Hide(GameObject& panel) {
  panel.SetActive(false);
}

}  // namespace floe::QuestPanel
