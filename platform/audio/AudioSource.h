#pragma once
#include <memory>
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace floe {

// A sound source on a scene object. Output picks the effects channel, the music stream or a
// channel of its own.
class AudioSource : public Component {
 public:
  enum class Output { Effects, Music, Own };
  explicit AudioSource(Output output = Output::Own) : output_(output) {}

  std::shared_ptr<AudioClip> clip;
  bool mute = false;
  bool loop = false;
  float pitch = 1;
  float volume = 1;

  void Play();
  void PlayClip(const std::shared_ptr<AudioClip>& c) {
    clip = c;
    Play();
  }
  void Stop();
  // Mutes or unmutes the source, also what it is playing now: a muted sound goes on silently
  // and is heard again from where it has got to when unmuted.
  void SetMute(bool muted);
  bool isPlaying() const;
  int channel() const;

  void OnDestroy() override;

 private:
  Output output_;
  mutable int ownChannel_ = 0;
};

}  // namespace floe
