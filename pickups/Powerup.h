#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIText.h"

namespace floe {

// The base of a powerup that is used from a stock, the payload of the bus's `OnPowerupUsed`.
// Nothing in the game derives from it yet; it keeps the announcement's contract in one place.
class Powerup : public Component {
 public:
  virtual int ID() const = 0;
  virtual void AddPowerup(int value) = 0;
  virtual void UsePowerup() = 0;

  // "x99" from 100 up, else "x" and the count.
  static std::string CountText(int count) {
    return count >= 100 ? "x99" : "x" + std::to_string(count);
  }

 protected:
  void UpdateText() {
    if (text) text->SetText(CountText(count));
  }
  int level = 0;
  int count = 0;
  Ref<UIText> text;
};

}  // namespace floe
