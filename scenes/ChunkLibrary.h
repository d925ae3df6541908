#pragma once
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "platform/scene/EngineSystem.h"

namespace floe {

// The endless track's chunk files: every ".txt" in a folder (content/chunks/ unless the
// designer names another), read in name order and checked as chunks. A chunk is `kWidth`
// columns and `levelLength` rows, has a full row of fixed ice at its bottom and no character
// start. A bad file refuses the whole library with "FILE:LINE:COLUMN: message".
class ChunkLibrary {
 public:
  static constexpr int kWidth = 6;
  struct Chunk {
    std::string file;
    BoardLayout layout;
  };
  struct Result {
    std::vector<Chunk> chunks;
    std::string error;
    explicit operator bool() const { return error.empty(); }
  };

  static Result Load(const std::string& directory, int levelLength);
  // The checks of one chunk read from `text`.
  static Result Parse(const std::string& text, const std::string& file, int levelLength);
  // The folder the running engine plays from: set from the command line once the engine is
  // made, else content/chunks/. Each engine keeps its own.
  static void SetDirectory(std::string directory);
  static std::string Directory();
  // `chosen`, or content/chunks/ when it is empty.
  static std::string DirectoryOr(const std::string& chosen);

 private:
  struct Folder : EngineSystem {
    std::string directory;
  };
};

}  // namespace floe
