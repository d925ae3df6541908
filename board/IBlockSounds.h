#pragma once

namespace floe {

// The sounds of the ice blocks. The sound manager plays them and registers itself here while it
// lives, so the board plays its sounds without knowing the menus that own the sound.
class IBlockSounds {
 public:
  virtual ~IBlockSounds() = default;
  virtual void PlayStartDragIceBlockSoundClip() = 0;
  virtual void PlayStopDragWithoutSnapIceBlockSoundClip() = 0;
  virtual void PlaySnapIceBlockSoundClip() = 0;
  virtual void PlayRotateIceBlockSoundClip() = 0;

  // The one that plays them now, or null (a board without sound, in tests). Not owned.
  static inline IBlockSounds* current = nullptr;
};

}  // namespace floe
