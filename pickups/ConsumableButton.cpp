#include "pickups/ConsumableButton.h"

#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "run/InGameEvents.h"

namespace floe {

std::string ConsumableButton::CountLabel(int count) {
  return count >= 100 ? "x99" : "x" + std::to_string(count);
}

void ConsumableButton::Start() {
  if (GameManager::instance) count_ = GameManager::instance->GetPowerupUses(kind_);
  UpdateDisplay();
}

void ConsumableButton::UpdateDisplay() {
  if (countText) countText->SetText(CountLabel(count_));
  interactable = count_ > 0;
}

void ConsumableButton::OnClick() {
  LogClick();
  if (count_ > 0) usedConsumable = true;
}

void ConsumableButton::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnClick();
}

void ConsumableButton::OnPointerUp(const PointerEvent& event, bool over) {
  Selectable::OnPointerUp(event, over);
  OnRelease();
}

void ConsumableButton::Update() {
  if (usedConsumable && Input::rawTouchCount() > 0) Drag();
}

// The touch began on the button, so the board never sees it: the drag reads it raw.
void ConsumableButton::Drag() {
  Touch touch = Input::GetRawTouch(0);
  Camera* camera = Camera::main();
  if (!camera) return;
  Vector2 w = camera->ScreenToWorldPoint(touch.position).xy();
  switch (touch.phase) {
    case TouchPhase::Began:
      if (GameObject* made = Instantiate(markerTemplate, {w.x, w.y, 0})) {
        marker = made;
        MarkerCreated(*made);
      }
      break;
    case TouchPhase::Moved:
      if (marker) {
        marker->SendMessage("HoldStarted");
        marker->transform.SetPosition({w.x - deltaX, w.y - deltaY, 0});
      }
      break;
    case TouchPhase::Ended:
      Debug::Log("Ended");
      break;
    default:
      break;
  }
}

// Refused at an empty stock: a second marker released while the first was still settling
// cannot take the stock below 0.
void ConsumableButton::Use() {
  if (count_ <= 0) return;
  LogUse();
  InGameEvents::ConsumableUsed(*this);
  count_ -= 1;
  if (GameManager::instance) {
    GameManager::instance->SetPowerupUses(kind_, count_);
    GameManager::instance->SaveProgress();
  }
  UpdateDisplay();
}

void ConsumableButton::Add(int amount) {
  count_ += amount;
  if (GameManager::instance) {
    GameManager::instance->SetPowerupUses(kind_, count_);
    GameManager::instance->SaveProgress();
  }
  UpdateDisplay();
}

}  // namespace floe
