#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIImage.h"

namespace floe {

// A mute switch for one of the sound manager's two sources ("EFXMuted" or "MusicMuted",
// through SoundSettings): it applies its stored setting before its first frame and flips it
// when pressed, showing `onSprite` or `offSprite` on `image`.
class SoundSwitch : public Component {
 public:
  enum class Source { effects, music };
  Source source = Source::effects;
  Ref<UIImage> image;
  std::string onSprite;
  std::string offSprite;

  void Start() override;
  // Bound to the switch's button.
  void Toggle();

  // "EFXMuted" or "MusicMuted".
  std::string settingKey() const;
  bool muted() const;

 private:
  void Apply(bool muted);
  void Show(bool muted);
};

}  // namespace floe
