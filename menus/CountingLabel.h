#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace floe {

// A balance or a count that runs to its new value instead of jumping: when the label's text
// changes from one number to another (a purchase, an unlock, a reward; "x3" to "x6" as well),
// the drawn number counts there over `kSeconds` while a sparkle lights beside it. The
// label's text is set at once as always; only what is drawn runs behind. Under reduced motion
// the new number shows at once, with no sparkle.
class CountingLabel : public Component {
 public:
  static constexpr float kSeconds = 0.6f;
  static constexpr float kSparkleSeconds = 0.5f;

  Ref<UIText> label;
  Ref<UIImage> sparkle;  // beside the label; hidden but while it shines
  // Counts from 0 to the first number seen (a panel's result as it opens) instead of taking
  // the first number as it is (a balance as its screen opens).
  bool countFirstFromZero = false;

  // Adds counting to a label, with a sparkle at its right end (or its left with `sparkleLeft`).
  static CountingLabel& Attach(UIText& label, bool sparkleLeft = false);

  void LateUpdate() override;

 private:
  struct Number {
    std::string prefix;  // what comes before the digits ("x")
    long long value = 0;
  };
  static bool Parse(const std::string& text, Number& number);
  void CountFrom(const Number& from, const Number& to);
  void Shine();

  bool seenOnce_ = false;
  std::string seen_;
  Number from_, to_;
  long long shown_ = 0;
  float age_ = kSeconds;
  float sparkleAge_ = kSparkleSeconds;
};

}  // namespace floe
