#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/QuietAlsa.h"
#include "platform/core/Math.h"
#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {
namespace {
constexpr int kFrequency = 44100;
constexpr int kMusicMixChannel = 1;
constexpr int kFirstOwnMixChannel = 2;

int PitchKey(float pitch) {
  return std::max(1, static_cast<int>(std::lround(pitch * 100)));
}

// The clip's samples stretched by 1/pitch, by linear interpolation between frames.
std::vector<std::int16_t> Resample(const Mix_Chunk& chunk, int channels, float pitch) {
  auto* in = reinterpret_cast<const std::int16_t*>(chunk.abuf);
  std::size_t frames = chunk.alen / sizeof(std::int16_t) / channels;
  std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
  std::vector<std::int16_t> out(outFrames * channels);
  for (std::size_t f = 0; f < outFrames; ++f) {
    double at = static_cast<double>(f) * pitch;
    std::size_t i = std::min(static_cast<std::size_t>(at), frames - 1);
    std::size_t j = std::min(i + 1, frames - 1);
    double t = at - static_cast<double>(i);
    for (int c = 0; c < channels; ++c)
      out[f * channels + c] = static_cast<std::int16_t>(
          std::lround(in[i * channels + c] * (1 - t) + in[j * channels + c] * t));
  }
  return out;
}

// A page fetches the music after its first frame; anywhere else a missing file is missing.
bool OnItsWay(const AudioClip& clip) {
#ifdef __EMSCRIPTEN__
  return !FileSystem::Exists(clip.path);
#else
  (void)clip;
  return false;
#endif
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  // Whatever goes wrong is said once, below, not in ALSA's many lines.
  QuietAlsa quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::Log(std::string("No audio device, sound is off: ") + SDL_GetError());
    return nullptr;
  }
  // The exact format is asked for, so every loaded clip is 16-bit samples we can resample.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    Debug::Log(std::string("No audio device, sound is off: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  Mix_AllocateChannels(8);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [key, sound] : sounds_) Mix_FreeChunk(sound.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::MixChannel(int channel) const {
  if (channel == kEffectsChannel) return 0;
  if (channel == kMusicChannel) return kMusicMixChannel;
  return kFirstOwnMixChannel + channel - 1;
}

MixerAudioBackend::Sound* MixerAudioBackend::Load(const AudioClip& clip, float pitch) {
  auto key = std::make_pair(clip.path, PitchKey(pitch));
  if (auto it = sounds_.find(key); it != sounds_.end())
    return it->second.chunk ? &it->second : nullptr;
  Sound& sound = sounds_[key];
  if (key.second == 100) {
    sound.chunk = Mix_LoadWAV(clip.path.c_str());
    if (sound.chunk) return &sound;
    // In a browser a missing file is still on its way: asked for again when it has come.
    if (OnItsWay(clip)) {
      sounds_.erase(key);
      return nullptr;
    }
    Debug::LogWarning("Cannot play " + clip.path + ": " + Mix_GetError());
    return nullptr;
  }
  Sound* original = Load(clip, 1.0f);
  if (!original || original->chunk->alen == 0) return nullptr;
  sound.samples = Resample(*original->chunk, outputChannels_, static_cast<float>(key.second) / 100);
  sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                  static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t)));
  return sound.chunk ? &sound : nullptr;
}

std::size_t MixerAudioBackend::PlayedFrames(const AudioClip& clip, float pitch) {
  Sound* sound = Load(clip, pitch);
  return sound ? sound->chunk->alen / sizeof(std::int16_t) / outputChannels_ : 0;
}

void MixerAudioBackend::Play(int channel, const AudioClip& clip, float pitch, bool loop,
                             float volume) {
  int mix = MixChannel(channel);
  if (mix >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(mix + 8);
  Mix_HaltChannel(mix);  // the sound playing on the channel is cut off
  playing_.erase(mix);
  waiting_.erase(channel);
  Sound* sound = Load(clip, pitch > 0.01f ? pitch : 0.01f);
  if (!sound) {
    if (OnItsWay(clip))
      waiting_[channel] = {std::make_unique<AudioClip>(clip), pitch, loop, volume};
    return;
  }
  Mix_Volume(mix, static_cast<int>(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(mix, sound->chunk, loop ? -1 : 0) == mix) playing_[mix] = clip.name;
  if (paused_) Mix_Pause(mix);
}

void MixerAudioBackend::PlayArrived() {
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& [channel, play] : waiting)
    Play(channel, *play.clip, play.pitch, play.loop, play.volume);
}

void MixerAudioBackend::Stop(int channel) {
  int mix = MixChannel(channel);
  if (mix < Mix_AllocateChannels(-1)) Mix_HaltChannel(mix);
  playing_.erase(mix);
  waiting_.erase(channel);
}

bool MixerAudioBackend::IsPlaying(int channel) const {
  int mix = MixChannel(channel);
  return mix < Mix_AllocateChannels(-1) && Mix_Playing(mix) != 0;
}

void MixerAudioBackend::SetVolume(int channel, float volume) {
  if (auto it = waiting_.find(channel); it != waiting_.end()) it->second.volume = volume;
  int mix = MixChannel(channel);
  if (mix >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(mix + 8);
  Mix_Volume(mix, static_cast<int>(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
}

float MixerAudioBackend::Volume(int channel) const {
  int mix = MixChannel(channel);
  if (mix >= Mix_AllocateChannels(-1)) return 0;
  return static_cast<float>(Mix_Volume(mix, -1)) / MIX_MAX_VOLUME;
}

void MixerAudioBackend::SetPaused(bool paused) {
  paused_ = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

std::string MixerAudioBackend::PlayingClip(int channel) const {
  if (!IsPlaying(channel)) return "";
  auto it = playing_.find(MixChannel(channel));
  return it == playing_.end() ? "" : it->second;
}

}  // namespace floe
