#include "platform/services/overlays/ScreenOverlayPresenter.h"

#include <cmath>
#include <sstream>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace floe {
namespace {
constexpr Color kBackdrop{0, 0, 0, 0.72f};
// The panel picture is deep sea with an icy rim: it is drawn untinted and the text on it is
// light.
constexpr Color kPanel{1, 1, 1, 1};
constexpr Color kInk = Color::FromBytes(244, 251, 255);
constexpr Color kButton = Color::FromBytes(46, 134, 222);
constexpr Vector2 kPanelSize{920, 1100};
// A plain alert (a title, a few lines and its buttons) on a panel of its own height, so the
// buttons sit under the text rather than a screen's height below it.
constexpr Vector2 kAlertPanelSize{920, 760};
// The local player's line on a leaderboard, in the palette's warm highlight.
constexpr Color kHighlight = Color::FromBytes(255, 159, 28);
// Up to this many rows sit below the message; a longer list (a leaderboard's ten best and the
// player's own line) starts under the title in smaller type, with the message at the bottom.
constexpr std::size_t kRoomyRows = 6;
// Labels break only at line breaks: a message is wrapped at about this many characters a line
// so that it keeps its size in the panel.
constexpr std::size_t kMessageLineLength = 28;

GameObject& AddRect(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                    Vector2 size) {
  GameObject& object = GameObject::Create(name, &parent);
  object.AddComponent<RectTransform>(anchor, position, size);
  return object;
}

UIText& AddLabel(GameObject& parent, const std::string& text, Vector2 anchor, Vector2 position,
                 Vector2 size, float fontSize, Color color, bool bold = false) {
  UIText& label =
      AddRect(parent, "Label", anchor, position, size).AddComponent<UIText>(text, fontSize, color);
  label.bold = bold;
  return label;
}

// Breaks `text` into lines of at most `width` characters at spaces (a longer word stays whole).
std::string Wrap(const std::string& text, std::size_t width) {
  std::string out, line, word;
  std::istringstream words(text);
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return out + line;
}

Button& AddButton(GameObject& parent, const std::string& name, const std::string& sprite,
                  Vector2 anchor, Vector2 position, Vector2 size, Color color) {
  GameObject& object = AddRect(parent, name, anchor, position, size);
  object.AddComponent<UIImage>(sprite, color);
  return object.AddComponent<Button>();
}
}  // namespace

GameObject* ScreenOverlayPresenter::Root() {
  if (!Engine::HasCurrent()) return nullptr;
  if (GameObject* root = root_.get()) return root;
  GameObject& root = GameObject::Create("ServiceOverlays");
  GameObject::DontDestroyOnLoad(root);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  root_ = &root;
  return &root;
}

void ScreenOverlayPresenter::ShowOverlay(const Overlay& overlay) {
  HideOverlay();
  GameObject* root = Root();
  if (!root) return;
  GameObject& backdrop = GameObject::Create("Overlay", root);
  backdrop.AddComponent<RectTransform>().Stretch();
  backdrop.AddComponent<UIImage>().color = kBackdrop;  // takes every touch under the panel
  overlay_ = &backdrop;
  bool plain = overlay.rows.empty() && overlay.kind != OverlayKind::RewardedAd;
  GameObject& panel =
      AddRect(backdrop, "Panel", Anchor::Center, {0, 0}, plain ? kAlertPanelSize : kPanelSize);
  panel.AddComponent<UIImage>("panel_dialog.svg", kPanel);
  BuildPanel(panel, overlay);
}

void ScreenOverlayPresenter::BuildPanel(GameObject& panel, const Overlay& overlay) {
  AddLabel(panel, overlay.title, Anchor::Top, {0, -110}, {800, 120}, 72, kInk, true);
  if (overlay.rows.size() > kRoomyRows)
    AddLabel(panel, overlay.message, Anchor::Bottom, {0, 70}, {800, 80}, 40, kInk);
  else
    AddLabel(panel, Wrap(overlay.message, kMessageLineLength), Anchor::Top, {0, -300}, {800, 220},
             48, kInk);
  if (overlay.kind == OverlayKind::RewardedAd) BuildCountdown(panel, overlay.secondsLeft);
  if (!overlay.rows.empty()) BuildRows(panel, overlay);
  BuildButtons(panel, overlay);
  if (overlay.HasCloseButton()) BuildClose(panel);
}

