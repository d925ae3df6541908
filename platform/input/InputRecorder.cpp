#include "platform/input/InputRecorder.h"

#include <cstdio>

#include "platform/io/FileSystem.h"

namespace floe {
namespace {
// Nine significant digits bring a float back exactly, so a replay presses the same pixels.
std::string Exact(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}
}  // namespace

InputRecorder::InputRecorder(InputState& input) : input_(input) {
  input_.SetObserver([this](InputState::EventKind kind, InputState::Source source, int id,
                            Vector2 pos) { Note(kind, source, id, pos); });
}

InputRecorder::~InputRecorder() {
  input_.SetObserver(nullptr);
}

void InputRecorder::Note(InputState::EventKind kind, InputState::Source source, int id,
                         Vector2 pos) {
  using Kind = InputState::EventKind;
  std::string frame = std::to_string(frame_);
  std::string at = Exact(pos.x) + " " + Exact(pos.y);
  if (source == InputState::Source::Finger) {
    std::string finger = std::to_string(id);
    switch (kind) {
      case Kind::Down:
        lines_.push_back(frame + " down " + finger + " " + at);
        break;
      case Kind::Move:
        lines_.push_back(frame + " move " + finger + " " + at);
        break;
      case Kind::Up:
        lines_.push_back(frame + " up " + finger + " " + at);
        break;
      case Kind::Cancel:
        lines_.push_back(frame + " cancel " + finger);
        break;
    }
    return;
  }
  switch (kind) {
    case Kind::Down:
      lines_.push_back(frame + " press " + at);
      break;
    case Kind::Move:
      lines_.push_back(frame + " mousemove " + at);
      break;
    case Kind::Up:
      lines_.push_back(frame + " release " + at);
      break;
    case Kind::Cancel:
      lines_.push_back(frame + " mousecancel");
      break;
  }
}

std::string InputRecorder::Script(const Header& header) const {
  std::string text;
  for (const auto& [name, value] : header) text += "#! " + name + " " + value + "\n";
  text += "# recorded touches, in screen pixels\n";
  return text + Touches();
}

std::string InputRecorder::Touches() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

bool InputRecorder::Write(const std::string& path, const Header& header, std::string& error) const {
  if (FileSystem::WriteFileAtomically(path, Script(header))) return true;
  error = "cannot write the recording " + path;
  return false;
}

}  // namespace floe
