// Small deterministic synthesiser: oscillators, envelopes, filtered noise and mixing into a buffer.
// Everything derives from fixed parameters and seeded noise, so a run always writes the same
// samples.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

struct Sound {
  Sound(int sampleRate, float seconds);
  float Duration() const { return static_cast<float>(samples.size()) / rate; }

  int rate;
  std::vector<float> samples;
  // Music loops: what runs past the end is mixed in again at the start, so the loop has no seam.
  bool wrap = false;
};

enum class Wave { sine, triangle, square, saw };
enum class FilterMode { lowPass, bandPass, highPass };

// One cycle of `wave` at `phase` (in cycles); square and saw are softened to sound less harsh.
float Oscillator(Wave wave, double phase);

// xorshift32: the same seed gives the same noise on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
  float Next();  // uniform in [-1, 1]

 private:
  std::uint32_t state_;
};

// Topology-preserving state-variable filter; stays stable while its cutoff sweeps.
class StateVariableFilter {
 public:
  float Process(float input, float cutoffHz, float resonance, int sampleRate, FilterMode mode);

 private:
  float low_ = 0, band_ = 0;
};

// Linear attack, exponential decay, linear release over the last `release` seconds of `length`.
float Envelope(float t, float length, float attack, float decay, float release);

struct ToneSpec {
  float start = 0, length = 0.1f;
  float freqFrom = 440, freqTo = 440;  // exponential glide from one to the other
  float amp = 0.5f;
  float attack = 0.005f, decay = 1e6f, release = 0.01f;
  Wave wave = Wave::sine;
  float vibratoHz = 0, vibratoCents = 0;
};
void AddTone(Sound& sound, const ToneSpec& tone);

struct NoiseSpec {
  float start = 0, length = 0.1f;
  float amp = 0.5f;
  float attack = 0.002f, decay = 1e6f, release = 0.01f;
  FilterMode mode = FilterMode::lowPass;
  float cutoffFrom = 2000, cutoffTo = 2000, resonance = 0.7f;
  float crackle = 0;  // 0..1: share of samples let through at random, for crunchy grains
  std::uint32_t seed = 1;
};
void AddNoise(Sound& sound, const NoiseSpec& noise);

// Feedback echo; on a wrapping sound it runs twice round the loop so the tail carries over the
// seam.
void AddEcho(Sound& sound, float delaySeconds, float feedback, float mix);

void SoftClip(Sound& sound, float drive);
void Normalize(Sound& sound, float peak);
float Peak(const Sound& sound);

}  // namespace soundgen
