#pragma once

namespace floe {

struct AudioClip;

// Where sound goes. Channel 0 is the effects channel (a new effect cuts the one playing),
// channel kMusicChannel the music stream; other channels belong to single audio sources.
class AudioBackend {
 public:
  static constexpr int kEffectsChannel = 0;
  static constexpr int kMusicChannel = -1;
  virtual ~AudioBackend() = default;
  virtual void Play(int channel, const AudioClip& clip, float pitch, bool loop, float volume) = 0;
  virtual void Stop(int channel) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  // Changes the volume of what a channel is playing now (a source muted or unmuted mid-play).
  virtual void SetVolume(int channel, float volume) {
    (void)channel;
    (void)volume;
  }
  virtual void SetPaused(bool paused) = 0;  // the app went to the background
  // Sound files that were still on their way have come (a browser fetches the music after the
  // first frame): what was asked to play them starts now.
  virtual void PlayArrived() {}
  // Called once a frame with the real time that passed.
  virtual void Update(float seconds) = 0;
  int AllocateChannel() { return nextChannel_++; }

 private:
  int nextChannel_ = 1;
};

}  // namespace floe
