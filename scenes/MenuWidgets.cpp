#include "scenes/MenuWidgets.h"

#include "platform/ui/RectTransform.h"

namespace floe::MenuWidgets {
namespace {
void Bind(Button& button, std::function<void()> onClick) {
  if (onClick) button.onClick.AddListener(std::move(onClick));
}
}  // namespace

GameObject& AddRect(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                    Vector2 size) {
  GameObject& object = GameObject::Create(name, &parent);
  object.AddComponent<RectTransform>(anchor, position, size);
  return object;
}

UIImage& AddPicture(GameObject& parent, const std::string& name, const std::string& sprite,
                    Vector2 anchor, Vector2 position, Vector2 size, Color color) {
  UIImage& image =
      AddRect(parent, name, anchor, position, size).AddComponent<UIImage>(sprite, color);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

UIText& AddLabel(GameObject& parent, const std::string& name, const std::string& text,
                 Vector2 anchor, Vector2 position, Vector2 size, float fontSize, Color color,
                 bool bold) {
  UIText& label =
      AddRect(parent, name, anchor, position, size).AddComponent<UIText>(text, fontSize, color);
  label.bold = bold;
  return label;
}

Button& AddButton(GameObject& parent, const std::string& name, const std::string& sprite,
                  Color color, Vector2 anchor, Vector2 position, Vector2 size,
                  std::function<void()> onClick) {
  GameObject& object = AddRect(parent, name, anchor, position, size);
  object.AddComponent<UIImage>(sprite, color);
  Button& button = object.AddComponent<Button>();
  Bind(button, std::move(onClick));
  return button;
}

Button& AddCaptionButton(GameObject& parent, const std::string& name, const std::string& caption,
                         Color color, Vector2 anchor, Vector2 position, Vector2 size,
                         float fontSize, std::function<void()> onClick, const std::string& glyph) {
  Button& button =
      AddButton(parent, name, "button_wide.svg", color, anchor, position, size, std::move(onClick));
  GameObject& object = button.gameObject();
  float glyphSize = size.y * 0.56f;
  float textShift = glyph.empty() ? 0 : glyphSize * 0.55f;
  UIText& label =
      AddLabel(object, name + "Caption", caption, Anchor::Center, {textShift, size.y * 0.04f},
               {size.x - (glyph.empty() ? 60 : 2 * glyphSize + 30), size.y * 0.7f}, fontSize,
               Colors::kIceWhite, true);
  label.shadowColor = Colors::kShadow;
  if (!glyph.empty()) {
    float width = static_cast<float>(label.text().size()) * fontSize * 0.7f;  // bold DejaVu
    float x = textShift - width / 2 - glyphSize * 0.7f;
    AddPicture(object, name + "Glyph", glyph, Anchor::Center, {x, size.y * 0.04f},
               {glyphSize, glyphSize});
  }
  return button;
}

Button& AddGlyphButton(GameObject& parent, const std::string& name, const std::string& glyph,
                       Color color, Vector2 anchor, Vector2 position, float size,
                       std::function<void()> onClick) {
  Button& button = AddButton(parent, name, "button.svg", color, anchor, position, {size, size},
                             std::move(onClick));
  AddPicture(button.gameObject(), name + "Glyph", glyph, Anchor::Center, {0, size * 0.04f},
             {size * 0.62f, size * 0.62f});
  return button;
}

UIText& AddCurrencyPill(GameObject& parent, const std::string& name, const std::string& icon,
                        Vector2 anchor, Vector2 position, Vector2 size, float rightInset) {
  GameObject& pill = AddRect(parent, name, anchor, position, size);
  pill.AddComponent<UIImage>("pill.svg").raycastTarget = false;
  float iconSize = size.y * 1.05f;
  AddPicture(pill, name + "Icon", icon, Anchor::Left, {iconSize * 0.42f, 0}, {iconSize, iconSize});
  // The count is centred between the icon and the right end (less the inset).
  float left = iconSize * 0.85f, right = size.x - rightInset - 12;
  UIText& count = AddLabel(pill, name + "Count", "0", Anchor::Left, {(left + right) / 2, 2},
                           {right - left, size.y * 0.7f}, size.y * 0.5f, Colors::kIceWhite, true);
  count.shadowColor = Colors::kShadow;
  return count;
}

GameObject& AddBackdrop(GameObject& parent, const std::string& name, std::function<void()> onTap) {
  GameObject& backdrop = GameObject::Create(name, &parent);
  backdrop.AddComponent<RectTransform>().Stretch();
  backdrop.AddComponent<UIImage>("", Colors::kBackdrop);
  if (onTap) {
    Button& button = backdrop.AddComponent<Button>();
    button.pressedColor = button.normalColor;  // the whole screen must not flash
    button.onClick.AddListener(std::move(onTap));
  }
  return backdrop;
}

GameObject& AddDialog(GameObject& parent, const std::string& name, const std::string& title,
                      Vector2 position, Vector2 size) {
  GameObject& dialog = AddRect(parent, name, Anchor::Center, position, size);
  dialog.AddComponent<UIImage>("panel_dialog.svg");  // takes touches: the backdrop's tap is outside
  UIText& heading = AddLabel(dialog, name + "Title", title, Anchor::Top, {0, -105},
                             {size.x - 200, 110}, 76, Colors::kIceWhite, true);
  heading.shadowColor = Colors::kShadow;
  return dialog;
}

}  // namespace floe::MenuWidgets
