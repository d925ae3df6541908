#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioOutput.h"

namespace floe {

int AudioSource::channel() const {
  if (output_ == Output::Effects) return AudioBackend::kEffectsChannel;
  if (output_ == Output::Music) return AudioBackend::kMusicChannel;
  if (!ownChannel_) ownChannel_ = AudioOutput::Current().backend().AllocateChannel();
  return ownChannel_;
}

void AudioSource::Play() {
  if (!clip) return;
  // A muted source stays silent but the game still sees it play, as on a phone.
  AudioOutput::Current().backend().Play(channel(), *clip, pitch, loop, mute ? 0.0f : volume);
}

void AudioSource::SetMute(bool muted) {
  mute = muted;
  AudioOutput::Current().backend().SetVolume(channel(), mute ? 0.0f : volume);
}

void AudioSource::Stop() {
  AudioOutput::Current().backend().Stop(channel());
}

bool AudioSource::isPlaying() const {
  return AudioOutput::Current().backend().IsPlaying(channel());
}

void AudioSource::OnDestroy() {
  if (output_ == Output::Own && ownChannel_) Stop();
}

}  // namespace floe
