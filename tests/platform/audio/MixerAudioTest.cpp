#include "platform/audio/AudioOutput.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/audio/Audio.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

// Sound through the real mixer on SDL's dummy driver, which plays in real time into nothing.
class MixerAudioTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto opened = MixerAudioBackend::Open();
    ASSERT_TRUE(opened) << "the dummy audio driver opens";
    mixer = opened.get();
    AudioOutput::Current().SetBackend(std::move(opened));
  }
  void TearDown() override {
    AudioOutput::Current().SetBackend(std::make_unique<SilentAudioBackend>());
    EngineFixture::TearDown();
    unsetenv("SDL_AUDIODRIVER");
  }
  // A tone of `seconds` as a 22.05 kHz mono WAV (the mixer converts it).
  AudioClip Tone(const std::string& name, float seconds) {
    const int rate = 22050;
    int frames = static_cast<int>(seconds * rate);
    std::string path = (dataDir_ / (name + ".wav")).string();
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(8000 * std::sin(i * 0.1)));
    return {name, path, seconds};
  }
  // Waits (real time) until the channel falls silent; false after `limit` seconds.
  bool WaitUntilSilent(int channel, float limit) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(limit);
    while (std::chrono::steady_clock::now() < end) {
      if (!mixer->IsPlaying(channel)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  MixerAudioBackend* mixer = nullptr;
  static constexpr int kFx = AudioBackend::kEffectsChannel;
  static constexpr int kMusic = AudioBackend::kMusicChannel;
};

TEST_F(MixerAudioTest, NewEffectCutsThePlayingOneAndLeavesTheMusicAlone) {
  AudioClip drag = Tone("drag", 2), snap = Tone("snap", 2), theme = Tone("theme", 1);
  mixer->Play(kMusic, theme, 1, true, 1);
  mixer->Play(kFx, drag, 1, false, 1);
  mixer->Play(kFx, snap, 1, false, 1);
  EXPECT_EQ(mixer->PlayingClip(kFx), "snap");
  EXPECT_EQ(mixer->PlayingClip(kMusic), "theme");
  mixer->Stop(kFx);
  EXPECT_FALSE(mixer->IsPlaying(kFx));
  EXPECT_TRUE(mixer->IsPlaying(kMusic));
}

TEST_F(MixerAudioTest, EffectEndsAfterItsLengthWhileLoopingMusicGoesOn) {
  AudioClip pop = Tone("pop", 0.05f), theme = Tone("theme", 0.05f);
  mixer->Play(kMusic, theme, 1, true, 1);
  mixer->Play(kFx, pop, 1, false, 1);
  EXPECT_TRUE(WaitUntilSilent(kFx, 3));
  EXPECT_TRUE(mixer->IsPlaying(kMusic));
}

TEST_F(MixerAudioTest, MutedSourcePlaysOnSilentlyAndIsHeardAgainWhenUnmuted) {
  GameObject& object = GameObject::Create("SoundManager");
  auto& music = object.AddComponent<AudioSource>(AudioSource::Output::Music);
  music.clip = std::make_shared<AudioClip>(Tone("theme", 2));
  music.loop = true;
  music.volume = 0.5f;
  music.mute = true;
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(mixer->Volume(kMusic), 0);
  music.SetMute(false);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(mixer->Volume(kMusic), 0.5f, 0.01f);
  music.SetMute(true);
  EXPECT_FLOAT_EQ(mixer->Volume(kMusic), 0);
  EXPECT_EQ(mixer->PlayingClip(kMusic), "theme");
}

TEST_F(MixerAudioTest, PitchResamplesTheClip) {
  AudioClip tone = Tone("tone", 1);
  std::size_t normal = mixer->PlayedFrames(tone, 1);
  ASSERT_NEAR(static_cast<double>(normal), 44100, 50);  // converted to the device's rate
  EXPECT_NEAR(static_cast<double>(mixer->PlayedFrames(tone, 2)), normal / 2.0, 2);
  EXPECT_NEAR(static_cast<double>(mixer->PlayedFrames(tone, 0.95f)), normal / 0.95, 2);
  mixer->Play(kFx, tone, 1.05f, false, 1);
  EXPECT_EQ(mixer->PlayingClip(kFx), "tone");
}

TEST_F(MixerAudioTest, PausedSoundHoldsItsPlaceUntilResumed) {
  AudioClip chime = Tone("chime", 1);
  mixer->Play(kFx, chime, 1, false, 1);
  mixer->SetPaused(true);
  EXPECT_FALSE(WaitUntilSilent(kFx, 1.5f));
  mixer->SetPaused(false);
  EXPECT_TRUE(WaitUntilSilent(kFx, 5));
}

TEST_F(MixerAudioTest, MissingClipPlaysNothingAndSaysSo) {
  AudioClip missing{"gone", (dataDir_ / "gone.wav").string(), 1};
  mixer->Play(kFx, missing, 1, false, 1);
  EXPECT_FALSE(mixer->IsPlaying(kFx));
  int warnings = 0;
  for (const LogLine& line : engine().log().lines())
    warnings += line.text.rfind("Cannot play " + missing.path, 0) == 0;
  EXPECT_EQ(warnings, 1);
}

TEST(MixerAudioFallback, NoAudioDeviceLeavesSoundSilentWithOneLogLine) {
  EngineOptions options;
  options.dataDir = (std::filesystem::temp_directory_path() / "floe-audio-fallback").string();
  Engine engine(options);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(MixerAudioBackend::Open(), nullptr);
  unsetenv("SDL_AUDIODRIVER");
  int lines = 0;
  for (const LogLine& line : engine.log().lines())
    lines += line.text.rfind("No audio device, sound is off", 0) == 0;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace floe::testing
