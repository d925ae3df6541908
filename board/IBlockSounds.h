#pragma once

namespace floe {

// The sounds of the ice blocks. The sound manager plays them and sets itself in the engine's
// slot for them (EngineSlot<IBlockSounds>) while it lives, so the board plays its sounds
// without knowing the menus that own the sound; a board without sound (in tests) finds none.
class IBlockSounds {
 public:
  virtual ~IBlockSounds() = default;
  virtual void PlayStartDragIceBlockSoundClip() = 0;
  virtual void PlayStopDragWithoutSnapIceBlockSoundClip() = 0;
  virtual void PlaySnapIceBlockSoundClip() = 0;
  virtual void PlayRotateIceBlockSoundClip() = 0;
};

}  // namespace floe
