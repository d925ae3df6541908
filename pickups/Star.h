#pragma once
#include <memory>

#include "pickups/ICollectible.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace floe {

// A star of a campaign level (ID 11): collected by the character; the level's end counts it
// from the announcement.
class Star : public Component, public ICollectible {
 public:
  std::shared_ptr<AudioClip> collectSound;

  int ID() const override { return 11; }
  void Collect() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace floe
