#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/overlays/OverlayPresenter.h"

namespace floe {

// The overlays of the mobile services, one open at a time and the rest waiting their turn in
// the order asked, plus one toast. Each overlay's owner hears once how it ended.
class ServiceOverlays : public OverlayActions {
 public:
  // How an overlay ended besides an alert's button index (0, 1, ...).
  static constexpr int kClosedByPlayer = -1;
  static constexpr int kEndedByService = -2;
  using Ending = std::function<void(int)>;

  ServiceOverlays();  // shows through a headless presenter until another is set
  ~ServiceOverlays() override;

  void SetPresenter(std::unique_ptr<OverlayPresenter> presenter);
  OverlayPresenter& presenter() { return *presenter_; }

  // Shows `overlay` now, or once the overlays asked for before it have closed.
  void Open(Overlay overlay, Ending onEnd);
  bool IsOpen() const { return open_.has_value(); }
  // The overlay on screen now, if any.
  const Overlay* current() const { return open_ ? &open_->overlay : nullptr; }
  bool IsWaitingOrOpen(OverlayKind kind) const;
  void UpdateCountdown(float secondsLeft);
  // Closes the overlay on screen for a reason of the services' own (an advert ran out).
  void Close(int ending);

  // A new toast replaces the one showing; it goes after `seconds` of real time.
  void ShowToast(const std::string& message, float seconds);
  bool IsToastShowing() const { return toastSecondsLeft_ > 0; }
  // Advances the toast's timer by real (unscaled) time.
  void Tick(float unscaledSeconds);

  void OverlayClosed() override;
  void OverlayButtonPressed(int index) override;

 private:
  struct Entry {
    Overlay overlay;
    Ending onEnd;
  };
  void ShowNextIfIdle();

  std::unique_ptr<OverlayPresenter> presenter_;
  std::optional<Entry> open_;
  std::deque<Entry> waiting_;
  std::string toastMessage_;
  float toastSecondsLeft_ = 0;
};

}  // namespace floe
