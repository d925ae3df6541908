#include "scenes/BoardHud.h"

#include "menus/SoundSwitch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scenes/BoardViewport.h"

namespace floe::BoardHud {
namespace {
constexpr float kSwitchSize = 130;
constexpr float kMargin = 40;
constexpr float kHintHeight = 96;
constexpr Color kHintBackground = Color::FromBytes(0x0B, 0x2A, 0x4A, 150);  // abyss
// Sea blue from the palette behind the white glyphs.
constexpr Color kSwitchColor = Color::FromBytes(0x1F, 0x5F, 0x8B, 230);

void CreateSwitch(GameObject& canvas, const std::string& name, float right,
                  SoundSwitch::Source source, const std::string& sprites) {
  GameObject& object = GameObject::Create(name, &canvas);
  float half = kSwitchSize / 2;
  object.AddComponent<RectTransform>(Anchor::TopRight, Vector2{-right - half, -kMargin - half},
                                     Vector2{kSwitchSize, kSwitchSize});
  object.AddComponent<UIImage>("button.svg", kSwitchColor);
  auto& button = object.AddComponent<Button>();
  GameObject& glyph = GameObject::Create(name + "Icon", &object);
  glyph.AddComponent<RectTransform>().Stretch(kSwitchSize * 0.16f);
  auto& icon = glyph.AddComponent<UIImage>(sprites + "_on.svg");
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  auto& toggle = object.AddComponent<SoundSwitch>();
  toggle.source = source;
  toggle.image = icon;
  toggle.onSprite = sprites + "_on.svg";
  toggle.offSprite = sprites + "_off.svg";
  button.onClick.AddListener([ref = Ref<SoundSwitch>(toggle)] {
    if (ref) ref->Toggle();
  });
}

void CreateHint(GameObject& canvas, const std::string& hint) {
  // Along the top, left of the switches, on a dark strip that keeps it readable over ice.
  GameObject& strip = GameObject::Create("Hint", &canvas);
  auto& rect = strip.AddComponent<RectTransform>();
  rect.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
  rect.pivot = Anchor::TopLeft;
  rect.anchoredPosition = {kMargin / 2, -kMargin - kSwitchSize / 2 + kHintHeight / 2};
  rect.sizeDelta = {-2 * kSwitchSize - 3 * kMargin, kHintHeight};
  auto& back = strip.AddComponent<UIImage>("", kHintBackground);
  back.raycastTarget = false;  // the board under the hint can still be touched
  GameObject& label = GameObject::Create("HintText", &strip);
  label.AddComponent<RectTransform>().Stretch(kHintHeight / 6);
  auto& text = label.AddComponent<UIText>(hint, 46);
  text.bold = true;
  text.shadowColor = Color::FromBytes(0x0B, 0x2A, 0x4A, 220);
}
}  // namespace

GameObject& Create(const std::string& hint) {
  GameObject& object = GameObject::Create("HUD");
  object.AddComponent<Canvas>();
  // The board screens' opaque band across the top: the camera draws the board below it.
  GameObject& band = GameObject::Create("TopBand", &object);
  auto& bandRect = band.AddComponent<RectTransform>(
      Anchor::Top, Vector2{0, -BoardViewport::kTopBand / 2}, Vector2{0, BoardViewport::kTopBand});
  bandRect.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
  band.AddComponent<UIImage>("", Color::FromBytes(0x0B, 0x2A, 0x4A));
  CreateSwitch(object, "MusicSwitch", kMargin, SoundSwitch::Source::music, "icon_music");
  CreateSwitch(object, "EffectsSwitch", 2 * kMargin + kSwitchSize - kMargin / 2,
               SoundSwitch::Source::effects, "icon_sound");
  CreateHint(object, hint);
  return object;
}

}  // namespace floe::BoardHud
