#include "platform/services/MobileServices.h"

#include "platform/services/HeadlessOverlayPresenter.h"

namespace floe {
namespace {
MobileServicesRuntime& Runtime() {
  return MobileServicesRuntime::Get();
}
}  // namespace

bool MobileServices::IsInitialized() {
  return Runtime().IsInitialized();
}
void MobileServices::Init() {
  Runtime().Initialize();
}
void MobileServices::SetAdvertsAvailable(bool available) {
  Runtime().advertising().SetAvailable(available);
}
void MobileServices::SetGameServicesAvailable(bool available) {
  Runtime().gameServices().SetAvailable(available);
}
void MobileServices::SetRewardedAdSeconds(float seconds) {
  Runtime().advertising().SetRewardedAdSeconds(seconds);
}
void MobileServices::DeclareLeaderboard(const std::string& name, const std::string& id) {
  Runtime().gameServices().DeclareLeaderboard(name, id);
}
void MobileServices::UseLeaderboardServer(const LeaderboardServer& server,
                                          const std::string& playerName) {
  Runtime().UseLeaderboardServer(server, playerName);
}
void MobileServices::SetLeaderboardPlayerName(const std::string& name) {
  Runtime().SetLeaderboardPlayerName(name);
}
void MobileServices::UseSystemBrowser(bool use) {
  Runtime().UseSystemBrowser(use);
}
void MobileServices::SetPresenter(std::unique_ptr<OverlayPresenter> presenter) {
  Runtime().overlays().SetPresenter(std::move(presenter));
}
OverlayPresenter& MobileServices::presenter() {
  return Runtime().overlays().presenter();
}
HeadlessOverlayPresenter* MobileServices::headlessPresenter() {
  return dynamic_cast<HeadlessOverlayPresenter*>(&presenter());
}

void Advertising::GrantDataPrivacyConsent() {
  Runtime().advertising().GrantDataPrivacyConsent();
}
ConsentStatus Advertising::DataPrivacyConsent() {
  return Runtime().advertising().dataPrivacyConsent();
}
bool Advertising::IsRewardedAdReady() {
  return Runtime().IsInitialized() && Runtime().advertising().IsRewardedAdReady();
}
void Advertising::ShowRewardedAd() {
  if (Runtime().IsInitialized()) Runtime().advertising().ShowRewardedAd();
}
void Advertising::SubscribeRewardedAdCompleted(const void* owner, OutcomeHandler handler) {
  Runtime().advertising().rewardedAdCompleted().Subscribe(owner, std::move(handler));
}
void Advertising::SubscribeRewardedAdSkipped(const void* owner, OutcomeHandler handler) {
  Runtime().advertising().rewardedAdSkipped().Subscribe(owner, std::move(handler));
}
void Advertising::UnsubscribeRewardedAdCompleted(const void* owner) {
  if (auto* runtime = MobileServicesRuntime::Find())
    runtime->advertising().rewardedAdCompleted().Unsubscribe(owner);
}
void Advertising::UnsubscribeRewardedAdSkipped(const void* owner) {
  if (auto* runtime = MobileServicesRuntime::Find())
    runtime->advertising().rewardedAdSkipped().Unsubscribe(owner);
}
bool Advertising::IsInterstitialAdReady() {
  return Runtime().IsInitialized() && Runtime().advertising().IsInterstitialAdReady();
}
void Advertising::ShowInterstitialAd() {
  if (Runtime().IsInitialized()) Runtime().advertising().ShowInterstitialAd();
}

bool GameServices::IsInitialized() {
  return Runtime().gameServices().IsInitialized();
}
void GameServices::ShowLeaderboardUI() {
  Runtime().gameServices().ShowLeaderboardUI();
}
void GameServices::ShowAchievementsUI() {
  Runtime().gameServices().ShowAchievementsUI();
}
void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardName,
                               ReportCallback callback, CallbackOwner owner) {
  Runtime().gameServices().ReportScore(score, leaderboardName, std::move(callback),
                                       std::move(owner));
}
void GameServices::LoadLocalUserScore(const std::string& leaderboardName, ScoreCallback callback,
                                      CallbackOwner owner) {
  Runtime().gameServices().LoadLocalUserScore(leaderboardName, std::move(callback),
                                              std::move(owner));
}

void Notifications::GrantDataPrivacyConsent() {
  Runtime().GrantNotificationsConsent();
}
ConsentStatus Notifications::DataPrivacyConsent() {
  return Runtime().notificationsConsent();
}
int Notifications::ScheduleLocalNotification(std::chrono::seconds delay,
                                             const NotificationContent& content,
                                             NotificationRepeat repeat) {
  return Runtime().ScheduleNotification(content, delay, repeat);
}
const std::vector<ScheduledNotification>& Notifications::PendingLocalNotifications() {
  return Runtime().notifications().pending();
}

void NativeUI::ShowTwoButtonAlert(const std::string& title, const std::string& message,
                                  const std::string& firstButton, const std::string& secondButton,
                                  std::function<void(int)> onComplete, CallbackOwner owner) {
  Runtime().ShowTwoButtonAlert(title, message, firstButton, secondButton, std::move(onComplete),
                               std::move(owner));
}
void NativeUI::ShowToast(const std::string& message, ToastLength length) {
  Runtime().ShowToast(message, length);
}

bool Browser::OpenURL(const std::string& url) {
  return Runtime().OpenURL(url);
}

}  // namespace floe
