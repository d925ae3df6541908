#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace floe {

// The building blocks the menu screens share: rectangles, pictures, labels, buttons with a
// label or a glyph, currency pills and dialog panels, in the game's palette. Positions and
// sizes are canvas units (reference 1080 x 1920, y up) from an anchor of the parent.
namespace MenuWidgets {

namespace Colors {
constexpr Color kInk = Color::FromBytes(0x1B, 0x24, 0x33);
constexpr Color kAbyss = Color::FromBytes(0x0B, 0x2A, 0x4A);
constexpr Color kSea = Color::FromBytes(0x1F, 0x5F, 0x8B);
constexpr Color kShallow = Color::FromBytes(0x3A, 0x86, 0xB4);
constexpr Color kIceWhite = Color::FromBytes(0xF4, 0xFB, 0xFF);
constexpr Color kIceCyan = Color::FromBytes(0xA8, 0xE2, 0xF2);
constexpr Color kAmber = Color::FromBytes(0xFF, 0xB8, 0x33);
constexpr Color kGold = Color::FromBytes(0xFF, 0xD2, 0x3F);
constexpr Color kCoral = Color::FromBytes(0xFF, 0x5A, 0x5F);
constexpr Color kButtonBlue = Color::FromBytes(0x2E, 0x86, 0xDE);
constexpr Color kGreen = Color::FromBytes(0x3D, 0xB8, 0x6B);
constexpr Color kShadow = Color::FromBytes(0x0B, 0x2A, 0x4A, 200);
constexpr Color kBackdrop{0, 0, 0, 0.66f};
}  // namespace Colors

GameObject& AddRect(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                    Vector2 size);
// A picture that lets touches through (decoration, glyphs).
UIImage& AddPicture(GameObject& parent, const std::string& name, const std::string& sprite,
                    Vector2 anchor, Vector2 position, Vector2 size, Color color = {1, 1, 1, 1});
UIText& AddLabel(GameObject& parent, const std::string& name, const std::string& text,
                 Vector2 anchor, Vector2 position, Vector2 size, float fontSize,
                 Color color = Colors::kIceWhite, bool bold = false);
// A button on a tinted background picture; `onClick` is added as its first handler.
Button& AddButton(GameObject& parent, const std::string& name, const std::string& sprite,
                  Color color, Vector2 anchor, Vector2 position, Vector2 size,
                  std::function<void()> onClick = nullptr);
// A wide button with a bold caption and, when given, a glyph on its left.
Button& AddCaptionButton(GameObject& parent, const std::string& name, const std::string& caption,
                         Color color, Vector2 anchor, Vector2 position, Vector2 size,
                         float fontSize, std::function<void()> onClick = nullptr,
                         const std::string& glyph = "");
// A round-cornered square button with a glyph (its first child, so a switch can swap it).
Button& AddGlyphButton(GameObject& parent, const std::string& name, const std::string& glyph,
                       Color color, Vector2 anchor, Vector2 position, float size,
                       std::function<void()> onClick = nullptr);
// A dark pill with an icon on its left and a bold count label, which is returned. The count
// keeps clear of `rightInset` units at the right end (room for a button).
UIText& AddCurrencyPill(GameObject& parent, const std::string& name, const std::string& icon,
                        Vector2 anchor, Vector2 position, Vector2 size, float rightInset = 0);
// A full-screen dimmed backdrop that takes every touch below it; with `onTap` a tap on the dim
// part calls it.
GameObject& AddBackdrop(GameObject& parent, const std::string& name,
                        std::function<void()> onTap = nullptr);
// A dialog panel with a title along its top.
GameObject& AddDialog(GameObject& parent, const std::string& name, const std::string& title,
                      Vector2 position, Vector2 size);

// A click handler that calls `method` on `target` while the target lives: a button may
// outlive the component it was wired to.
template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
  return [ref = Ref<T>(target), method] {
    if (T* t = ref.get()) (t->*method)();
  };
}

// The effects and music switches of a screen whose manager toggles them (`ToggleEFX`,
// `ToggleMusic`) and keeps their buttons and glyphs; `size` units square, anchored top right.
template <class Screen>
void AddSoundSwitches(GameObject& canvas, Screen& screen, Vector2 efxAt, Vector2 musicAt,
                      float size) {
  screen.efxOn = "icon_sound_on.svg";
  screen.efxOff = "icon_sound_off.svg";
  screen.musicOn = "icon_music_on.svg";
  screen.musicOff = "icon_music_off.svg";
  screen.efxToggleButton =
      AddGlyphButton(canvas, "EfxToggle", screen.efxOn, Colors::kSea, Anchor::TopRight, efxAt, size,
                     Call(screen, &Screen::ToggleEFX));
  screen.musicToggleButton =
      AddGlyphButton(canvas, "MusicToggle", screen.musicOn, Colors::kSea, Anchor::TopRight, musicAt,
                     size, Call(screen, &Screen::ToggleMusic));
}

}  // namespace MenuWidgets
}  // namespace floe
