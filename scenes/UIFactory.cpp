#include "scenes/UIFactory.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace floe::UIFactory {

GameObject& Control(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 at,
                    Vector2 size) {
  GameObject& object = GameObject::Create(name, &parent);
  object.AddComponent<RectTransform>(anchor, at, size);
  return object;
}

UIImage& Image(const std::string& name, GameObject& parent, const std::string& sprite,
               Vector2 anchor, Vector2 at, Vector2 size, Color color) {
  GameObject& object = Control(name, parent, anchor, at, size);
  auto& image = object.AddComponent<UIImage>(sprite, color);
  image.preserveAspect = !sprite.empty();
  image.raycastTarget = false;
  return image;
}

UIText& Label(const std::string& name, GameObject& parent, const std::string& text, float fontSize,
              Vector2 anchor, Vector2 at, Vector2 size, TextAlign align) {
  GameObject& object = Control(name, parent, anchor, at, size);
  auto& label = object.AddComponent<UIText>(text, fontSize);
  label.bold = true;
  label.alignment = align;
  label.shadowColor = Color::FromBytes(0x0B, 0x2A, 0x4A, 200);
  return label;
}

Button& TextButton(const std::string& name, GameObject& parent, const std::string& caption,
                   const std::string& icon, Vector2 anchor, Vector2 at, Vector2 size, Color color,
                   std::function<void()> onClick) {
  GameObject& object = Control(name, parent, anchor, at, size);
  object.AddComponent<UIImage>("button.svg", color);
  auto& button = object.AddComponent<Button>();
  button.onClick.AddListener(std::move(onClick));
  float iconSize = size.y * 0.62f;
  float textLeft = 0;
  if (!icon.empty()) {
    Image(name + "Icon", object, icon, Anchor::Left, {size.y * 0.55f, 0}, {iconSize, iconSize});
    textLeft = size.y * 0.55f;
  }
  auto& text = Label(name + "Text", object, caption, size.y * 0.36f, Anchor::Center,
                     {textLeft / 2, 0}, {size.x - textLeft - size.y * 0.4f, size.y * 0.8f});
  text.shadowColor = Color{0, 0, 0, 0};
  text.color = kAbyss;
  return button;
}

GameObject& Modal(const std::string& name, GameObject& canvas) {
  GameObject& modal = GameObject::Create(name, &canvas);
  modal.AddComponent<RectTransform>().Stretch();
  modal.AddComponent<UIImage>("", Color::FromBytes(0x0B, 0x2A, 0x4A, 150));  // takes touches
  modal.SetActive(false);
  return modal;
}

}  // namespace floe::UIFactory
