#include "tools/soundgen/PickupEffects.h"

#include "tools/soundgen/Effects.h"

namespace soundgen {

Sound SnowflakeChime() {
  Sound s(kEffectRate, 0.5f);
  // E7, B6, G6: high bell tones falling, with a breath of filtered air.
  const float notes[][2] = {{0.0f, 2637.0f}, {0.06f, 1975.5f}, {0.12f, 1568.0f}};
  for (const auto& [start, freq] : notes)
    AddTone(s, {.start = start,
                .length = 0.3f,
                .freqFrom = freq,
                .freqTo = freq * 0.995f,
                .amp = 0.35f,
                .attack = 0.002f,
                .decay = 0.12f,
                .release = 0.06f,
                .wave = Wave::triangle});
  AddNoise(s, {.start = 0,
               .length = 0.35f,
               .amp = 0.08f,
               .attack = 0.01f,
               .decay = 0.15f,
               .release = 0.1f,
               .mode = FilterMode::highPass,
               .cutoffFrom = 6000,
               .cutoffTo = 9000});
  AddEcho(s, 0.09f, 0.3f, 0.3f);
  Normalize(s, 0.6f);
  return s;
}

Sound StarChime() {
  Sound s(kEffectRate, 0.7f);
  // C6 E6 G6 C7.
  const float notes[][2] = {{0.0f, 1046.5f}, {0.07f, 1318.5f}, {0.14f, 1568.0f}, {0.21f, 2093.0f}};
  for (const auto& [start, freq] : notes) {
    AddTone(s, {.start = start,
                .length = 0.4f,
                .freqFrom = freq,
                .freqTo = freq,
                .amp = 0.4f,
                .attack = 0.003f,
                .decay = 0.15f,
                .release = 0.08f,
                .vibratoHz = 7,
                .vibratoCents = 12});
  }
  AddEcho(s, 0.11f, 0.35f, 0.35f);
  Normalize(s, 0.7f);
  return s;
}

Sound PowerupRise() {
  Sound s(kEffectRate, 0.6f);
  AddTone(s, {.start = 0,
              .length = 0.28f,
              .freqFrom = 330,
              .freqTo = 1320,
              .amp = 0.35f,
              .attack = 0.01f,
              .release = 0.05f,
              .wave = Wave::square});
  // An A major chord rings out on top of the sweep.
  for (float freq : {880.0f, 1108.7f, 1318.5f})
    AddTone(s, {.start = 0.22f,
                .length = 0.36f,
                .freqFrom = freq,
                .freqTo = freq,
                .amp = 0.25f,
                .attack = 0.005f,
                .decay = 0.2f,
                .release = 0.1f,
                .wave = Wave::triangle});
  Normalize(s, 0.7f);
  return s;
}

Sound Teleport() {
  Sound s(kEffectRate, 0.55f);
  AddTone(s, {.start = 0,
              .length = 0.25f,
              .freqFrom = 300,
              .freqTo = 1800,
              .amp = 0.4f,
              .attack = 0.01f,
              .release = 0.04f,
              .vibratoHz = 18,
              .vibratoCents = 80});
  AddTone(s, {.start = 0.25f,
              .length = 0.28f,
              .freqFrom = 1800,
              .freqTo = 600,
              .amp = 0.35f,
              .attack = 0.005f,
              .release = 0.1f,
              .vibratoHz = 18,
              .vibratoCents = 80});
  Normalize(s, 0.65f);
  return s;
}

Sound VictoryStar(int star) {
  Sound s(kEffectRate, 0.45f);
  const float roots[] = {784.0f, 1046.5f, 1396.9f};
  float root = roots[star];
  // The bell's strike and its octave, with a faint inharmonic partial for the metal.
  AddTone(s, {.start = 0,
              .length = 0.4f,
              .freqFrom = root,
              .freqTo = root,
              .amp = 0.45f,
              .attack = 0.002f,
              .decay = 0.16f,
              .release = 0.1f,
              .wave = Wave::triangle});
  AddTone(s, {.start = 0,
              .length = 0.3f,
              .freqFrom = root * 2,
              .freqTo = root * 2,
              .amp = 0.18f,
              .attack = 0.002f,
              .decay = 0.1f,
              .release = 0.08f});
  AddTone(s, {.start = 0,
              .length = 0.2f,
              .freqFrom = root * 2.76f,
              .freqTo = root * 2.76f,
              .amp = 0.06f,
              .attack = 0.001f,
              .decay = 0.06f,
              .release = 0.05f});
  AddEcho(s, 0.08f, 0.25f, 0.3f);
  Normalize(s, 0.65f);
  return s;
}

}  // namespace soundgen