void ScreenOverlayPresenter::BuildCountdown(GameObject& panel, float seconds) {
  countdownTotal_ = seconds;
  GameObject& ring = AddRect(panel, "Countdown", Anchor::Center, {0, -120}, {320, 320});
  UIImage& back = ring.AddComponent<UIImage>("circle.svg", Color{kInk.r, kInk.g, kInk.b, 0.25f});
  back.raycastTarget = false;
  GameObject& fill = AddRect(ring, "Fill", Anchor::Center, {0, 0}, {320, 320});
  UIImage& circle = fill.AddComponent<UIImage>("circle.svg", kButton);
  circle.fillMethod = UIImage::FillMethod::Radial360;
  circle.raycastTarget = false;
  countdownCircle_ = &circle;
  countdownText_ = &AddLabel(ring, "", Anchor::Center, {0, 0}, {200, 160}, 110, kInk, true);
  UpdateCountdown(seconds);
}

void ScreenOverlayPresenter::BuildRows(GameObject& panel, const Overlay& overlay) {
  struct RowLayout {
    float top, step, fontSize, height;
    Vector2 labelAt, labelSize, valueAt, valueSize;
  };
  // A long list gets narrower values and wider labels, for the players' names.
  static constexpr RowLayout kRoomy{-420, 80, 44, 70, {-170, 0}, {460, 0}, {250, 0}, {300, 0}};
  static constexpr RowLayout kCompact{-230, 70, 40, 64, {-150, 0}, {520, 0}, {270, 0}, {260, 0}};
  const RowLayout& layout = overlay.rows.size() > kRoomyRows ? kCompact : kRoomy;
  float y = layout.top;
  for (const OverlayRow& row : overlay.rows) {
    Color color = row.highlight ? kHighlight : kInk;
    AddLabel(panel, row.label, Anchor::Top, {layout.labelAt.x, y},
             {layout.labelSize.x, layout.height}, layout.fontSize, color, row.highlight)
        .alignment = TextAlign::Left;
    AddLabel(panel, row.value, Anchor::Top, {layout.valueAt.x, y},
             {layout.valueSize.x, layout.height}, layout.fontSize, color, true)
        .alignment = TextAlign::Right;
    y -= layout.step;
  }
}

void ScreenOverlayPresenter::BuildButtons(GameObject& panel, const Overlay& overlay) {
  int count = static_cast<int>(overlay.buttons.size());
  float width = count > 0 ? std::min(380.0f, 820.0f / static_cast<float>(count) - 30) : 0;
  for (int i = 0; i < count; ++i) {
    float x = (static_cast<float>(i) - (count - 1) / 2.0f) * (width + 30);
    Button& button = AddButton(panel, "OverlayButton" + std::to_string(i), "button.svg",
                               Anchor::Bottom, {x, 170}, {width, 140}, kButton);
    AddLabel(button.gameObject(), overlay.buttons[static_cast<std::size_t>(i)], Anchor::Center,
             {0, 0}, {width - 40, 110}, 52, Color{1, 1, 1, 1}, true);
    button.onClick.AddListener([this, i] { PressButton(i); });
  }
}

void ScreenOverlayPresenter::BuildClose(GameObject& panel) {
  Button& close = AddButton(panel, "OverlayClose", "close.svg", Anchor::TopRight, {-80, -80},
                            {110, 110}, kPanel);
  close.onClick.AddListener([this] { PressClose(); });
}

void ScreenOverlayPresenter::UpdateCountdown(float secondsLeft) {
  if (UIImage* circle = countdownCircle_.get())
    circle->fillAmount = countdownTotal_ > 0 ? Mathf::Clamp01(secondsLeft / countdownTotal_) : 0;
  if (UIText* text = countdownText_.get())
    text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)))));
}

void ScreenOverlayPresenter::HideOverlay() {
  if (GameObject* open = overlay_.get()) GameObject::Destroy(open);
  overlay_ = nullptr;
  countdownCircle_ = nullptr;
  countdownText_ = nullptr;
}

void ScreenOverlayPresenter::ShowToast(const std::string& message) {
  HideToast();
  GameObject* root = Root();
  if (!root) return;
  GameObject& toast = AddRect(*root, "Toast", Anchor::Bottom, {0, 260}, {900, 130});
  UIImage& back = toast.AddComponent<UIImage>("panel.svg", Color{0.1f, 0.1f, 0.1f, 0.85f});
  back.raycastTarget = false;  // a toast never takes a touch
  AddLabel(toast, message, Anchor::Center, {0, 0}, {840, 100}, 44, Color{1, 1, 1, 1});
  toast_ = &toast;
}

void ScreenOverlayPresenter::HideToast() {
  if (GameObject* toast = toast_.get()) GameObject::Destroy(toast);
  toast_ = nullptr;
}

}  // namespace floe
