#pragma once
#include <string>

#include "platform/render/TextRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIGraphic.h"

namespace floe {

// A text label in DejaVu Sans. Lines break at '\n'; the block is aligned inside the
// rectangle. Text too large for its rectangle is drawn smaller so that it fits, as counters
// grow. Labels let touches through unless made raycast targets.
class UIText : public UIGraphic, public TextLabel {
 public:
  enum class VerticalAlign { Top, Middle, Bottom };

  UIText() { raycastTarget = false; }
  explicit UIText(std::string t, float size = 48, Color c = {})
      : fontSize(size), text_(std::move(t)) {
    raycastTarget = false;
    color = c;
  }

  float fontSize = 48;  // canvas units
  bool bold = false;
  TextAlign alignment = TextAlign::Center;
  VerticalAlign verticalAlignment = VerticalAlign::Middle;
  bool shrinkToFit = true;
  Color shadowColor{0, 0, 0, 0};  // drawn under the text when not transparent
  Vector2 shadowOffset{3, -3};    // canvas units

  void SetText(const std::string& text) override { text_ = text; }
  const std::string& text() const override { return text_; }
  // Drawn instead of the text while not empty, for an effect (a count running up to the text);
  // whatever reads the label reads the text.
  std::string drawnText;

  void Render(Renderer& renderer, const Rect& screen, float pixelsPerUnit, Color tint) override;
  // The pixel size the text is drawn at in `screen` (after shrinking to fit).
  int PixelSize(Renderer& renderer, const Rect& screen, float pixelsPerUnit) const;
  // Where the text's block is drawn in `screen` (pixels, top-left corner); empty for no text.
  Rect DrawnRect(Renderer& renderer, const Rect& screen, float pixelsPerUnit) const;
  // The part of the screen its glyphs cover, in pixels; empty for no text.
  Rect InkRect(Renderer& renderer, const Rect& screen, float pixelsPerUnit) const;

 private:
  // The block of w x h pixels placed in `screen` by the alignments, on whole pixels.
  Rect Place(float w, float h, const Rect& screen) const;
  const std::string& Shown() const { return drawnText.empty() ? text_ : drawnText; }
  std::string text_;
};

}  // namespace floe
