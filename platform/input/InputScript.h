#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace floe {

// Scripted touches, by frame, for headless play and tests. One command per line:
//   FRAME down|move|up ID X Y [world]     a finger (ID) at screen pixels, or world units
//   FRAME cancel ID
//   FRAME press|release X Y [world]       the left mouse button
//   FRAME mousemove X Y [world]           the mouse moved (a held button drags)
//   FRAME mousecancel                     the system took the mouse button's press away
//   FIRST-LAST drag ID X1 Y1 X2 Y2 [world] finger down at FIRST, moved evenly until LAST,
//                                          lifted on the frame after LAST
// Screen pixels have their origin at the top-left corner. World units are turned into pixels
// by the main camera of the frame in which the command runs. '#' starts a comment; a line
// "#! NAME VALUE" is a header setting (see Header).
class InputScript {
 public:
  // A recorded hour of play with a touch every frame is some 5 MB; past this it is refused.
  static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
  struct Command {
    enum class Kind { Down, Move, Up, Cancel, Press, Release, MouseMove, MouseCancel };
    Kind kind;
    int finger = 0;
    Vector2 point;
    bool world = false;
  };

  // Parses a script; on error returns false with "file:line: message" in `error`.
  bool Parse(const std::string& text, const std::string& fileName, std::string& error);
  bool Load(const std::string& path, std::string& error);
  // Screen pixels of a world point, for the commands given in world units.
  using WorldToScreen = std::function<Vector2(Vector2)>;
  // Queues this frame's commands into the input state; world units go through `worldToScreen`
  // (the main camera's view; without one they are taken as pixels).
  void Feed(std::int64_t frame, InputState& input, const WorldToScreen& worldToScreen = {}) const;
  // A setting of the header, the lines "#! NAME VALUE" (a recording's scene, seed, clock,
  // screen size, frame time and frame count), which older readers take as comments.
  std::optional<std::string> Header(const std::string& name) const;
  std::int64_t lastFrame() const;

 private:
  // A drag is kept whole and its touches made as its frames come, so that a long drag costs
  // no more memory than a tap.
  struct Drag {
    std::int64_t first, last;
    int finger;
    Vector2 from, to;
    bool world;
    std::size_t line;  // commands of one frame run in the order of their lines
  };
  struct Single {
    Command command;
    std::size_t line;
  };
  void Clear();
  // The drag's touch on `frame`, if it has one.
  static bool DragCommand(const Drag& drag, std::int64_t frame, Command& command);
  bool ParseHeaderLine(const std::string& text);
  std::multimap<std::int64_t, Single> commands_;
  std::vector<Drag> drags_;
  std::size_t touches_ = 0;  // every touch the script makes, drags' included
  std::map<std::string, std::string> header_;
};

}  // namespace floe
