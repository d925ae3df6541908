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

}  // namespace floe
