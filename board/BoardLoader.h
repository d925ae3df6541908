#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "board/BoardLayout.h"

namespace floe {

// Reads the text format of boards (content/README.md). A bad file gives one message
// "file:line:column: what is wrong" and no layout at all: nothing is ever half-loaded.
class BoardLoader {
 public:
  // Board, level and chunk files are a few kilobytes; anything far past that is refused unread.
  static constexpr std::size_t kMaxFileBytes = 256 * 1024;
  struct Result {
    std::optional<BoardLayout> layout;
    std::string error;
    explicit operator bool() const { return layout.has_value(); }
  };

  static Result Parse(std::string_view text, const std::string& fileName);
  static Result Load(const std::string& path);
  // A file under content/: beside the executable when installed, else in the source tree.
  static std::string ContentPath(const std::string& relative);
};

}  // namespace floe
