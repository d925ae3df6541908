/*
 * Checks one frame's UI dump and returns a line of text for each broken rule it finds.
 * LayoutFailures indexes the elements by path, judges texts and controls one by one while
 * gathering the controls, then compares the controls in pairs and lastly holds the sprites against
 * the top band. Rectangles are x, y, width and height in pixels, with y growing downwards. The
 * index and the list of controls point into the dump and copy nothing.
 */
#include "support/LayoutRules.h"

#include <algorithm>
#include <map>

namespace floe::testing {
namespace {
constexpr float kSlack = 0.5f;         // pixels: rectangles are rounded to tenths
constexpr float kFrameMargin = 0.04f;  // of the frame's smaller side
constexpr float kFingertip = 0.07f;    // of the screen's width

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  float right() const { return x + w; }
  float bottom() const { return y + h; }
};

Box BoxOf(const nlohmann::json& r) {
  return {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()};
}

// The margin shrinks b on all four sides and the slack gives half a pixel back: with b.x = 10 and
// a margin of 4, a may start at 13.5.
bool Inside(const Box& a, const Box& b, float margin = 0) {
  return a.x >= b.x + margin - kSlack && a.y >= b.y + margin - kSlack &&
         a.right() <= b.right() - margin + kSlack && a.bottom() <= b.bottom() - margin + kSlack;
}

// The shared area must be more than one pixel both ways, so neighbours that touch or share a
// rounded edge do not count.
bool Overlap(const Box& a, const Box& b) {
  return std::min(a.right(), b.right()) - std::max(a.x, b.x) > 1 &&
         std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > 1;
}

// The slash keeps "A/BC" from counting as inside "A/B", and a path is not within itself.
bool Within(const std::string& path, const std::string& ancestor) {
  return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
         path[ancestor.size()] == '/';
}

std::string Parent(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The nearest element above `path` that draws a frame: a picture or a control.
const nlohmann::json* FrameOf(const std::string& path,
                              const std::map<std::string, const nlohmann::json*>& byPath) {
  // Starts at the parent, so an element is never its own frame. Ancestors that are not in the dump
  // are passed over, and the empty parent of a top element ends the walk.
  for (std::string at = Parent(path); !at.empty(); at = Parent(at)) {
    auto found = byPath.find(at);
    if (found == byPath.end()) continue;
    std::string kind = found->second->value("kind", "");
    if (kind == "Image" || kind == "Button" || kind == "Slider") return found->second;
  }
  return nullptr;
}

void CheckText(const nlohmann::json& e, const std::map<std::string, const nlohmann::json*>& byPath,
               std::vector<std::string>& failures) {
  const std::string path = e.value("path", "");
  if (e.value("text", "").empty() || !e.contains("inkRect") || e.contains("layoutRect")) return;
  Box ink = BoxOf(e["inkRect"]), rect = BoxOf(e["rect"]);
  // Returns after this failure, so one text is not reported a second time against its frame.
  if (!Inside(ink, rect)) {
    failures.push_back("text ink outside its rect: " + path);
    return;
  }
  const nlohmann::json* frame = FrameOf(path, byPath);
  if (!frame || frame->contains("layoutRect")) return;
  Box box = BoxOf((*frame)["rect"]);
  // A frame of 200 by 50 asks for 0.04 * 50 = 2 pixels on each side, 1.5 after the slack.
  if (!Inside(ink, box, kFrameMargin * std::min(box.w, box.h)))
    failures.push_back("text ink touches its frame " + frame->value("path", "") + ": " + path);
}
}  // namespace

std::vector<std::string> LayoutFailures(const nlohmann::json& dump, const std::string& band) {
  std::vector<std::string> failures;
  Box screen{0, 0, dump["size"][0].get<float>(), dump["size"][1].get<float>()};
  std::map<std::string, const nlohmann::json*> byPath;
  for (const auto& e : dump["elements"]) byPath[e.value("path", "")] = &e;
  std::vector<const nlohmann::json*> controls;
  for (const auto& e : dump["elements"]) {
    const std::string path = e.value("path", "");
    bool isText = e.value("kind", "") == "Text" && !e.value("text", "").empty();
    if (isText) CheckText(e, byPath, failures);
    Box rect = BoxOf(e["rect"]);
    if ((isText || e.value("interactable", false)) && !Inside(rect, screen))
      failures.push_back("off screen: " + path);
    if (!e.value("interactable", false)) continue;
    // Height is measured against the screen's width as well: on a screen 1000 pixels wide, both
    // sides need 70, less the slack.
    if (rect.w < kFingertip * screen.w - kSlack || rect.h < kFingertip * screen.w - kSlack)
      failures.push_back("control smaller than a fingertip: " + path);
    controls.push_back(&e);
  }
  // A backdrop that closes its panel when tapped around it covers the whole screen, and the
  // panel's controls lie over it: they are holes in it, not controls beside it.
  // (On a screen wider than 9:16 the canvases, and so the backdrop, fill the middle column.)
  auto backdrop = [&](const nlohmann::json* e) {
    Box b = BoxOf((*e)["rect"]);
    // On a screen of 1200 by 1600 the column is 1600 * 9 / 16 = 900 wide, so 899 is enough.
    return b.h >= screen.h - 1 && b.w >= std::min(screen.w, screen.h * 9 / 16) - 1;
  };
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      std::string a = controls[i]->value("path", ""), b = controls[j]->value("path", "");
      // Only the earlier control of a pair can be the backdrop, so a full-screen control listed
      // after others is still reported as overlapping them.
      if (Within(a, b) || Within(b, a) || backdrop(controls[i])) continue;
      if (Overlap(BoxOf((*controls[i])["rect"]), BoxOf((*controls[j])["rect"])))
        failures.push_back("controls overlap: " + a + " and " + b);
    }
  if (!band.empty()) {
    auto found = byPath.find(band);
    if (found == byPath.end()) {
      failures.push_back("no top band " + band);
    } else {
      float bottom = BoxOf((*found->second)["rect"]).bottom();
      for (const auto& s : dump["sprites"])
        if (BoxOf(s["rect"]).y < bottom - kSlack) {
          failures.push_back("sprite under the top band: " + s.value("name", ""));
          // One sprite is enough to fail the frame; the others under the band are not listed.
          break;
        }
    }
  }
  return failures;
}

}  // namespace floe::testing
