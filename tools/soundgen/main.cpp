// floe_soundgen: writes the game's sound effects and music loop as WAV files.
// Usage: floe_soundgen OUTPUT_DIR
// The output is the same on every run, so the build can regenerate it at will.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/PickupEffects.h"
#include "tools/soundgen/Wav.h"

namespace {

// Binds the star index at compile time, because a Recipe holds a plain function pointer that takes
// no arguments. Indices start at 0 while the file names start at 1, so victory_star_3.wav comes
// from VictoryStar<2>.
template <int N>
soundgen::Sound VictoryStar() {
  return soundgen::VictoryStar(N);
}

// One output file: `file` is its name inside the output directory, and `make` builds the whole
// sound when called, so the tables themselves hold no samples.
struct Recipe {
  const char* file;
  soundgen::Sound (*make)();
};

constexpr Recipe kRecipes[] = {{"drag_start.wav", soundgen::DragStart},
                               {"drop.wav", soundgen::Drop},
                               {"snap.wav", soundgen::Snap},
                               {"rotate.wav", soundgen::Rotate},
                               {"footstep.wav", soundgen::Footstep},
                               {"splash.wav", soundgen::Splash},
                               {"lose.wav", soundgen::Lose},
                               {"win.wav", soundgen::Win},
                               {"click.wav", soundgen::Click},
                               {"collect.wav", soundgen::Collect},
                               {"explosion.wav", soundgen::Explosion},
                               {"snowflake.wav", soundgen::SnowflakeChime},
                               {"star.wav", soundgen::StarChime},
                               {"powerup.wav", soundgen::PowerupRise},
                               {"teleport.wav", soundgen::Teleport},
                               {"victory_star_1.wav", VictoryStar<0>},
                               {"victory_star_2.wav", VictoryStar<1>},
                               {"victory_star_3.wav", VictoryStar<2>},
                               {"music_loop.wav", soundgen::MusicLoop}};

// Fixes both stage and song so that StageLoop fits Recipe::make. S counts from 0 here but from 1
// in the file name: music_speed3_1.wav is StageLoop(2, 1).
template <int S, int N>
soundgen::Sound Stage() {
  return soundgen::StageLoop(S, N);
}

// music_speedS_N.wav: the run's music of temperature stage S (1 to 3), song N (0 to 2).
constexpr Recipe kStageRecipes[] = {
    {"music_speed1_0.wav", Stage<0, 0>}, {"music_speed1_1.wav", Stage<0, 1>},
    {"music_speed1_2.wav", Stage<0, 2>}, {"music_speed2_0.wav", Stage<1, 0>},
    {"music_speed2_1.wav", Stage<1, 1>}, {"music_speed2_2.wav", Stage<1, 2>},
    {"music_speed3_0.wav", Stage<2, 0>}, {"music_speed3_1.wav", Stage<2, 1>},
    {"music_speed3_2.wav", Stage<2, 2>}};

}  // namespace

int main(int argc, char** argv) {
  // argv[0] is the program name, so 2 means exactly one argument. Wrong usage exits with 2, a
  // failed write with 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code error;
  // With an error_code this reports failure without throwing, and a directory that already exists
  // is no error. If the directory can't be made, the first WriteWav returns false and ends the
  // run.
  std::filesystem::create_directories(dir, error);
  // Joins both tables, 19 and 9 entries, so one loop writes all 28 files.
  std::vector<Recipe> recipes(std::begin(kRecipes), std::end(kRecipes));
  recipes.insert(recipes.end(), std::begin(kStageRecipes), std::end(kStageRecipes));
  for (const Recipe& recipe : recipes) {
    // Each sound is freed at the end of its pass, so only one is held in memory at a time.
    soundgen::Sound sound = recipe.make();
    std::string path = (dir / recipe.file).string();
    // Stops at the first failure; files written before it stay on disk.
    if (!soundgen::WriteWav(path, sound)) {
      std::fprintf(stderr, "floe_soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
