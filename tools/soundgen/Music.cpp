#include "tools/soundgen/Music.h"

#include <cmath>

namespace soundgen {

namespace {

struct Chord {
  int bass;
  int notes[3];
};

// A minor, drifting through F, C and G, then D minor and E to lead back to the start.
constexpr Chord kChords[kMusicBars] = {{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}},
                                       {43, {55, 59, 62}}, {45, {57, 60, 64}}, {41, {53, 57, 60}},
                                       {50, {57, 62, 65}}, {40, {52, 56, 59}}};

struct Note {
  float bar, beat, beats;
  int pitch;
};

constexpr Note kMelody[] = {{0, 0, 1.5f, 76}, {0, 1.5f, 0.5f, 74}, {0, 2, 2, 72},                 //
                            {1, 0, 1, 69},    {1, 1, 1, 72},       {1, 2, 2, 77},                 //
                            {2, 0, 1.5f, 76}, {2, 1.5f, 0.5f, 74}, {2, 2, 1, 72}, {2, 3, 1, 67},  //
                            {3, 0, 3, 74},    {3, 3, 1, 71},                                      //
                            {4, 0, 1, 72},    {4, 1, 1, 76},       {4, 2, 2, 81},                 //
                            {5, 0, 1.5f, 77}, {5, 1.5f, 0.5f, 76}, {5, 2, 2, 72},                 //
                            {6, 0, 1, 74},    {6, 1, 1, 77},       {6, 2, 1, 76}, {6, 3, 1, 74},  //
                            {7, 0, 2, 71},    {7, 2, 2, 68}};

// Chord tone index per eighth note; 3 is the octave. One pattern per variant of a stage.
constexpr int kArpeggios[3][8] = {
    {0, 1, 2, 3, 2, 1, 0, 1}, {0, 2, 1, 3, 0, 2, 1, 3}, {3, 2, 1, 0, 1, 2, 3, 2}};

float Frequency(int midiPitch) {
  return 440.0f * std::pow(2.0f, (midiPitch - 69) / 12.0f);
}
// The style of the loop being made: its beat, its key and which arpeggio it runs.
struct Style {
  float beat = kMusicBeat;
  int transpose = 0;
  int variant = 0;
};
Style style;  // set by the loop being made

float BarStart(int bar) {
  return bar * 4 * style.beat;
}

void AddPad(Sound& s, int bar, const Chord& chord) {
  for (int pitch : chord.notes) {
    for (float cents : {-6.0f, 6.0f}) {
      float f = Frequency(pitch + style.transpose) * std::pow(2.0f, cents / 1200.0f);
      AddTone(s, {.start = BarStart(bar),
                  .length = 4 * style.beat + 0.8f,
                  .freqFrom = f,
                  .freqTo = f,
                  .amp = 0.05f,
                  .attack = 0.6f,
                  .decay = 4.0f,
                  .release = 0.8f,
                  .wave = Wave::triangle});
    }
  }
}

void AddBass(Sound& s, int bar, const Chord& chord) {
  for (int beat : {0, 2}) {
    float f = Frequency(chord.bass + style.transpose);
    AddTone(s, {.start = BarStart(bar) + beat * style.beat,
                .length = 1.6f * style.beat,
                .freqFrom = f,
                .freqTo = f,
                .amp = 0.22f,
                .attack = 0.012f,
                .decay = 0.5f,
                .release = 0.15f});
  }
}

// Soft bells an octave above the pad, eighth notes through the chord.
void AddArpeggio(Sound& s, int bar, const Chord& chord) {
  for (int step = 0; step < 8; ++step) {
    int index = kArpeggios[style.variant % 3][step];
    int pitch = (index == 3 ? chord.notes[0] + 12 : chord.notes[index]) + 12 + style.transpose;
    float start = BarStart(bar) + step * style.beat / 2;
    float f = Frequency(pitch);
    AddTone(s, {.start = start,
                .length = 0.9f,
                .freqFrom = f,
                .freqTo = f,
                .amp = 0.07f,
                .attack = 0.01f,
                .decay = 0.35f,
                .release = 0.2f});
    AddTone(s, {.start = start,
                .length = 0.3f,
                .freqFrom = f * 2.76f,
                .freqTo = f * 2.76f,
                .amp = 0.02f,
                .attack = 0.008f,
                .decay = 0.08f,
                .release = 0.1f});
  }
}

void AddMelody(Sound& s) {
  for (const Note& note : kMelody) {
    float f = Frequency(note.pitch + style.transpose);
    float length = note.beats * style.beat + 0.25f;
    float start = BarStart(static_cast<int>(note.bar)) + note.beat * style.beat;
    AddTone(s, {.start = start,
                .length = length,
                .freqFrom = f,
                .freqTo = f,
                .amp = 0.16f,
                .attack = 0.05f,
                .decay = 1.4f,
                .release = 0.25f,
                .vibratoHz = 5.0f,
                .vibratoCents = 8});
    AddTone(s, {.start = start,
                .length = length,
                .freqFrom = f,
                .freqTo = f,
                .amp = 0.04f,
                .attack = 0.05f,
                .decay = 1.0f,
                .release = 0.25f,
                .wave = Wave::triangle});
  }
}

// A quiet shaker on the off-beats keeps the loop moving.
void AddShaker(Sound& s) {
  for (int beat = 0; beat < kMusicBars * 4; ++beat) {
    AddNoise(s, {.start = (beat + 0.5f) * style.beat,
                 .length = 0.08f,
                 .amp = 0.05f,
                 .attack = 0.01f,
                 .decay = 0.02f,
                 .release = 0.03f,
                 .mode = FilterMode::highPass,
                 .cutoffFrom = 5000,
                 .cutoffTo = 5000,
                 .seed = 100u + beat});
  }
}

Sound MakeLoop(Style loopStyle) {
  style = loopStyle;
  Sound s(kMusicRate, kMusicBars * 4 * style.beat);
  s.wrap = true;
  for (int bar = 0; bar < kMusicBars; ++bar) {
    AddPad(s, bar, kChords[bar]);
    AddBass(s, bar, kChords[bar]);
    AddArpeggio(s, bar, kChords[bar]);
  }
  AddMelody(s);
  AddShaker(s);
  AddEcho(s, 0.75f * style.beat, 0.3f, 0.25f);
  Normalize(s, 0.7f);
  return s;
}

}  // namespace

Sound MusicLoop() {
  return MakeLoop({});
}

Sound StageLoop(int stage, int song) {
  // The warmer the run, the quicker the beat: 96, 120 and 144 beats a minute.
  constexpr float kBeats[3] = {0.625f, 0.5f, 0.4166667f};
  // Each stage's three songs in three keys: the same, a tone up, a minor third down.
  constexpr int kKeys[3] = {0, 2, -3};
  return MakeLoop({kBeats[stage % 3], kKeys[song % 3], song});
}

}  // namespace soundgen
