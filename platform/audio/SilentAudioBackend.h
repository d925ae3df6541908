#pragma once
#include <map>
#include <string>
#include "platform/audio/AudioBackend.h"

namespace floe {

// Plays nothing but keeps time: a clip counts as playing for its length divided by its pitch,
// so headless runs see the same "is playing" answers as a player would.
class SilentAudioBackend : public AudioBackend {
 public:
  void Play(int channel, const AudioClip& clip, float pitch, bool loop, float volume) override;
  void Stop(int channel) override { playing_.erase(channel); }
  bool IsPlaying(int channel) const override { return playing_.contains(channel); }
  void SetVolume(int channel, float volume) override { volume_[channel] = volume; }
  void SetPaused(bool paused) override { paused_ = paused; }
  void Update(float seconds) override;
  // The clip last started on a channel, for tests.
  std::string LastClip(int channel) const;
  // The volume a channel plays at now, for tests.
  float Volume(int channel) const;

 private:
  struct Playing {
    std::string clip;
    float remaining;
    bool loop;
  };
  std::map<int, Playing> playing_;
  std::map<int, std::string> last_;
  std::map<int, float> volume_;
  bool paused_ = false;
};

}  // namespace floe
