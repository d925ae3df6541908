#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace floe {

// Small file helpers for the data directory.
class FileSystem {
 public:
  // Whole file as bytes, or nothing when it cannot be read.
  static std::optional<std::string> ReadFile(const std::string& path);
  static constexpr const char* kUnreadable = "cannot be read";
  // A file given from outside (a level, chunk or input script): only a regular file of at most
  // `maxBytes`, read no further than that. Nothing otherwise, with why in `why` ("is a
  // directory", "is not a regular file", "is larger than 262144 bytes", "cannot be read").
  static std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t maxBytes,
                                                 std::string& why);
  // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so
  // that a crash leaves either the old or the new content. Returns false (and leaves `path`
  // untouched) on any failure.
  static bool WriteFileAtomically(const std::string& path, const std::string& bytes);
  static bool Exists(const std::string& path);
  static bool CreateDirectories(const std::string& path);
  // Moves an unreadable file out of the way under a fresh name; returns the new path or "".
  static std::string MoveAside(const std::string& path, const std::string& reason);
  // Moves a file whose content is unusable aside as "PATH.bad" and logs `complaint` as an error,
  // with where the file was kept, so nothing is overwritten unread.
  static void SetAsideBadFile(const std::string& path, const std::string& complaint);
};

}  // namespace floe
