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
constexpr Color kShadow = Color::FromBytes(0x0B, 0x2A, 0x4A, 220);  // abyss, under titles
constexpr Color kCrest = Color::FromBytes(0x7C, 0xC4, 0xE4);
constexpr Color kIceLight = Color::FromBytes(0xDD, 0xF3, 0xFB);
constexpr Color kInk = Color::FromBytes(0x1B, 0x24, 0x33);
constexpr Color kIceDeep = Color::FromBytes(0x3F, 0x9C, 0xC0);
constexpr Color kAmber = Color::FromBytes(0xFF, 0xB8, 0x33);

constexpr Vector2 kWindowSize{980, 1260};
constexpr Vector2 kSlotSize{900, 250};
constexpr float kSlotsTop = 300;  // from the window's top edge to the first slot's
constexpr float kSlotStep = 280;
constexpr int kSlots = QuestManager::maxQuests;

RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
  return object.AddComponent<RectTransform>(anchor, position, size);
}

UIText& Label(GameObject& parent, const std::string& name, const std::string& text, float size,
              Color color) {
  GameObject& object = GameObject::Create(name, &parent);
  auto& label = object.AddComponent<UIText>(text, size, color);
  return label;
}

// A text inside its slot, from `left` to `right` canvas units of the slot's width, in the band
// between `bottom` and `top` of its height (fractions).
UIText& SlotLabel(GameObject& slot, const std::string& name, float size, Color color,
                  Rect band) {
  UIText& label = Label(slot, name, "", size, color);
  auto& rect = label.gameObject().AddComponent<RectTransform>();
  rect.SetAnchors({0, band.y}, {0, band.y + band.height});
  rect.pivot = Anchor::Left;
  rect.anchoredPosition = {band.x, 0};
  rect.sizeDelta = {band.width, 0};
  return label;
}

void CreateSlot(GameObject& container, InGameQuestUI& ui, int index) {
  GameObject& slot = GameObject::Create("Quest" + std::to_string(index + 1), &container);
  Place(slot, Anchor::Top, {0, -kSlotsTop - index * kSlotStep + kSlotSize.y / 2}, kSlotSize);
  slot.AddComponent<UIImage>("button.svg", kIceLight);
  auto& button = slot.AddComponent<Button>();
  auto& shown = slot.AddComponent<QuestObject>();
  shown.questUI = ui;

  shown.description = SlotLabel(slot, "Description", 46, kInk, {40, 0.5f, 560, 0.4f});
  shown.description->bold = true;
  shown.description->alignment = TextAlign::Left;
  shown.progress = SlotLabel(slot, "Progress", 42, kIceDeep, {40, 0.12f, 400, 0.36f});
  shown.progress->bold = true;
  shown.progress->alignment = TextAlign::Left;

  GameObject& fish = GameObject::Create("RewardIcon", &slot);
  Place(fish, Anchor::Right, {-300, 0}, {80, 80}).pivot = Anchor::Center;
  auto& fishIcon = fish.AddComponent<UIImage>("icon_fish.svg");
  fishIcon.preserveAspect = true;
  fishIcon.raycastTarget = false;
  shown.rewards = SlotLabel(slot, "Reward", 46, kInk, {kSlotSize.x - 250, 0.3f, 100, 0.4f});
  shown.rewards->bold = true;
  shown.rewards->alignment = TextAlign::Left;

  GameObject& box = GameObject::Create("CheckBox", &slot);
  Place(box, Anchor::Right, {-100, 0}, {140, 140});
  auto& boxImage = box.AddComponent<UIImage>(ui.checkBox);
  boxImage.raycastTarget = false;
  shown.completed = boxImage;

  button.onClick.AddListener([ref = Ref<QuestObject>(shown)] {
    if (ref) ref->CollectReward();
  });
}

void CreateHeader(GameObject& window, InGameQuestUI& ui, GameObject& root) {
  UIText& title = Label(window, "Title", "Daily Quests", 76, {});
  Place(title.gameObject(), Anchor::Top, {0, -110}, {760, 110});
  title.bold = true;
  title.shadowColor = kShadow;
  UIText& timer = Label(window, "Timer", "", 44, kCrest);
  Place(timer.gameObject(), Anchor::Top, {0, -200}, {760, 70});
  ui.updateQuestsTimer = timer;
  UIText& hint = Label(window, "Hint", "Tap a ticked quest to collect its fish", 38, kAmber);
  Place(hint.gameObject(), Anchor::Bottom, {0, 90}, {860, 70});

  GameObject& close = GameObject::Create("CloseButton", &window);
  Place(close, Anchor::TopRight, {-40, -40}, {130, 130});
  close.AddComponent<UIImage>("close.svg");
  close.AddComponent<Button>().onClick.AddListener([panel = Ref<GameObject>(root)] {
    if (panel) Hide(*panel);
  });
}

}  // namespace

GameObject& Create(GameObject& canvas) {
  GameObject& root = GameObject::Create("QuestPanel", &canvas);
  root.AddComponent<RectTransform>().Stretch();
  root.AddComponent<UIImage>("", kDim);  // a raycast target: the screen below takes no touch

  GameObject& window = GameObject::Create("QuestWindow", &root);
  Place(window, Anchor::Center, {0, 0}, kWindowSize);
  window.AddComponent<UIImage>("panel.svg");

  GameObject& container = GameObject::Create("QuestSlots", &window);
  container.AddComponent<RectTransform>().Stretch();
  auto& ui = container.AddComponent<InGameQuestUI>();
  for (int i = 0; i < kSlots; ++i) CreateSlot(container, ui, i);
  CreateHeader(window, ui, root);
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
