#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputState.h"

namespace floe {

// Records every pointer event fed to an input state (from a window, a script or the bot) by
// the frame it belongs to, and writes them as an input script that plays the run again: a
// header of "#! NAME VALUE" lines (the scene, seed, clock, screen size, frame time and frame
// count), then one command a line in screen pixels, positions written exactly.
class InputRecorder {
 public:
  using Header = std::vector<std::pair<std::string, std::string>>;

  explicit InputRecorder(InputState& input);  // observes `input` (not owned) until destroyed
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Events from now on belong to this frame (numbered from 1, as scripts count).
  void SetFrame(std::int64_t frame) { frame_ = frame; }
  std::string Script(const Header& header) const;
  // The touch lines alone, one command a line, and how many there are.
  std::string Touches() const;
  std::size_t touchLines() const { return lines_.size(); }
  // Writes the script; false with the reason in `error`.
  bool Write(const std::string& path, const Header& header, std::string& error) const;

 private:
  void Note(InputState::EventKind kind, InputState::Source source, int id, Vector2 pos);

  InputState& input_;
  std::int64_t frame_ = 1;
  std::vector<std::string> lines_;
};

}  // namespace floe
