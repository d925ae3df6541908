#pragma once
#include <memory>
#include <vector>

#include "board/IBlockSounds.h"
#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace floe {

// The one sound manager: an effects source (one effect at a time; a new one cuts the one
// playing) and a music source, mute switches and the board's sounds. It keeps itself in
// `instance` and survives scene loads; a copy in a later scene removes itself.
class SoundManager : public Component, public IBlockSounds {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  Ref<AudioSource> efxSource;
  Ref<AudioSource> musicSource;
  static inline SoundManager* instance = nullptr;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;
  Clip startDragIceBlockSoundClip;
  Clip stopDragWithoutSnapIceBlockSoundClip;
  Clip snapIceBlockSoundClip;
  Clip rotateIceBlockSoundClip;
  Clip collectStar;

  void Awake() override;
  void OnDestroy() override;

  void ToggleAllSounds(bool muted);
  void ToggleEFX(bool muted);
  void ToggleMusic(bool muted);
  // A null clip plays nothing.
  void PlaySingle(const Clip& clip);
  void PlayStartDragIceBlockSoundClip() override { PlaySingle(startDragIceBlockSoundClip); }
  void PlayStopDragWithoutSnapIceBlockSoundClip() override {
    PlaySingle(stopDragWithoutSnapIceBlockSoundClip);
  }
  void PlaySnapIceBlockSoundClip() override { PlaySingle(snapIceBlockSoundClip); }
  void PlayRotateIceBlockSoundClip() override { PlaySingle(rotateIceBlockSoundClip); }
  // One clip at random with a random pitch, which stays for later effects.
  void RandomizeSfx(const std::vector<Clip>& clips);

  // The scene object "SoundManager" with both sources and the board's clips loaded by name.
  static GameObject& CreateObject();
};

}  // namespace floe
