#include "menus/CountingLabel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "run/MotionSetting.h"

namespace floe {

CountingLabel& CountingLabel::Attach(UIText& label, bool sparkleLeft) {
  GameObject& owner = label.gameObject();
  auto& counting = owner.AddComponent<CountingLabel>();
  counting.label = label;
  GameObject& shine = GameObject::Create("CountSparkle", &owner);
  Vector2 side = sparkleLeft ? Anchor::Left : Anchor::Right;
  shine.AddComponent<RectTransform>(side, Vector2{0, 0}, Vector2{90, 90});
  auto& image = shine.AddComponent<UIImage>("sparkle.svg");
  image.raycastTarget = false;
  counting.sparkle = image;
  shine.SetActive(false);
  return counting;
}

bool CountingLabel::Parse(const std::string& text, Number& number) {
  std::size_t digits = text.find_first_of("0123456789");
  if (digits == std::string::npos || text.size() - digits > 12) return false;
  for (std::size_t i = digits; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  number.prefix = text.substr(0, digits);
  number.value = std::stoll(text.substr(digits));
  return true;
}

void CountingLabel::LateUpdate() {
  if (!label) return;
  const std::string& now = label->text();
  if (!seenOnce_ || now != seen_) {
    Number to, from;
    bool counts = Parse(now, to);
    if (!seenOnce_ && !countFirstFromZero) counts = false;
    if (!seenOnce_)
      from = {to.prefix, 0};
    else
      counts = counts && Parse(seen_, from) && from.prefix == to.prefix;
    // A count under way goes on from where it has got to.
    if (counts && age_ < kSeconds) from.value = shown_;
    seenOnce_ = true;
    seen_ = now;
    if (counts && from.value != to.value && !MotionSetting::Reduced()) {
      CountFrom(from, to);
    } else {
      age_ = kSeconds;
      label->drawnText.clear();
    }
  }
  // Unscaled: the victory and game-over panels stop the game's clock.
  if (age_ < kSeconds) {
    age_ += Time::unscaledDeltaTime();
    float u = std::min(1.0f, age_ / kSeconds);
    float eased = 1 - (1 - u) * (1 - u);
    shown_ = from_.value + std::llround(static_cast<double>(to_.value - from_.value) * eased);
    label->drawnText = u >= 1 ? "" : to_.prefix + std::to_string(shown_);
  }
  Shine();
}

void CountingLabel::CountFrom(const Number& from, const Number& to) {
  from_ = from;
  to_ = to;
  shown_ = from.value;
  age_ = 0;
  label->drawnText = from.prefix + std::to_string(from.value);
  sparkleAge_ = 0;
}

// The sparkle swells, turns a little and fades.
void CountingLabel::Shine() {
  if (!sparkle) return;
  bool shining = sparkleAge_ < kSparkleSeconds;
  if (sparkle->gameObject().activeSelf() != shining) sparkle->gameObject().SetActive(shining);
  if (!shining) return;
  sparkleAge_ += Time::unscaledDeltaTime();
  float u = std::min(1.0f, sparkleAge_ / kSparkleSeconds);
  float size = 0.5f + 0.9f * std::sin(Mathf::kPi * u);
  sparkle->transform().SetLocalScale({size, size});
  sparkle->transform().SetRotation(90 * u);
  sparkle->color.a = 1 - u * u;
}

}  // namespace floe
