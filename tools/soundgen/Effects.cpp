#include "tools/soundgen/Effects.h"

namespace soundgen {

Sound DragStart() {
  Sound s(kEffectRate, 0.16f);
  AddTone(s, {.length = 0.15f,
              .freqFrom = 520,
              .freqTo = 900,
              .amp = 0.6f,
              .attack = 0.006f,
              .decay = 0.05f,
              .release = 0.02f});
  AddNoise(s, {.length = 0.08f,
               .amp = 0.25f,
               .decay = 0.03f,
               .mode = FilterMode::bandPass,
               .cutoffFrom = 2500,
               .cutoffTo = 4500,
               .resonance = 1.5f,
               .seed = 11});
  Normalize(s, 0.55f);
  return s;
}

Sound Drop() {
  Sound s(kEffectRate, 0.22f);
  AddTone(s, {.length = 0.2f,
              .freqFrom = 320,
              .freqTo = 130,
              .amp = 0.7f,
              .attack = 0.003f,
              .decay = 0.06f,
              .release = 0.03f});
  AddNoise(s, {.length = 0.1f,
               .amp = 0.5f,
               .decay = 0.025f,
               .cutoffFrom = 900,
               .cutoffTo = 300,
               .seed = 12});
  Normalize(s, 0.55f);
  return s;
}

Sound Snap() {
  Sound s(kEffectRate, 0.3f);
  AddNoise(s, {.length = 0.04f,
               .amp = 0.8f,
               .attack = 0.0005f,
               .decay = 0.008f,
               .mode = FilterMode::highPass,
               .cutoffFrom = 2200,
               .cutoffTo = 2200,
               .seed = 13});
  // Slightly inharmonic partials make the click ring like struck ice.
  AddTone(s, {.length = 0.25f,
              .freqFrom = 1320,
              .freqTo = 1300,
              .amp = 0.45f,
              .attack = 0.001f,
              .decay = 0.06f,
              .release = 0.03f});
  AddTone(s, {.length = 0.2f,
              .freqFrom = 3564,
              .freqTo = 3540,
              .amp = 0.2f,
              .attack = 0.001f,
              .decay = 0.03f,
              .release = 0.03f});
  AddTone(s, {.length = 0.12f,
              .freqFrom = 240,
              .freqTo = 160,
              .amp = 0.5f,
              .attack = 0.001f,
              .decay = 0.04f,
              .release = 0.02f});
  Normalize(s, 0.8f);
  return s;
}

Sound Rotate() {
  Sound s(kEffectRate, 0.22f);
  AddNoise(s, {.length = 0.2f,
               .amp = 0.8f,
               .attack = 0.07f,
               .decay = 0.05f,
               .release = 0.04f,
               .mode = FilterMode::bandPass,
               .cutoffFrom = 700,
               .cutoffTo = 3200,
               .resonance = 2.0f,
               .seed = 14});
  AddTone(s, {.start = 0.16f,
              .length = 0.05f,
              .freqFrom = 1800,
              .freqTo = 1700,
              .amp = 0.15f,
              .attack = 0.001f,
              .decay = 0.01f});
  Normalize(s, 0.5f);
  return s;
}

// The walker restarts this clip whenever the effects channel falls silent, so the clip's length
// sets the pace: two soft crunches (left, right) and the pause after each are all in the clip.
Sound Footstep() {
  Sound s(kEffectRate, 2 * kStepInterval);
  for (int step = 0; step < 2; ++step) {
    float start = step * kStepInterval;
    AddNoise(s, {.start = start,
                 .length = 0.085f,
                 .amp = 0.9f,
                 .attack = 0.003f,
                 .decay = 0.022f,
                 .release = 0.02f,
                 .cutoffFrom = 1800.0f - 300 * step,
                 .cutoffTo = 700,
                 .crackle = 0.55f,
                 .seed = 15u + step});
    AddTone(s, {.start = start,
                .length = 0.05f,
                .freqFrom = 140.0f - 15 * step,
                .freqTo = 90,
                .amp = 0.25f,
                .attack = 0.002f,
                .decay = 0.015f});
  }
  Normalize(s, 0.28f);
  return s;
}

Sound Splash() {
  Sound s(kEffectRate, 0.9f);
  AddNoise(s, {.length = 0.88f,
               .amp = 0.9f,
               .attack = 0.008f,
               .decay = 0.22f,
               .release = 0.2f,
               .cutoffFrom = 6000,
               .cutoffTo = 500,
               .resonance = 0.8f,
               .seed = 16});
  AddNoise(s, {.length = 0.3f,
               .amp = 0.5f,
               .attack = 0.003f,
               .decay = 0.06f,
               .mode = FilterMode::highPass,
               .cutoffFrom = 3000,
               .cutoffTo = 1500,
               .seed = 17});
  // Bubbles rising after the impact.
  const float bubbles[][2] = {{0.16f, 420}, {0.27f, 560}, {0.36f, 380}, {0.47f, 640}, {0.6f, 500}};
  for (const auto& [start, freq] : bubbles) {
    AddTone(s, {.start = start,
                .length = 0.05f,
                .freqFrom = freq,
                .freqTo = freq * 2.4f,
                .amp = 0.18f,
                .attack = 0.004f,
                .decay = 0.02f,
                .release = 0.01f});
  }
  Normalize(s, 0.75f);
  return s;
}

Sound Lose() {
  Sound s(kEffectRate, 1.5f);
  const float notes[][3] = {{0.0f, 392.0f, 0.24f}, {0.25f, 329.6f, 0.24f}, {0.5f, 261.6f, 0.24f}};
  for (const auto& [start, freq, length] : notes) {
    AddTone(s, {.start = start,
                .length = length,
                .freqFrom = freq,
                .freqTo = freq,
                .amp = 0.5f,
                .attack = 0.01f,
                .decay = 0.3f,
                .release = 0.05f,
                .wave = Wave::triangle});
  }
  AddTone(s, {.start = 0.75f,
              .length = 0.72f,
              .freqFrom = 247,
              .freqTo = 208,
              .amp = 0.55f,
              .attack = 0.02f,
              .decay = 0.5f,
              .release = 0.25f,
              .wave = Wave::triangle,
              .vibratoHz = 5.5f,
              .vibratoCents = 25});
  AddTone(s, {.start = 0.75f,
              .length = 0.72f,
              .freqFrom = 123.5f,
              .freqTo = 104,
              .amp = 0.3f,
              .attack = 0.02f,
              .decay = 0.5f,
              .release = 0.25f});
  Normalize(s, 0.7f);
  return s;
}

// Lose's answer: the same triangle voice, climbing C major (G5 C6 E6) where Lose falls, onto a
// held C major chord with the star's shimmer on top.
Sound Win() {
  Sound s(kEffectRate, 1.1f);
  const float steps[][2] = {{0.0f, 784.0f}, {0.09f, 1046.5f}, {0.18f, 1318.5f}};
  for (const auto& [start, freq] : steps)
    AddTone(s, {.start = start,
                .length = 0.16f,
                .freqFrom = freq,
                .freqTo = freq,
                .amp = 0.45f,
                .attack = 0.004f,
                .decay = 0.12f,
                .release = 0.04f,
                .wave = Wave::triangle});
  for (float freq : {1046.5f, 1318.5f, 1568.0f, 2093.0f})
    AddTone(s, {.start = 0.27f,
                .length = 0.78f,
                .freqFrom = freq,
                .freqTo = freq,
                .amp = freq > 2000 ? 0.22f : 0.3f,
                .attack = 0.006f,
                .decay = 0.45f,
                .release = 0.3f,
                .wave = freq > 2000 ? Wave::sine : Wave::triangle,
                .vibratoHz = 6,
                .vibratoCents = 10});
  AddEcho(s, 0.12f, 0.3f, 0.3f);
  Normalize(s, 0.75f);
  return s;
}

Sound Click() {
  Sound s(kEffectRate, 0.05f);
  AddTone(s, {.length = 0.045f,
              .freqFrom = 1900,
              .freqTo = 1500,
              .amp = 0.6f,
              .attack = 0.0008f,
              .decay = 0.008f,
              .release = 0.01f});
  AddNoise(s, {.length = 0.01f,
               .amp = 0.3f,
               .attack = 0.0005f,
               .decay = 0.002f,
               .mode = FilterMode::highPass,
               .cutoffFrom = 4000,
               .cutoffTo = 4000,
               .seed = 18});
  Normalize(s, 0.5f);
  return s;
}

Sound Collect() {
  Sound s(kEffectRate, 0.34f);
  const float notes[][2] = {{0.0f, 1318.5f}, {0.07f, 1975.5f}};
  for (const auto& [start, freq] : notes) {
    AddTone(s, {.start = start,
                .length = 0.26f,
                .freqFrom = freq,
                .freqTo = freq,
                .amp = 0.5f,
                .attack = 0.002f,
                .decay = 0.09f,
                .release = 0.04f});
    AddTone(s, {.start = start,
                .length = 0.15f,
                .freqFrom = freq * 2,
                .freqTo = freq * 2,
                .amp = 0.15f,
                .attack = 0.002f,
                .decay = 0.04f,
                .release = 0.03f});
  }
  Normalize(s, 0.65f);
  return s;
}

Sound Explosion() {
  Sound s(kEffectRate, 1.3f);
  AddNoise(s, {.length = 1.28f,
               .amp = 1.0f,
               .attack = 0.004f,
               .decay = 0.3f,
               .release = 0.3f,
               .cutoffFrom = 3500,
               .cutoffTo = 180,
               .resonance = 0.9f,
               .seed = 19});
  AddNoise(s, {.start = 0.02f,
               .length = 0.6f,
               .amp = 0.4f,
               .attack = 0.01f,
               .decay = 0.15f,
               .mode = FilterMode::bandPass,
               .cutoffFrom = 1500,
               .cutoffTo = 600,
               .crackle = 0.8f,
               .seed = 20});
  AddTone(s, {.length = 0.9f,
              .freqFrom = 95,
              .freqTo = 38,
              .amp = 1.0f,
              .attack = 0.003f,
              .decay = 0.25f,
              .release = 0.2f});
  SoftClip(s, 1.8f);  // a little saturation makes the boom feel bigger without clipping
  Normalize(s, 0.9f);
  return s;
}

}  // namespace soundgen
