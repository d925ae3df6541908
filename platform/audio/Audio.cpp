#include "platform/audio/Audio.h"

#include <cstdint>
#include <cstring>

#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"

namespace floe {
namespace {
std::uint32_t ReadU32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
std::uint16_t ReadU16(const std::string& b, std::size_t at) {
  std::uint16_t v = 0;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

// Length of a RIFF/WAVE file in seconds, or a negative value when it is not one.
float WavLength(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return -1;
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    std::uint32_t size = ReadU32(bytes, at + 4);
    if (id == "fmt " && at + 20 <= bytes.size()) byteRate = ReadU32(bytes, at + 16);
    if (id == "data")
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : -1;
    if (size > bytes.size()) return -1;
    at += 8 + size + (size & 1);
  }
  (void)ReadU16;
  return -1;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  std::string path = Engine::Current().assetPath("sounds/" + name + ".wav");
  auto bytes = FileSystem::ReadFile(path);
  float length = bytes ? WavLength(*bytes) : -1;
  if (length < 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->path = path;
  clip->lengthSeconds = length;
  return clip;
}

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

int AudioSource::channel() const {
  if (output_ == Output::Effects) return AudioBackend::kEffectsChannel;
  if (output_ == Output::Music) return AudioBackend::kMusicChannel;
  if (!ownChannel_) ownChannel_ = Engine::Current().audio().AllocateChannel();
  return ownChannel_;
}

void AudioSource::Play() {
  if (!clip) return;
  // A muted source stays silent but the game still sees it play, as on a phone.
  Engine::Current().audio().Play(channel(), *clip, pitch, loop, mute ? 0.0f : volume);
}

void AudioSource::SetMute(bool muted) {
  mute = muted;
  Engine::Current().audio().SetVolume(channel(), mute ? 0.0f : volume);
}

void AudioSource::Stop() {
  Engine::Current().audio().Stop(channel());
}

bool AudioSource::isPlaying() const {
  return Engine::Current().audio().IsPlaying(channel());
}

void AudioSource::OnDestroy() {
  if (output_ == Output::Own && ownChannel_) Stop();
}

}  // namespace floe
