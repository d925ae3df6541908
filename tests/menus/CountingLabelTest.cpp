/*
 * Checks a text label that animates between numbers: setting a new text changes text() at once,
 * while drawnText holds the number on its way there and is empty when no count runs. A scene is
 * built with one label and an attached counter, then each test sets texts, steps frames and reads
 * the result, along with the sparkle that is active during a count.
 */
#include "menus/CountingLabel.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "run/MotionSetting.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

// A count label on a canvas, as the screens' top bars have them; frames of 0.02 s.
class CountingLabelTest : public EngineFixture {
 protected:
  void Build(const std::string& first, bool fromZero = false) {
    LoadScene("Counts", [this, first, fromZero] {
      GameObject& canvas = GameObject::Create("Canvas");
      canvas.AddComponent<Canvas>();
      GameObject& pill = GameObject::Create("Fish", &canvas);
      pill.AddComponent<RectTransform>(Anchor::Center, Vector2{0, 0}, Vector2{300, 100});
      label_ = &pill.AddComponent<UIText>(first);
      counting_ = &CountingLabel::Attach(*label_);
      counting_->countFirstFromZero = fromZero;
    });
    // The first frame lets the counter see the opening text, which later changes count from.
    Step();
  }
  bool Sparkles() const { return counting_->sparkle->gameObject().activeSelf(); }
  UIText* label_ = nullptr;
  CountingLabel* counting_ = nullptr;
};

TEST_F(CountingLabelTest, ARiseCountsUpWithASparkleWhileTheTextIsAlreadyNew) {
  Build("100");
  EXPECT_EQ(label_->drawnText, "");  // the balance as the screen opens: no count
  label_->SetText("160");
  Step();
  EXPECT_EQ(label_->text(), "160");
  int last = std::stoi(label_->drawnText);
  EXPECT_GE(last, 100);
  EXPECT_LT(last, 160);
  EXPECT_TRUE(Sparkles());
  for (int f = 0; f < 10; ++f) {
    Step();
    // An empty drawnText means the count has ended, and std::stoi would throw on it.
    if (label_->drawnText.empty()) break;
    int now = std::stoi(label_->drawnText);
    EXPECT_GE(now, last);
    last = now;
  }
  Step(30);  // 0.6 s in all
  EXPECT_EQ(label_->drawnText, "");
  EXPECT_FALSE(Sparkles());
}

TEST_F(CountingLabelTest, AFallCountsDownWithASparkleAndAPrefixIsKept) {
  Build("x8");
  label_->SetText("x5");
  Step(5);
  ASSERT_FALSE(label_->drawnText.empty());
  EXPECT_EQ(label_->drawnText.front(), 'x');
  // Skips the prefix, since std::stoi throws on text that starts with x: x7 gives 7.
  int shown = std::stoi(label_->drawnText.substr(1));
  EXPECT_GE(shown, 5);
  EXPECT_LE(shown, 8);
  EXPECT_TRUE(Sparkles());  // a purchase or an unlock spends: it shines as a reward does
}

TEST_F(CountingLabelTest, APanelsResultCountsFromZeroWhenFirstSeen) {
  Build("62", true);
  EXPECT_LT(std::stoi(label_->drawnText), 62);
  EXPECT_TRUE(Sparkles());
}

TEST_F(CountingLabelTest, UnderReducedMotionOrForTextTheNewValueShowsAtOnce) {
  Build("100");
  label_->SetText("Full");
  Step();
  EXPECT_EQ(label_->drawnText, "");
  // Puts a number back first, so that the jump to 160 has a value to count from and only reduced
  // motion can stop it.
  label_->SetText("100");
  Step();
  MotionSetting::SetReduced(true);
  label_->SetText("160");
  Step();
  EXPECT_EQ(label_->drawnText, "");
  EXPECT_FALSE(Sparkles());
}

}  // namespace
}  // namespace floe::testing
