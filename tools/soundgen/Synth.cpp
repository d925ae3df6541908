/*
 * Builds sounds in a float buffer by adding layers and then reshaping the whole buffer. AddTone
 * and AddNoise compute a layer sample by sample as source times envelope times amplitude, and Mix
 * adds it to what is already there. Positions outside the buffer wrap round when the sound has
 * wrap set and are dropped otherwise, so set wrap before adding layers. AddEcho, SoftClip and
 * Normalize change only what the buffer holds when they run, so layers added later escape them.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t SampleIndex(const Sound& sound, long index, bool& inside) {
  long size = static_cast<long>(sound.samples.size());
  if (sound.wrap) {
    inside = true;
    // The remainder of a negative index is negative in C++, hence the added size: with 100
    // samples, index -1 gives -1, then 99.
    return static_cast<std::size_t>(((index % size) + size) % size);
  }
  inside = index >= 0 && index < size;
  return inside ? static_cast<std::size_t>(index) : 0;
}

void Mix(Sound& sound, long index, float value) {
  bool inside = false;
  std::size_t at = SampleIndex(sound, index, inside);
  if (inside) sound.samples[at] += value;
}

float Glide(float from, float to, float fraction) {
  // Equal steps of fraction multiply the value by equal ratios: halfway from 440 to 880 is about
  // 622, not 660. Neither end may be zero.
  return from * std::pow(to / from, std::clamp(fraction, 0.0f, 1.0f));
}

}  // namespace

Sound::Sound(int sampleRate, float seconds)
    : rate(sampleRate),
      samples(static_cast<std::size_t>(std::lround(sampleRate * seconds)), 0.0f) {}

float Oscillator(Wave wave, double phase) {
  // Using floor keeps p in [0, 1) for negative phases too: -0.25 becomes 0.75.
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::sine:
      return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::triangle:
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::square:
      // Dividing by tanh(4) brings the rounded peaks back to exactly 1 and -1.
      return static_cast<float>(std::tanh(4.0 * std::sin(kTwoPi * p)) / std::tanh(4.0));
    case Wave::saw:
      // Sum of the first harmonics: bright but without aliasing.
      double sum = 0;
      for (int h = 1; h <= 8; ++h) sum += std::sin(kTwoPi * p * h) / h;
      // The eight-term sum peaks near 1.67, so this factor keeps the result within about 0.92.
      return static_cast<float>(sum * 0.55);
  }
  return 0;
}

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483647.5f - 1.0f;
}

float StateVariableFilter::Process(float input, float cutoffHz, float resonance, int sampleRate,
                                   FilterMode mode) {
  // The upper limit stays below half the sample rate, where the tangent in the next step goes to
  // infinity.
  float cutoff = std::clamp(cutoffHz, 20.0f, 0.45f * sampleRate);
  float g = static_cast<float>(std::tan(std::numbers::pi * cutoff / sampleRate));
  float k = 1.0f / std::max(resonance, 0.1f);
  // Solves the feedback loop for the current sample, so band and low follow from high without a
  // one-sample delay.
  float high = (input - (k + g) * band_ - low_) / (1.0f + g * (g + k));
  float band = g * high + band_;
  float low = g * band + low_;
  // The stored states advance only after all three outputs are known, because those are computed
  // from the old states.
  band_ = g * high + band;
  low_ = g * band + low;
  if (mode == FilterMode::lowPass) return low;
  if (mode == FilterMode::bandPass) return band;
  return high;
}

float Envelope(float t, float length, float attack, float decay, float release) {
  if (t < 0 || t >= length) return 0;
  // Both branches meet at 1 when t equals attack, and an attack of 0 never reaches the division.
  float level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
  float untilEnd = length - t;
  // The release scales the decayed level: with 0.01 s of release, 0.005 s before the end halves
  // it.
  if (untilEnd < release) level *= untilEnd / release;
  return level;
}

void AddTone(Sound& sound, const ToneSpec& tone) {
  long first = std::lround(tone.start * sound.rate);
  long count = std::lround(tone.length * sound.rate);
  // Phase is accumulated from the current frequency, so glides and vibrato bend the pitch without
  // jumps in the wave.
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / sound.rate;
    float freq = Glide(tone.freqFrom, tone.freqTo, t / tone.length);
    if (tone.vibratoCents > 0) {
      float cents = tone.vibratoCents * std::sin(static_cast<float>(kTwoPi) * tone.vibratoHz * t);
      freq *= std::pow(2.0f, cents / 1200.0f);
    }
    float level = Envelope(t, tone.length, tone.attack, tone.decay, tone.release);
    Mix(sound, first + i, tone.amp * level * Oscillator(tone.wave, phase));
    phase += static_cast<double>(freq) / sound.rate;
  }
}

void AddNoise(Sound& sound, const NoiseSpec& spec) {
  Noise noise(spec.seed);
  // A second generator with a derived seed keeps the gate's choices separate from the noise values
  // they act on.
  Noise gate(spec.seed * 2654435761u + 7u);
  StateVariableFilter filter;
  long first = std::lround(spec.start * sound.rate);
  long count = std::lround(spec.length * sound.rate);
  for (long i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / sound.rate;
    float source = noise.Next();
    // A crackle of 0.3 leaves roughly 30% of samples at full level and cuts the rest to 15%; 0
    // turns the gate off.
    if (spec.crackle > 0 && (gate.Next() * 0.5f + 0.5f) > spec.crackle) source *= 0.15f;
    float cutoff = Glide(spec.cutoffFrom, spec.cutoffTo, t / spec.length);
    float filtered = filter.Process(source, cutoff, spec.resonance, sound.rate, spec.mode);
    float level = Envelope(t, spec.length, spec.attack, spec.decay, spec.release);
    Mix(sound, first + i, spec.amp * level * filtered);
  }
}

void AddEcho(Sound& sound, float delaySeconds, float feedback, float mix) {
  std::size_t size = sound.samples.size();
  std::size_t delay = static_cast<std::size_t>(std::lround(delaySeconds * sound.rate));
  if (size == 0 || delay == 0) return;
  std::vector<float> line(delay, 0.0f);
  std::vector<float> dry = sound.samples;
  std::size_t cursor = 0;
  int passes = sound.wrap ? 2 : 1;  // the first lap of a loop fills the line with the loop's end
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < size; ++i) {
      float echoed = line[cursor];
      // This slot is read again delay samples later, so each repeat is the previous one times
      // feedback.
      line[cursor] = dry[i] + echoed * feedback;
      cursor = (cursor + 1) % delay;
      if (pass == passes - 1) sound.samples[i] = dry[i] + mix * echoed;
    }
  }
}

void SoftClip(Sound& sound, float drive) {
  for (float& s : sound.samples) s = std::tanh(s * drive);
}

float Peak(const Sound& sound) {
  float peak = 0;
  for (float s : sound.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Normalize(Sound& sound, float peak) {
  float current = Peak(sound);
  // A silent or empty sound stays as it is, which also avoids dividing by zero.
  if (current <= 0) return;
  float gain = peak / current;
  for (float& s : sound.samples) s *= gain;
}

}  // namespace soundgen
