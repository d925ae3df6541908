#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace floe {

class Engine;
class Renderer;

// The frame as a layout tool sees it: the scene's name, the screen's size, every visible UI
// object (its path of object names from the canvas, its kind, its rectangle and whether a touch
// can reach it; a text also its string and the box its glyphs cover) and every world sprite on
// screen (object name, tag, rectangle). Rectangles are [x, y, w, h] in screen pixels from the
// top-left corner. Only the engine's own types are looked at, so any game can be dumped.
class UIDump {
 public:
  static nlohmann::json Of(Engine& engine, Renderer& renderer);
  // Writes Of(...) as one JSON object; false (logged) when the file cannot be written.
  static bool Write(const std::string& path, Engine& engine, Renderer& renderer);
};

}  // namespace floe
