#pragma once

namespace floe {

class GameObject;

// The campaign's end line as the player sees it: a checked band across the board's columns on
// the end row, and a flag at each wall. Pictures only: the line's trigger is the level end's
// (`CampaignLevelEnd`), and nothing reads these.
class FinishLine {
 public:
  static constexpr float kBandHeight = 0.5f;  // world units, across the middle of the row
  static constexpr float kFlagSize = 1.1f;
  static constexpr float kPoleInside = 0.1f;  // the pole stands this far inside the wall
  static constexpr int kOrder = 6;  // over the ice and hazards, under pickups and the character

  // The band over `columns` columns from `firstColumn` on row `row`, with its two flags.
  static GameObject& Create(int row, int firstColumn, int columns);
};

}  // namespace floe
