#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/GameObject.h"

namespace floe {

class UIImage;
class UIText;
class Button;

// Small builders of the run screen's controls on the palette: panels, labels, icons, buttons.
namespace UIFactory {

// Sea blue and amber from the palette.
constexpr Color kSea = Color::FromBytes(0x1F, 0x5F, 0x8B, 235);
constexpr Color kAmber = Color::FromBytes(0xFF, 0xB8, 0x33, 255);
constexpr Color kAbyss = Color::FromBytes(0x0B, 0x2A, 0x4A, 255);
constexpr Color kIceWhite = Color::FromBytes(0xF4, 0xFB, 0xFF, 255);
constexpr Color kGold = Color::FromBytes(0xFF, 0xD2, 0x3F, 255);

// A control placed by its centre relative to an anchor of its parent.
GameObject& Control(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 at,
                    Vector2 size);
UIImage& Image(const std::string& name, GameObject& parent, const std::string& sprite,
               Vector2 anchor, Vector2 at, Vector2 size, Color color = {});
UIText& Label(const std::string& name, GameObject& parent, const std::string& text, float fontSize,
              Vector2 anchor, Vector2 at, Vector2 size, TextAlign align = TextAlign::Center);
// A button with a caption (and an icon left of it when `icon` is given).
Button& TextButton(const std::string& name, GameObject& parent, const std::string& caption,
                   const std::string& icon, Vector2 anchor, Vector2 at, Vector2 size, Color color,
                   std::function<void()> onClick);
// A full-screen dim layer that takes every touch, for a modal panel; hidden at first.
GameObject& Modal(const std::string& name, GameObject& canvas);

}  // namespace UIFactory
}  // namespace floe
