#pragma once

namespace floe {

// A part of the engine that lives beside the scene objects and is called at fixed points of the
// frame: the physics world, the sound output. Engine::System<T>() creates one on first use;
// the engine owns it and destroys it after the last scene object.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // At the start of each frame, with the frame's real time.
  virtual void BeginFrame(float /*unscaledDeltaSeconds*/) {}
  // Once per fixed physics step of game time.
  virtual void FixedStep(float /*seconds*/) {}
};

}  // namespace floe
