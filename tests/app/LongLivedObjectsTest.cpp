// The start of the game as main does it: the long-lived objects, then the first scene.

#include "app/LongLivedObjects.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "menus/NotificationsHandler.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Advertising.h"
#include "platform/services/MobileServices.h"
#include "platform/services/Notifications.h"
#include "progress/GameManager.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

class LongLivedObjectsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterScenes();
  }
  void StartGame() {
    CreateLongLivedObjects();
    ASSERT_TRUE(engine().LoadSceneNow(FirstScene()));
  }
  template <typename T>
  int Count() const {
    int n = 0;
    for (auto& o : engine_->objects()) n += o && o->GetComponent<T>();
    return n;
  }
};

TEST_F(LongLivedObjectsTest, AStartReadsTheProgressAndStartsTheServicesWhateverTheScene) {
  StartGame();
  Step(static_cast<int>(NotificationsHandler::kSchedulingDelaySeconds / kFrame) + 2);
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "newPlayerData.qelm"));
  EXPECT_TRUE(MobileServices::IsInitialized());
  EXPECT_EQ(Advertising::DataPrivacyConsent(), ConsentStatus::Granted);
  EXPECT_EQ(Notifications::PendingLocalNotifications().size(), 1u);
  // A later scene load keeps one of each, and calling the hook again adds nothing.
  ASSERT_TRUE(engine().LoadSceneNow(FirstScene()));
  CreateLongLivedObjects();
  Step();
  EXPECT_EQ(Count<GameManager>(), 1);
  EXPECT_EQ(Count<NotificationsHandler>(), 1);
}

}  // namespace
}  // namespace floe::testing
