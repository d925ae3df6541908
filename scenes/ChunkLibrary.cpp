#include "scenes/ChunkLibrary.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "board/BoardLoader.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"

namespace floe {
namespace {
// Where the rows of a file are: the line numbers of the first and the last row, and the place
// of a character start. The loader has checked the file, so every row line is a row.
struct RowLines {
  int first = 0;
  int last = 0;
  int startLine = 0;
  int startColumn = 0;
};

RowLines FindRows(const std::string& text) {
  RowLines rows;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (auto comment = line.find("//"); comment != std::string::npos) line.resize(comment);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (line.find(':') != std::string::npos) continue;
    if (!rows.first) rows.first = number;
    rows.last = number;
    if (auto p = line.find('P'); p != std::string::npos && !rows.startLine) {
      rows.startLine = number;
      rows.startColumn = static_cast<int>(p) + 1;
    }
  }
  return rows;
}

std::string At(const std::string& file, int line, int column, const std::string& message) {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}
}  // namespace

void ChunkLibrary::SetDirectory(std::string directory) {
  Engine::Current().System<Folder>().directory = std::move(directory);
}

std::string ChunkLibrary::Directory() {
  const Folder* folder = Engine::HasCurrent() ? Engine::Current().FindSystem<Folder>() : nullptr;
  return DirectoryOr(folder ? folder->directory : std::string());
}

std::string ChunkLibrary::DirectoryOr(const std::string& chosen) {
  return chosen.empty() ? BoardLoader::ContentPath("chunks") : chosen;
}

ChunkLibrary::Result ChunkLibrary::Parse(const std::string& text, const std::string& file,
                                         int levelLength) {
  auto loaded = BoardLoader::Parse(text, file);
  if (!loaded) return {{}, loaded.error};
  const BoardLayout& layout = *loaded.layout;
  RowLines rows = FindRows(text);
  if (layout.playerStart)
    return {{},
            At(file, rows.startLine, rows.startColumn,
               "a chunk has no character start 'P': the run brings its own")};
  if (layout.width != kWidth)
    return {{},
            At(file, rows.first, 1,
               "a chunk is " + std::to_string(kWidth) + " columns wide, this one " +
                   std::to_string(layout.width))};
  if (layout.height != levelLength)
    return {{},
            At(file, rows.first, 1,
               "a chunk is " + std::to_string(levelLength) + " rows tall, this one " +
                   std::to_string(layout.height))};
  int bottom = layout.origin.y;
  for (int x = 0; x < kWidth; ++x) {
    BoardCell cell{layout.origin.x + x, bottom};
    if (std::find(layout.fixedCells.begin(), layout.fixedCells.end(), cell) ==
        layout.fixedCells.end())
      return {{},
              At(file, rows.last, x + 1,
                 "a chunk's bottom row is fixed ice '#' all across, so a respawn lands on it")};
  }
  if (layout.freeBlocks.empty())
    return {{}, At(file, rows.first, 1, "a chunk needs at least one free block to move")};
  return {{Chunk{file, layout}}, ""};
}

ChunkLibrary::Result ChunkLibrary::Load(const std::string& directory, int levelLength) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(directory, error))
    return {{}, directory + ": no such folder of chunk files"};
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(directory, error))
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  Result result;
  for (const std::string& file : files) {
    std::string why;
    auto text = FileSystem::ReadFileUpTo(file, BoardLoader::kMaxFileBytes, why);
    if (!text)
      return {{},
              file + (why == FileSystem::kUnreadable ? ": cannot read the chunk file"
                                                     : ": the chunk file " + why)};
    Result one = Parse(*text, file, levelLength);
    if (!one) return one;
    result.chunks.push_back(std::move(one.chunks.front()));
  }
  // The track never picks the same chunk twice in a row, so it needs two to choose from.
  if (result.chunks.size() < 2)
    return {{},
            directory + ": the endless track needs at least two chunk files (.txt), found " +
                std::to_string(result.chunks.size())};
  return result;
}

}  // namespace floe
