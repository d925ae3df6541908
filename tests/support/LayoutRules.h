#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace floe::testing {

// What a player on a phone would call broken in one frame's UI dump (see UIDump), each failure
// naming the element's path:
// - a text whose ink leaves its own rectangle, or comes closer to its frame (the nearest
//   element above it that shows a picture) than 4 % of that frame's smaller side;
// - two controls a finger can reach that overlap (a control and what lies inside it aside, and
//   the controls drawn over a full-screen backdrop that closes their panel);
// - a control narrower or lower than 7 % of the screen's width (about a fingertip on a phone);
// - a control or a text outside the screen;
// - on a board screen, a world sprite drawn above the bottom of its top band (`band`, the
//   band's element path; empty for other screens).
// Elements cut by a scroll view (with a "layoutRect") are judged by what shows of them.
std::vector<std::string> LayoutFailures(const nlohmann::json& dump, const std::string& band = "");

}  // namespace floe::testing
