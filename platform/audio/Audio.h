#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace floe {

// A sound loaded from a WAV file under the assets' "sounds" folder.
struct AudioClip {
  std::string name;
  std::string path;
  float lengthSeconds = 0;
  // The clip named `name` ("snap" -> sounds/snap.wav); null when the file is missing or bad.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
};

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
  // Called once a frame with the real time that passed.
  virtual void Update(float seconds) = 0;
  int AllocateChannel() { return nextChannel_++; }

 private:
  int nextChannel_ = 1;
};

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
