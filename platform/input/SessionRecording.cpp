#include "platform/input/SessionRecording.h"

#include <algorithm>

namespace floe {
namespace {
struct Installed {
  const InputRecorder* recorder = nullptr;  // not owned; null once the loop has ended
  bool any = false;                         // a loop has recorded since the program started
  InputRecorder::Header header;
  InputRecorder::Header notes;
  // What the recorder held when its loop ended: the frames after it (a last answer of a
  // service awaited) have no touches.
  std::string touches;
  std::size_t touchLines = 0;
};

Installed& Current() {
  static Installed current;
  return current;
}
}  // namespace

void SessionRecording::Install(const InputRecorder* recorder, InputRecorder::Header header) {
  Current() = {recorder, true, std::move(header), {}, {}, 0};
}

void SessionRecording::Uninstall(const InputRecorder* recorder) {
  Installed& current = Current();
  if (current.recorder != recorder) return;
  current.touches = recorder->Touches();
  current.touchLines = recorder->touchLines();
  current.recorder = nullptr;
}

void SessionRecording::Note(const std::string& name, const std::string& value) {
  auto& notes = Current().notes;
  auto same = [&](const auto& line) { return line.first == name; };
  notes.erase(std::remove_if(notes.begin(), notes.end(), same), notes.end());
  notes.emplace_back(name, value);
}

std::optional<std::string> SessionRecording::Script(std::int64_t frames) {
  const Installed& current = Current();
  if (!current.any) return std::nullopt;
  std::string text;
  for (const auto& [name, value] : current.header) text += "#! " + name + " " + value + "\n";
  for (const auto& [name, value] : current.notes) text += "#! " + name + " " + value + "\n";
  text += "#! frames " + std::to_string(frames) + "\n# recorded touches, in screen pixels\n";
  bool live = current.recorder != nullptr;
  text += live ? current.recorder->Touches() : current.touches;
  std::size_t lines = live ? current.recorder->touchLines() : current.touchLines;
  return text + "#! touches " + std::to_string(lines) + "\n";
}

}  // namespace floe
