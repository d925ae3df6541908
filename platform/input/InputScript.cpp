#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/io/FileSystem.h"

namespace floe {
namespace {
// Bounds that keep any script small: frames beyond some 19 days of play at 60 fps, a drag
// longer than a minute, or more touches than hours of play would feed are refused (a range
// such as 1-9000000000000000000 used to queue a move for every frame, and overflow after it).
constexpr std::int64_t kMaxFrame = 100'000'000;
constexpr std::int64_t kMaxDragFrames = 3'600;
constexpr std::size_t kMaxCommands = 500'000;

bool ParseFrames(const std::string& token, std::int64_t& first, std::int64_t& last) {
  try {
    std::size_t dash = token.find('-');
    std::size_t used = 0;
    first = std::stoll(token.substr(0, dash), &used);
    if (used != (dash == std::string::npos ? token.size() : dash)) return false;
    last = dash == std::string::npos ? first : std::stoll(token.substr(dash + 1), &used);
    if (dash != std::string::npos && used != token.size() - dash - 1) return false;
    return first >= 1 && last >= first && last <= kMaxFrame;
  } catch (const std::exception&) {
    return false;
  }
}

// The whole token as a finite number: "2x", "nan" or "inf" would put a finger nowhere.
bool ParseCoordinate(const std::string& token, float& value) {
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Fingers are numbered from 0, as a phone numbers its touches.
constexpr float kMaxFinger = 9;
bool IsFinger(float id) {
  return id >= 0 && id <= kMaxFinger && id == std::floor(id);
}
}  // namespace

bool InputScript::Load(const std::string& path, std::string& error) {
  std::string why;
  auto text = FileSystem::ReadFileUpTo(path, kMaxFileBytes, why);
  if (!text) {
    error = path + (why == FileSystem::kUnreadable ? ": cannot read the input script"
                                                   : ": the input script " + why);
    return false;
  }
  return Parse(*text, path, error);
}

bool InputScript::Parse(const std::string& text, const std::string& fileName, std::string& error) {
  using Kind = Command::Kind;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& message) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + message;
    Clear();
    return false;
  };
  auto tooLong = [&] {
    return fail("a script holds at most " + std::to_string(kMaxCommands) + " touches");
  };
  while (std::getline(lines, line)) {
    if (touches_ > kMaxCommands) return tooLong();
    ++lineNo;
    if (line.rfind("#!", 0) == 0) {
      if (!ParseHeaderLine(line.substr(2))) return fail("a header line is '#! NAME VALUE'");
      continue;
    }
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    std::int64_t first = 0, last = 0;
    if (!ParseFrames(w[0], first, last))
      return fail("expected a frame number (1 to " + std::to_string(kMaxFrame) +
                  ") or a range FIRST-LAST");
    bool world = w.back() == "world";
    if (world) w.pop_back();
    const std::string& verb = w.size() > 1 ? w[1] : "";
    std::vector<float> n(w.size() > 2 ? w.size() - 2 : 0);
    for (std::size_t i = 0; i < n.size(); ++i)
      if (!ParseCoordinate(w[i + 2], n[i])) return fail("expected numbers after '" + verb + "'");
    bool takesFinger =
        verb == "drag" || verb == "down" || verb == "move" || verb == "up" || verb == "cancel";
    if (takesFinger && !n.empty() && !IsFinger(n[0]))
      return fail("a finger ID is a whole number from 0 to 9");
    bool ranged = first != last;
    auto add = [&](const Command& command) {
      commands_.emplace(first, Single{command, static_cast<std::size_t>(lineNo)});
      ++touches_;
    };
    if (verb == "drag") {
      if (n.size() != 5 || !ranged)
        return fail("drag takes FIRST-LAST drag ID X1 Y1 X2 Y2 [world]");
      if (last - first > kMaxDragFrames)
        return fail("a drag lasts at most " + std::to_string(kMaxDragFrames) + " frames");
      drags_.push_back(Drag{first,
                            last,
                            static_cast<int>(n[0]),
                            {n[1], n[2]},
                            {n[3], n[4]},
                            world,
                            static_cast<std::size_t>(lineNo)});
      touches_ += static_cast<std::size_t>(last - first) + 2;
      continue;
    }
    if (ranged) return fail("only drag takes a frame range");
    if (verb == "down" || verb == "move" || verb == "up") {
      if (n.size() != 3) return fail(verb + " takes ID X Y [world]");
      Kind k = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : Kind::Up;
      add(Command{k, static_cast<int>(n[0]), {n[1], n[2]}, world});
    } else if (verb == "cancel") {
      if (n.size() != 1) return fail("cancel takes ID");
      add(Command{Kind::Cancel, static_cast<int>(n[0]), {}, false});
    } else if (verb == "mousemove") {
      if (n.size() != 2) return fail("mousemove takes X Y [world]");
      add(Command{Kind::MouseMove, 0, {n[0], n[1]}, world});
    } else if (verb == "mousecancel") {
      if (!n.empty()) return fail("mousecancel takes nothing");
      add(Command{Kind::MouseCancel, 0, {}, false});
    } else if (verb == "press" || verb == "release") {
      if (n.size() != 2) return fail(verb + " takes X Y [world]");
      add(Command{verb == "press" ? Kind::Press : Kind::Release, 0, {n[0], n[1]}, world});
    } else {
      return fail("unknown command '" + verb +
                  "' (down, move, up, cancel, press, release, mousemove, mousecancel, drag)");
    }
  }
  if (touches_ > kMaxCommands) return tooLong();
  return true;
}

