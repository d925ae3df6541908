#pragma once
#include <string>

#include "character/CharacterController.h"
#include "support/EngineFixture.h"

namespace floe::testing {

// The real "EndlessGame" scene with the game's long-lived objects, played from a folder of
// chunk files under tests/run/chunks/ and driven by touches in world units.
class EndlessRunFixture : public EngineFixture {
 protected:
  void TearDown() override;

  // Loads the run from tests/run/chunks/FOLDER and runs its first frame.
  void StartRun(const std::string& folder);
  CharacterController* Character() const;
  GameObject& Named(const std::string& name) const;
  // Presses on `from`, holds past the drag delay, moves to `to` in steps and lets go.
  void Drag(Vector2 from, Vector2 to);
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Steps until `done` holds or `seconds` of frames have passed; returns whether it held.
  template <class Done>
  bool StepUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // The two-cell block of the melt chunks snapped above the penguin, which then walks onto it.
  void SnapBlockAbovePenguin();
  // Snaps the block above the penguin and waits for the fall and the respawn offer.
  void FallIntoOffer();
  int gameOvers_ = 0;
};

}  // namespace floe::testing
