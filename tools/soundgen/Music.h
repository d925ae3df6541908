// The game's background music: a gentle eight-bar loop that repeats without a seam.
#pragma once

#include "tools/soundgen/Synth.h"

namespace soundgen {

constexpr int kMusicRate = 22050;     // half rate keeps the loop small; it holds no high partials
constexpr float kMusicBeat = 0.625f;  // 96 beats a minute
constexpr int kMusicBars = 8;         // of four beats: 20 s

// The menu's loop.
Sound MusicLoop();
// The run's loop for a temperature stage (0 to 2) and a song of that stage (0 to 2): the same
// tune, quicker at each stage, in another key and arpeggio for each song.
Sound StageLoop(int stage, int song);

}  // namespace soundgen
