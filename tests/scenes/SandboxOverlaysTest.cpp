#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Advertising.h"
#include "platform/services/MobileServices.h"
#include "platform/services/NativeUI.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "platform/services/overlays/ScreenOverlayPresenter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIText.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

// The services' overlays drawn over the sandbox with the game's own pictures and fonts. The
// screenshots go to the test's data directory, or to $FLOE_SCREENSHOT_DIR to be looked at.
class SandboxOverlaysTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    screen_ = std::make_unique<HeadlessPresenter>(engine());
    MobileServices::SetPresenter(std::make_unique<ScreenOverlayPresenter>());
    MobileServices::Init();
    RegisterScenes();
    ASSERT_TRUE(engine().LoadSceneNow("Sandbox"));
    Step();
  }
  void TearDown() override {
    MobileServices::SetPresenter(std::make_unique<HeadlessOverlayPresenter>());
    screen_.reset();
    EngineFixture::TearDown();
  }
  void Shoot(const std::string& name) {
    Step();
    screen_->Draw();
    const char* dir = std::getenv("FLOE_SCREENSHOT_DIR");
    std::filesystem::path path = (dir ? std::filesystem::path(dir) : dataDir_) / (name + ".png");
    EXPECT_TRUE(screen_->SaveScreenshot(path.string()));
  }
  // Every label of the open overlay that had to be drawn smaller than its font size.
  std::vector<std::string> ShrunkLabels() {
    std::vector<std::string> shrunk;
    GameObject* overlay = GameObject::Find("Overlay");
    if (!overlay) return {"no overlay"};
    for (UIText* label : overlay->GetComponentsInChildren<UIText>()) {
      Rect r = label->gameObject().GetComponent<RectTransform>()->screenRect();
      Canvas* canvas = label->gameObject().GetComponent<RectTransform>()->canvas();
      float scale = canvas->scaleFactor();
      if (label->PixelSize(screen_->renderer(), r, scale) <
          static_cast<int>(label->fontSize * scale * 0.95f))
        shrunk.push_back(label->text());
    }
    return shrunk;
  }
  // Whether the drawn label stands out from what is behind it: the middle half of its
  // rectangle, where its short text lies, spans a wide range of brightness (the text against
  // its background, whichever way round).
  bool Readable(const std::string& text) {
    GameObject* overlay = GameObject::Find("Overlay");
    for (UIText* label : overlay->GetComponentsInChildren<UIText>()) {
      if (label->text() != text) continue;
      Rect r = label->gameObject().GetComponent<RectTransform>()->screenRect();
      float darkest = 1, lightest = 0;
      for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x + r.width / 4);
             x < static_cast<int>(r.x + r.width * 3 / 4); ++x) {
          Color c = screen_->PixelAt(x, y);
          float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
          darkest = std::min(darkest, luminance);
          lightest = std::max(lightest, luminance);
        }
      return lightest - darkest > 0.45f;
    }
    return false;
  }
  std::unique_ptr<HeadlessPresenter> screen_;
};

TEST_F(SandboxOverlaysTest, ARewardedAdvertOverTheBoardFitsItsTexts) {
  ASSERT_TRUE(Advertising::IsRewardedAdReady());
  Advertising::ShowRewardedAd();
  Shoot("sandbox_rewarded_ad");
  EXPECT_TRUE(ShrunkLabels().empty()) << ShrunkLabels().front();
  EXPECT_TRUE(Readable("Advert"));
  EXPECT_TRUE(Readable("5"));
}

TEST_F(SandboxOverlaysTest, AnAlertOverTheBoardFitsItsTextsAndButtons) {
  NativeUI::ShowTwoButtonAlert("Out of lives", "Wait for a new life or buy one for 10 golden fish?",
                               "YES", "Not yet", [](int) {});
  Shoot("sandbox_alert");
  EXPECT_TRUE(ShrunkLabels().empty()) << ShrunkLabels().front();
  EXPECT_TRUE(Readable("Out of lives"));
  NativeUI::ShowToast("Not enough golden fish");
  Shoot("sandbox_toast");
}

}  // namespace
}  // namespace floe::testing
