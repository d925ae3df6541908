#pragma once
#include <memory>

#include "pickups/IPowerup.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace floe {

class PowerupManager;

// What the three powerup pickups share: touched by the character, the pickup starts its
// effect on the character's `PowerupManager`, announces itself and goes.
class PowerupPickup : public Component, public IPowerup {
 public:
  std::shared_ptr<AudioClip> collectClip;  // played when it is picked up

  int ID() const override { return id_; }
  void SetID(int id) { id_ = id; }
  void ActivatePowerup() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  explicit PowerupPickup(int id) : id_(id) {}
  // Starts this kind's effect.
  virtual void Use(PowerupManager& manager) = 0;

 private:
  int id_;
};

}  // namespace floe
