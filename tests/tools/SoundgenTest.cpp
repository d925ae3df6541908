// Runs the real sound generator into a temporary directory and checks what the game will load:
// every file is a WAV that SDL reads, as long and as loud as meant, unclipped, and the same on
// every run; the music loop has no seam.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "platform/audio/AudioClip.h"
#include "support/BuiltPrograms.h"

namespace {

namespace fs = std::filesystem;

struct Expected {
  const char* file;
  int rate;
  double minSeconds, maxSeconds;
  double minPeak, maxPeak;  // of full scale
};

// Footsteps repeat all the time, so they stay short and soft; the music is at half rate to stay
// small.
const Expected kSounds[] = {{"drag_start.wav", 44100, 0.05, 0.4, 0.3, 0.9},
                            {"drop.wav", 44100, 0.05, 0.5, 0.3, 0.9},
                            {"snap.wav", 44100, 0.05, 0.5, 0.4, 0.95},
                            {"rotate.wav", 44100, 0.05, 0.5, 0.3, 0.9},
                            {"footstep.wav", 44100, 0.4, 0.8, 0.1, 0.4},
                            {"splash.wav", 44100, 0.4, 2.0, 0.4, 0.95},
                            {"lose.wav", 44100, 0.8, 3.0, 0.4, 0.95},
                            {"win.wav", 44100, 0.6, 1.5, 0.4, 0.9},
                            {"click.wav", 44100, 0.01, 0.12, 0.2, 0.9},
                            {"collect.wav", 44100, 0.1, 0.6, 0.4, 0.95},
                            {"explosion.wav", 44100, 0.5, 2.5, 0.5, 0.95},
                            {"snowflake.wav", 44100, 0.2, 0.8, 0.4, 0.9},
                            {"star.wav", 44100, 0.3, 1.0, 0.4, 0.9},
                            {"powerup.wav", 44100, 0.3, 1.0, 0.4, 0.9},
                            {"teleport.wav", 44100, 0.3, 1.0, 0.4, 0.9},
                            {"victory_star_1.wav", 44100, 0.2, 0.8, 0.4, 0.9},
                            {"victory_star_2.wav", 44100, 0.2, 0.8, 0.4, 0.9},
                            {"victory_star_3.wav", 44100, 0.2, 0.8, 0.4, 0.9},
                            {"music_loop.wav", 22050, 16.0, 30.0, 0.3, 0.9}};

struct Wav {
  SDL_AudioSpec spec{};
  std::vector<Sint16> samples;
};

// Reads through SDL's own WAV parser, which SDL_mixer uses too.
bool LoadWav(const fs::path& path, Wav& wav) {
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.string().c_str(), &wav.spec, &buffer, &length) == nullptr) return false;
  wav.samples.resize(length / 2);
  std::copy_n(buffer, wav.samples.size() * 2, reinterpret_cast<Uint8*>(wav.samples.data()));
  SDL_FreeWAV(buffer);
  return true;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Peak(const std::vector<Sint16>& samples, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}

double Rms(const std::vector<Sint16>& samples) {
  double sum = 0;
  for (Sint16 s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / samples.size()) / 32767.0;
}

class SoundgenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_Init(0);
    outDir_ = fs::temp_directory_path() / ("floe_soundgen_" + std::to_string(::getpid()));
    Generate(outDir_ / "first");
    Generate(outDir_ / "second");
  }
  static void TearDownTestSuite() {
    fs::remove_all(outDir_);
    SDL_Quit();
  }
  static void Generate(const fs::path& dir) {
    std::string command =
        std::string("\"") + floe::test::SoundgenBinary() + "\" \"" + dir.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static fs::path outDir_;
};

fs::path SoundgenTest::outDir_;

