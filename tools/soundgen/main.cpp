// floe_soundgen: writes the game's sound effects and music loop as WAV files.
// Usage: floe_soundgen OUTPUT_DIR
// The output is the same on every run, so the build can regenerate it at will.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/Wav.h"

namespace {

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
                               {"click.wav", soundgen::Click},
                               {"collect.wav", soundgen::Collect},
                               {"explosion.wav", soundgen::Explosion},
                               {"music_loop.wav", soundgen::MusicLoop}};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  for (const Recipe& recipe : kRecipes) {
    soundgen::Sound sound = recipe.make();
    std::string path = (dir / recipe.file).string();
    if (!soundgen::WriteWav(path, sound)) {
      std::fprintf(stderr, "floe_soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
