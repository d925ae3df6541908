/*
 * Turns the physics world into a walkability map: a build probes each cell centre, judges the
 * object found there by its tag, and stores nodes, judged objects and the physics revision
 * together. World points and indices are then resolved to nodes by arithmetic alone. Queries about
 * a cell reuse the build's answers while the revision stands and probe physics again once it has
 * moved on. Awake must run before any lookup, since it sets the counts that bound them.
 */
#include "board/Grid.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"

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
  // The cell counts are fixed here and reused by later rebuilds, so the window and radius must be
  // set first.
  gridSizeX = Mathf::RoundToInt(gridWorldSize.x / nodeDiameter);
  gridSizeY = Mathf::RoundToInt(gridWorldSize.y / nodeDiameter);
  CreateGrid();
}

void Grid::UpdateGrid() {
  CreateGrid();
}

// One point query per cell centre, answered for the whole window in one pass over physics.
void Grid::CreateGrid() {
  int sizeX = std::max(gridSizeX, 0), sizeY = std::max(gridSizeY, 0);
  Vector2 bottomLeft = transform().position().xy() - gridWorldSize / 2;
  // Centres lie half a cell in from the corner: a window 15 wide around x = 0 has its corner at
  // -7.5 and its first centre at -7.
  Vector2 firstCentre = bottomLeft + Vector2(nodeRadius, nodeRadius);
  PhysicsWorld& physics = PhysicsWorld::Current();
  physics.OverlapPointLattice(firstCentre, nodeDiameter, sizeX, sizeY, walkableMask, hits_);
  std::vector<Node> fresh;
  fresh.reserve(static_cast<std::size_t>(sizeX * sizeY));  // no reallocation: pointers hold
  judged_.assign(static_cast<std::size_t>(sizeX * sizeY), nullptr);
  for (int x = 0; x < sizeX; ++x) {
    for (int y = 0; y < sizeY; ++y) {
      Vector2 centre =
          bottomLeft + Vector2(x * nodeDiameter + nodeRadius, y * nodeDiameter + nodeRadius);
      auto i = static_cast<std::size_t>(x * sizeY + y);
      // The body's owner is judged before the cell: a floating block counts by its root tag
      // "IceBlock" and is not walkable, while a snapped one, its body destroyed, counts cell by
      // cell as "FixedBlock".
      GameObject* judged = hits_[i] ? &hits_[i]->syncedBodyOwnerOrSelf() : nullptr;
      judged_[i] = judged;
      fresh.emplace_back(judged && IsWalkableTag(*judged), centre, x, y);
    }
  }
  // Node pointers from the previous build die here, so a path has to be searched again after a
  // rebuild.
  nodes_ = std::move(fresh);
  grid.resize(static_cast<std::size_t>(sizeX));
  for (auto& column : grid) column.resize(static_cast<std::size_t>(sizeY));
  for (int x = 0; x < sizeX; ++x)
    for (int y = 0; y < sizeY; ++y)
      grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
          &nodes_[static_cast<std::size_t>(x * sizeY + y)];
  buildRevision_ = physics.revision();
}

const std::vector<GameObject*>* Grid::BuildAnswers(LayerMask mask) const {
  bool current = mask == walkableMask && PhysicsWorld::Current().revision() == buildRevision_;
  return current ? &judged_ : nullptr;
}

GameObject* Grid::JudgedAt(const Node& node, LayerMask mask) const {
  // The identity test keeps out a node that merely shares these indices, such as one in a
  // planner's copy; it is probed at its own centre instead.
  if (BuildAnswers(mask) && NodeAt(node.gridX, node.gridY) == &node)
    return judged_[static_cast<std::size_t>(node.gridX * gridSizeY + node.gridY)];
  Collider2D* hit = Physics2D::OverlapPoint(node.worldPosition, mask);
  return hit ? &hit->syncedBodyOwnerOrSelf() : nullptr;
}

Node* Grid::NodeAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= gridSizeX || y >= gridSizeY) return nullptr;
  return grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

Node* Grid::NodeFromWorldPoint(Vector2 worldPos) const {
  if (gridSizeX <= 0 || gridSizeY <= 0) return nullptr;
  float percentX = Mathf::Clamp01((worldPos.x + gridWorldSize.x / 2) / gridWorldSize.x);
  float percentY = Mathf::Clamp01((worldPos.y - transform().position().y + gridWorldSize.y / 2) /
                                  gridWorldSize.y);
  // With 15 columns over a width of 15, x = 3 gives 10.5 / 15 = 0.7, then 14 * 0.7 = 9.8, which
  // rounds to column 10, whose centre is 3.
  int x = Mathf::RoundToInt(static_cast<float>(gridSizeX - 1) * percentX);
  int y = Mathf::RoundToInt(static_cast<float>(gridSizeY - 1) * percentY);
  return NodeAt(x, y);
}

std::vector<Node*> Grid::GetNeighbours(const Node& node) const {
  std::vector<Node*> neighbours;
  ForEachNeighbour(node, [&neighbours](Node& n) { neighbours.push_back(&n); });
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
      // Later colours win: the path covers the player's node, which covers walkability.
      if (n == playerNode) c = kCyan;
      if (inPath(n)) c = kBlack;
      squares.push_back({n->worldPosition, nodeDiameter - 0.1f, c});
    }
  }
  return squares;
}

}  // namespace floe
