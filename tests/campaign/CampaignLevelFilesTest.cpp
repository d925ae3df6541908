// The campaign's level files: one per level of the campaign, each loading with the board loader
// and keeping the rules every level is drawn by (content/README.md): six columns placed at x = 1,
// the penguin on the bottom row, the end line across the top row, three stars, pickups on ice,
// its own starting temperature, room below the respawn height, and enough free ice to reach the
// end line through each star.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "board/BoardLoader.h"
#include "progress/SaveSystem.h"

namespace floe {
namespace {

using Pickup = BoardLayout::Pickup;
using Hazard = BoardLayout::Hazard;

std::string LevelPath(const std::string& name) {
  return BoardLoader::ContentPath("levels/" + name + ".txt");
}

std::vector<std::string> CampaignNames() {
  std::vector<std::string> names;
  for (const auto& level : SaveSystem::CreateLatestVersionLevels())
    names.push_back(level->LevelName.value_or(""));
  return names;
}

// The fewest water cells that blocks must cover to walk from `from` to any cell of row `toRow`
// (or to `to` when given): fixed ice costs nothing, water one cell, rocks, spouts and barriers
// cannot be crossed. A 0-1 search over the board's cells.
class IceNeeded {
 public:
  explicit IceNeeded(const BoardLayout& b) : b_(b) {
    for (const auto& c : b.fixedCells) fixed_.insert(Key(c));
    for (const auto& h : b.hazards)
      if (h.kind != Hazard::OilSpill) blocked_.insert(Key(h.cell));
  }

  int Between(BoardCell from, std::optional<BoardCell> to, int toRow) const {
    std::map<std::pair<int, int>, int> cost;
    std::deque<std::pair<int, int>> open{Key(from)};
    cost[Key(from)] = 0;
    while (!open.empty()) {
      auto at = open.front();
      open.pop_front();
      int here = cost[at];
      if (to ? at == Key(*to) : at.second == toRow) return here;
      for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        std::pair<int, int> next{at.first + dx, at.second + dy};
        if (!Inside(next) || blocked_.contains(next)) continue;
        int step = fixed_.contains(next) ? 0 : 1;
        auto known = cost.find(next);
        if (known != cost.end() && known->second <= here + step) continue;
        cost[next] = here + step;
        step == 0 ? open.push_front(next) : open.push_back(next);
      }
    }
    return 1 << 20;
  }

 private:
  static std::pair<int, int> Key(BoardCell c) { return {c.x, c.y}; }
  bool Inside(std::pair<int, int> c) const {
    return c.first >= b_.origin.x && c.first < b_.origin.x + b_.width && c.second >= b_.origin.y &&
           c.second < b_.origin.y + b_.height;
  }
  const BoardLayout& b_;
  std::set<std::pair<int, int>> fixed_, blocked_;
};

TEST(CampaignLevelFilesTest, EveryLevelOfTheCampaignHasItsFileAndNoFileIsLeftOver) {
  std::set<std::string> expected;
  for (const auto& name : CampaignNames()) expected.insert(name + ".txt");
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(LevelPath("Tutorial1")).parent_path()))
    if (entry.path().extension() == ".txt") found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected);
  EXPECT_EQ(expected.size(), 80u);
}

class CampaignLevelFileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CampaignLevelFileTest, LoadsAndKeepsTheRulesOfALevel) {
  auto result = BoardLoader::Load(LevelPath(GetParam()));
  ASSERT_TRUE(result) << result.error;
  const BoardLayout& b = *result.layout;
  EXPECT_EQ(b.name, GetParam());
  EXPECT_EQ(b.width, 6);
  EXPECT_EQ(b.origin, (BoardCell{1, 0})) << "levels are placed with their bottom-left at (1, 0)";
  // A respawn puts the penguin 40 rows up; a level ends below that.
  EXPECT_LE(b.height, 39);
  ASSERT_TRUE(b.playerStart);
  EXPECT_EQ(b.playerStart->y, 0);
  ASSERT_TRUE(b.endLineY);
  EXPECT_EQ(*b.endLineY, b.height - 1);
  int endCells = 0;
  for (const auto& c : b.fixedCells) endCells += c.y == *b.endLineY;
  EXPECT_EQ(endCells, 6) << "the end line is ice across the whole top row";
  EXPECT_TRUE(b.pickupsOnIce);
  ASSERT_TRUE(b.temperature);
  EXPECT_EQ(b.unlockEndlessY.has_value(), GetParam() == "Tutorial3")
      << "the endless mode opens once, on the last tutorial level";
  EXPECT_FALSE(b.freeBlocks.empty());

  std::vector<BoardCell> stars;
  for (const auto& p : b.pickups)
    if (p.kind == Pickup::Star) stars.push_back(p.cell);
  ASSERT_EQ(stars.size(), 3u);

  int freeCells = 0;
  for (const auto& block : b.freeBlocks) freeCells += static_cast<int>(block.cells.size());
  IceNeeded need(b);
  int toEnd = need.Between(*b.playerStart, std::nullopt, *b.endLineY);
  EXPECT_LE(toEnd, freeCells) << "not enough free ice to reach the end line";
  EXPECT_GT(toEnd, 0) << "the end line must be built to";
  for (const auto& star : stars) {
    int through =
        need.Between(*b.playerStart, star, 0) + need.Between(star, std::nullopt, *b.endLineY);
    EXPECT_LE(through, freeCells) << "the star at (" << star.x << ", " << star.y
                                  << ") cannot be taken on the way with the ice given";
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignLevelFileTest, ::testing::ValuesIn(CampaignNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace floe
