#include "board/Grid.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace floe {
namespace {
constexpr std::array<std::string_view, 5> kWalkableTags = {"SmallBlock", "WalkableBlock",
                                                           "FixedBlock", "Player", "Collectible"};
}  // namespace

Grid::Grid() {
  RegisterMessage("UpdateGrid", &Grid::UpdateGrid);
}

bool Grid::IsWalkableTag(const GameObject& judged) {
  return std::find(kWalkableTags.begin(), kWalkableTags.end(), judged.tag) != kWalkableTags.end();
}

void Grid::Awake() {
  nodeDiameter = nodeRadius * 2;
  gridSizeX = Mathf::RoundToInt(gridWorldSize.x / nodeDiameter);
  gridSizeY = Mathf::RoundToInt(gridWorldSize.y / nodeDiameter);
  CreateGrid();
}

void Grid::UpdateGrid() {
  CreateGrid();
}

void Grid::CreateGrid() {
  grid.resize(static_cast<std::size_t>(std::max(gridSizeX, 0)));
  for (auto& column : grid) column.resize(static_cast<std::size_t>(std::max(gridSizeY, 0)));
  Vector2 bottomLeft = transform().position().xy() - gridWorldSize / 2;
  for (int x = 0; x < gridSizeX; ++x) {
    for (int y = 0; y < gridSizeY; ++y) {
      Vector2 centre =
          bottomLeft + Vector2(x * nodeDiameter + nodeRadius, y * nodeDiameter + nodeRadius);
      Collider2D* hit = Physics2D::OverlapPoint(centre, walkableMask);
      bool walkable = hit && IsWalkableTag(hit->bodyOwnerOrSelf());
      grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
          std::make_unique<Node>(walkable, centre, x, y);
    }
  }
}

Node* Grid::NodeAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= gridSizeX || y >= gridSizeY) return nullptr;
  return grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].get();
}

Node* Grid::NodeFromWorldPoint(Vector2 worldPos) const {
  if (gridSizeX <= 0 || gridSizeY <= 0) return nullptr;
  float percentX = Mathf::Clamp01((worldPos.x + gridWorldSize.x / 2) / gridWorldSize.x);
  float percentY = Mathf::Clamp01((worldPos.y - transform().position().y + gridWorldSize.y / 2) /
                                  gridWorldSize.y);
  int x = Mathf::RoundToInt(static_cast<float>(gridSizeX - 1) * percentX);
  int y = Mathf::RoundToInt(static_cast<float>(gridSizeY - 1) * percentY);
  return NodeAt(x, y);
}

std::vector<Node*> Grid::GetNeighbours(const Node& node) const {
  std::vector<Node*> neighbours;
  constexpr std::array<std::array<int, 2>, 4> kOrder = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  for (auto [dx, dy] : kOrder)
    if (Node* n = NodeAt(node.gridX + dx, node.gridY + dy)) neighbours.push_back(n);
  return neighbours;
}

Vector2 Grid::OutlineCentre() const {
  return transform().position().xy();
}

std::vector<Grid::GizmoSquare> Grid::Gizmos() const {
  constexpr Color kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kCyan{0, 1, 1, 1};
  std::vector<GizmoSquare> squares;
  auto inPath = [this](const Node* n) {
    return std::find(path.begin(), path.end(), n) != path.end();
  };
  if (onlyDisplayPathGizmos) {
    for (const Node* n : path) squares.push_back({n->worldPosition, nodeDiameter - 0.1f, kBlack});
    return squares;
  }
  const Node* playerNode = player ? NodeFromWorldPoint(player->transform.position().xy()) : nullptr;
  for (const auto& column : grid) {
    for (const auto& n : column) {
      Color c = n->walkable ? kWhite : kRed;
      if (n.get() == playerNode) c = kCyan;
      if (inPath(n.get())) c = kBlack;
      squares.push_back({n->worldPosition, nodeDiameter - 0.1f, c});
    }
  }
  return squares;
}

}  // namespace floe
