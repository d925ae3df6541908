#pragma once
#include <string>
#include <vector>

#include "platform/ui/TextLabel.h"

namespace floe::testing {

// A label that remembers every text it was given.
class RecordingLabel : public TextLabel {
 public:
  void SetText(const std::string& text) override {
    text_ = text;
    history.push_back(text);
  }
  const std::string& text() const override { return text_; }
  std::vector<std::string> history;

 private:
  std::string text_;
};

}  // namespace floe::testing
