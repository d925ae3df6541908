#pragma once
#include <string>
#include <utility>
#include <vector>

namespace floe {

// The screens the local mobile services put over the game.
enum class OverlayKind { RewardedAd, Interstitial, Alert, Leaderboard, Achievements };

struct OverlayRow {
  std::string label;
  std::string value;
  bool highlight = false;  // the local player's own line
};

// What one overlay shows. Adverts and panels have a close button; an alert has only its
// buttons (the first is index 0).
struct Overlay {
  OverlayKind kind = OverlayKind::Alert;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  std::vector<OverlayRow> rows;  // a leaderboard panel's lines
  float secondsLeft = 0;         // a rewarded advert's countdown

  // Whether the player may close it: all but alerts, which are answered by their buttons.
  bool HasCloseButton() const { return kind != OverlayKind::Alert; }

  static Overlay Make(OverlayKind kind, std::string title, std::string message = {}) {
    Overlay overlay;
    overlay.kind = kind;
    overlay.title = std::move(title);
    overlay.message = std::move(message);
    return overlay;
  }
};

// The player's answers to an overlay, reported by the presenter to the services.
class OverlayActions {
 public:
  virtual ~OverlayActions() = default;
  virtual void OverlayClosed() = 0;
  virtual void OverlayButtonPressed(int index) = 0;
};

// Shows what the services ask for. The services drive it: at most one overlay is open at a
// time, and a toast may show beside it. An implementation reports the player's presses with
// PressClose and PressButton.
class OverlayPresenter {
 public:
  virtual ~OverlayPresenter() = default;

  void Connect(OverlayActions* actions) { actions_ = actions; }

  virtual void ShowOverlay(const Overlay& overlay) = 0;
  // The open rewarded advert has this many seconds left.
  virtual void UpdateCountdown(float secondsLeft) = 0;
  virtual void HideOverlay() = 0;
  virtual void ShowToast(const std::string& message) = 0;
  virtual void HideToast() = 0;

 protected:
  void PressClose() {
    if (actions_) actions_->OverlayClosed();
  }
  void PressButton(int index) {
    if (actions_) actions_->OverlayButtonPressed(index);
  }

 private:
  OverlayActions* actions_ = nullptr;
};

}  // namespace floe