bool InputScript::ParseHeaderLine(const std::string& text) {
  std::istringstream words(text);
  std::string name, value, extra;
  if (!(words >> name >> value) || (words >> extra)) return false;
  header_[name] = value;
  return true;
}

std::optional<std::string> InputScript::Header(const std::string& name) const {
  auto it = header_.find(name);
  if (it == header_.end()) return std::nullopt;
  return it->second;
}

void InputScript::Clear() {
  commands_.clear();
  drags_.clear();
  touches_ = 0;
  header_.clear();
}

std::int64_t InputScript::lastFrame() const {
  std::int64_t last = commands_.empty() ? 0 : commands_.rbegin()->first;
  for (const Drag& drag : drags_) last = std::max(last, drag.last + 1);
  return last;
}

bool InputScript::DragCommand(const Drag& drag, std::int64_t frame, Command& command) {
  using Kind = Command::Kind;
  if (frame < drag.first || frame > drag.last + 1) return false;
  command.finger = drag.finger;
  command.world = drag.world;
  if (frame == drag.first) {
    command.kind = Kind::Down;
    command.point = drag.from;
  } else if (frame == drag.last + 1) {
    command.kind = Kind::Up;
    command.point = drag.to;
  } else if (frame == drag.last) {
    command.kind = Kind::Move;
    command.point = drag.to;
  } else {
    float t = static_cast<float>(frame - drag.first) / static_cast<float>(drag.last - drag.first);
    command.kind = Kind::Move;
    command.point = drag.from + (drag.to - drag.from) * t;
  }
  return true;
}

void InputScript::Feed(std::int64_t frame, InputState& input,
                       const WorldToScreen& worldToScreen) const {
  // This frame's commands from single lines and from drags, in the order of their lines.
  std::vector<Single> due;
  auto [begin, end] = commands_.equal_range(frame);
  for (auto it = begin; it != end; ++it) due.push_back(it->second);
  for (const Drag& drag : drags_) {
    Command command{};
    if (DragCommand(drag, frame, command)) due.push_back(Single{command, drag.line});
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Single& a, const Single& b) { return a.line < b.line; });
  for (const Single& single : due) {
    const Command& c = single.command;
    Vector2 p = c.point;
    if (c.world && worldToScreen) p = worldToScreen(p);
    switch (c.kind) {
      case Command::Kind::Down:
        input.FingerDown(c.finger, p);
        break;
      case Command::Kind::Move:
        input.FingerMove(c.finger, p);
        break;
      case Command::Kind::Up:
        input.FingerUp(c.finger, p);
        break;
      case Command::Kind::Cancel:
        input.FingerCancel(c.finger);
        break;
      case Command::Kind::Press:
        input.MouseDown(p);
        break;
      case Command::Kind::Release:
        input.MouseUp(p);
        break;
      case Command::Kind::MouseMove:
        input.MouseMove(p);
        break;
      case Command::Kind::MouseCancel:
        input.MouseCancel();
        break;
    }
  }
}

}  // namespace floe
