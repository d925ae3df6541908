#include "platform/audio/SilentAudioBackend.h"

#include "platform/audio/AudioClip.h"

namespace floe {

void SilentAudioBackend::Play(int channel, const AudioClip& clip, float pitch, bool loop,
                              float volume) {
  float p = pitch > 0.01f ? pitch : 0.01f;
  playing_[channel] = {clip.name, clip.lengthSeconds / p, loop};
  last_[channel] = clip.name;
  volume_[channel] = volume;
}

float SilentAudioBackend::Volume(int channel) const {
  auto it = volume_.find(channel);
  return it == volume_.end() ? 0.0f : it->second;
}

void SilentAudioBackend::Update(float seconds) {
  if (paused_) return;
  for (auto it = playing_.begin(); it != playing_.end();) {
    it->second.remaining -= seconds;
    it = (!it->second.loop && it->second.remaining <= 0) ? playing_.erase(it) : ++it;
  }
}

std::string SilentAudioBackend::LastClip(int channel) const {
  auto it = last_.find(channel);
  return it == last_.end() ? "" : it->second;
}

}  // namespace floe
