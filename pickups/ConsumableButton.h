#pragma once
#include <string>

#include "pickups/IConsumable.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIText.h"
#include "progress/GameManager.h"

namespace floe {

// What the three consumable buttons share. A press with stock left arms the button; the touch
// that began on it then drags a marker (an ice block with a consumable flag) over the board,
// and the release decides whether the consumable takes effect. Stock is taken only then, and
// saved at once. A button with an empty stock is greyed and takes no press.
class ConsumableButton : public Selectable, public IConsumable {
 public:
  ObjectTemplate markerTemplate;
  Ref<GameObject> marker;  // the marker being dragged; the scene owns it
  bool usedConsumable = false;
  float deltaX = 0, deltaY = 0;  // the marker's offset from the finger
  Ref<UIText> countText;

  int ID() const override { return id_; }
  int Count() const override { return count_; }
  void SetCount(int count) override { count_ = count; }
  void Use() override;
  void Add(int amount) override;
  void UpdateDisplay() override;

  void OnClick();
  virtual void OnRelease() = 0;

  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool over) override;

  // "x99" from 100 up, else "x" and the count.
  static std::string CountLabel(int count);

 protected:
  explicit ConsumableButton(GameManager::Consumable kind) : id_(kind), kind_(kind) {}
  GameManager::Consumable kind() const { return kind_; }
  // The marker has just been made at the finger.
  virtual void MarkerCreated(GameObject& /*made*/) {}
  virtual void LogUse() {}
  virtual void LogClick() {}

 private:
  void Drag();
  int id_;
  GameManager::Consumable kind_;
  int count_ = 0;
};

}  // namespace floe
