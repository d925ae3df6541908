#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace floe {

// Sound through SDL_mixer. Each engine channel is a mixer channel of its own: the effects
// channel (a new effect cuts the one playing), the music stream (a looping clip) and the
// channels of single sources. A muted channel plays on at volume 0. Pitch is done by
// resampling the clip, once per clip and pitch (in steps of 0.01).
class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the default audio device; with none (or no audio driver) logs one line and returns
  // null, so the game stays on silent sound.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void Play(int channel, const AudioClip& clip, float pitch, bool loop, float volume) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  void SetVolume(int channel, float volume) override;
  void SetPaused(bool paused) override;
  void Update(float) override {}
  void PlayArrived() override;

  // The clip a channel is playing now ("" when silent), for tests.
  std::string PlayingClip(int channel) const;
  // The mixer volume of a channel, 0 to 1.
  float Volume(int channel) const;
  // The number of sample frames of a clip as played at `pitch`; 0 when it cannot be loaded.
  std::size_t PlayedFrames(const AudioClip& clip, float pitch);

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<std::int16_t> samples;  // the resampled data a pitched chunk points into
  };
  MixerAudioBackend() = default;
  int MixChannel(int channel) const;
  Sound* Load(const AudioClip& clip, float pitch);

  // A clip asked for before its file has come, kept to be played once it has.
  struct Waiting {
    std::unique_ptr<AudioClip> clip;
    float pitch = 1;
    bool loop = false;
    float volume = 1;
  };
  int outputChannels_ = 2;
  bool paused_ = false;
  std::map<int, Waiting> waiting_;                       // engine channel -> what it waits to play
  std::map<std::pair<std::string, int>, Sound> sounds_;  // (clip path, pitch in hundredths)
  std::map<int, std::string> playing_;                   // mixer channel -> clip name
};

}  // namespace floe
