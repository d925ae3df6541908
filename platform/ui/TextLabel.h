#pragma once
#include <string>

namespace floe {

// Something on screen that shows a text: the UI's text label implements it. Components that
// only write a text to a label hold this, so they do not depend on how the label is drawn.
class TextLabel {
 public:
  virtual ~TextLabel() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual const std::string& text() const = 0;
};

}  // namespace floe