TEST_F(SoundgenTest, WritesEverySoundAsTheGameExpectsIt) {
  for (const Expected& expected : kSounds) {
    SCOPED_TRACE(expected.file);
    Wav wav;
    ASSERT_TRUE(LoadWav(outDir_ / "first" / expected.file, wav)) << SDL_GetError();
    EXPECT_EQ(wav.spec.format, AUDIO_S16LSB);
    EXPECT_EQ(wav.spec.channels, 1);
    EXPECT_EQ(wav.spec.freq, expected.rate);
    double seconds = static_cast<double>(wav.samples.size()) / expected.rate;
    EXPECT_GE(seconds, expected.minSeconds);
    EXPECT_LE(seconds, expected.maxSeconds);
    double peak = Peak(wav.samples, 0, wav.samples.size()) / 32767.0;
    EXPECT_GE(peak, expected.minPeak);
    EXPECT_LE(peak, expected.maxPeak) << "too close to clipping";
    EXPECT_GT(Rms(wav.samples), peak / 20) << "hardly audible beside its own peak";
  }
}

TEST_F(SoundgenTest, EffectsFadeOutInsteadOfEndingWithAClick) {
  for (const Expected& expected : kSounds) {
    if (std::string(expected.file) == "music_loop.wav") continue;
    SCOPED_TRACE(expected.file);
    Wav wav;
    ASSERT_TRUE(LoadWav(outDir_ / "first" / expected.file, wav));
    std::size_t tail = wav.samples.size() - expected.rate / 1000;  // the last millisecond
    EXPECT_LT(Peak(wav.samples, tail, wav.samples.size()), 32767 / 50);
  }
}

TEST_F(SoundgenTest, MusicLoopJoinsWithoutASeam) {
  Wav wav;
  ASSERT_TRUE(LoadWav(outDir_ / "first" / "music_loop.wav", wav));
  ASSERT_GT(wav.samples.size(), 2u);
  // The jump from the last sample back to the first must be one the music makes anyway.
  int largestStep = 0;
  for (std::size_t i = 1; i < wav.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
  EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep / 4);
  // Notes ringing over the end carry on at the start, so the loop does not begin in silence.
  EXPECT_GT(Peak(wav.samples, 0, 64), 32767 / 200);
}

TEST_F(SoundgenTest, EveryRunWritesTheSameBytes) {
  for (const Expected& expected : kSounds) {
    std::string first = ReadBytes(outDir_ / "first" / expected.file);
    EXPECT_FALSE(first.empty()) << expected.file;
    EXPECT_EQ(first, ReadBytes(outDir_ / "second" / expected.file)) << expected.file;
  }
}

// The game plays the Ogg Vorbis files the build encodes from these WAVs. Each lasts exactly as
// long as its WAV (the silent headless runs time sounds by their length, so a replay depends on
// it), decodes through SDL_mixer, and a cut-off file is no clip.
TEST_F(SoundgenTest, BuiltOggFilesLastAsLongAsTheirWavsAndDecode) {
  fs::path built = fs::path(floe::test::FloeBinary()).parent_path();
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding needs an open device, not a sound card
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
  std::size_t oggBytes = 0, wavBytes = 0;
  for (const Expected& expected : kSounds) {
    std::string name = fs::path(expected.file).stem().string();
    SCOPED_TRACE(name);
    std::string ogg = ReadBytes(built / "assets" / "sounds" / (name + ".ogg"));
    Wav wav;
    ASSERT_TRUE(LoadWav(built / "sounds-wav" / expected.file, wav));
    float wavSeconds = static_cast<float>(wav.samples.size() * 2) /
                       static_cast<float>(wav.spec.freq * 2);  // data size over byte rate
    EXPECT_EQ(floe::AudioClip::OggLength(ogg), wavSeconds);
    oggBytes += ogg.size();
    wavBytes += wav.samples.size() * 2;
    EXPECT_LT(floe::AudioClip::OggLength(ogg.substr(0, ogg.size() / 2)), 0);
    SDL_RWops* rw = SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    EXPECT_NE(chunk, nullptr) << Mix_GetError();
    if (chunk) Mix_FreeChunk(chunk);
  }
  // Every sound the generator writes is encoded for the game.
  for (const auto& entry : fs::directory_iterator(built / "sounds-wav")) {
    fs::path ogg = built / "assets" / "sounds" / entry.path().stem().concat(".ogg");
    EXPECT_TRUE(fs::exists(ogg)) << ogg;
  }
  // A short effect is mostly the codec's headers; all together they are far smaller.
  EXPECT_LT(oggBytes * 4, wavBytes);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
