#include "board/Pathfinding.h"

#include <algorithm>
#include <cmath>

#include "board/Heap.h"
#include "board/IPathFollower.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "run/InGame.h"

namespace floe {

Pathfinding::Pathfinding() {
  RegisterMessage("InitializeMap", &Pathfinding::InitializeMap);
  RegisterMessage("BreadthFirstSearch", &Pathfinding::BreadthFirstSearch);
}

void Pathfinding::Awake() {
  grid = gameObject().GetComponent<Grid>();
}

void Pathfinding::Start() {
  Invoke("InitializeMap", 1.0f);
}

void Pathfinding::Update() {
  if (!InGame::playerAlive || !seeker) return;
  Vector3 own = transform().position();
  Vector2 target = seeker->transform.position().xy();
  if (Vector2::Distance(own.xy(), target) >= kFollowStep)
    transform().SetPosition({own.x, own.y + kFollowStep, own.z});
}

void Pathfinding::InitializeMap() {
  Flood(Mode::MarkOnly);
}

void Pathfinding::BreadthFirstSearch() {
  Flood(Mode::FindTarget);
}

void Pathfinding::Retag(const Node& node) const {
  Collider2D* hit = Physics2D::OverlapPoint(node.worldPosition, layerMask);
  if (!hit) return;
  GameObject& judged = hit->bodyOwnerOrSelf();
  if (judged.CompareTag("FixedBlock")) judged.tag = "WalkableBlock";
}

// The open set is the heap; since no search writes costs, all nodes compare equal and the
// heap hands them out as the start first, then always slot 0, which each removal refills with
// the most recently added node still waiting. The character's route depends on that order.
void Pathfinding::Flood(Mode mode) {
  if (!grid || !seeker) return;
  Vector2 seekerPos = seeker->transform.position().xy();
  Node* start = grid->NodeFromWorldPoint(seekerPos);
  if (!start) return;
  start->yDistance = mode == Mode::MarkOnly ? static_cast<int>(std::trunc(seekerPos.y)) : 0;

  Heap<Node> openSet(grid->MaxSize());
  std::vector<bool> closed(static_cast<std::size_t>(grid->MaxSize()), false);
  auto closedSlot = [this](const Node& n) {
    return static_cast<std::size_t>(n.gridX * grid->gridSizeY + n.gridY);
  };
  openSet.Add(*start);
  Node* target = start;
  int bestRow = 0;
  while (openSet.Count() > 0) {
    Node& node = openSet.RemoveFirst();
    closed[closedSlot(node)] = true;
    Retag(node);
    for (Node* neighbour : grid->GetNeighbours(node)) {
      if (!neighbour->walkable || closed[closedSlot(*neighbour)]) continue;
      Retag(*neighbour);
      neighbour->parent = &node;
      if (mode == Mode::FindTarget && neighbour->gridY > bestRow) {
        target = neighbour;
        bestRow = neighbour->gridY;
      }
      if (!openSet.Contains(*neighbour)) openSet.Add(*neighbour);
    }
  }
  if (mode == Mode::FindTarget) RetracePath(*start, *target);
}

void Pathfinding::RetracePath(Node& startNode, Node& endNode) {
  std::vector<Node*> path;
  // Every reached node leads back to the start through nodes closed before it; a missing link
  // ends the walk rather than looping.
  for (Node* current = &endNode; current && current != &startNode; current = current->parent)
    path.push_back(current);
  std::reverse(path.begin(), path.end());
  if (!seeker) return;
  if (auto* follower = seeker->GetComponent<IPathFollower>()) follower->SetPath(path);
}

}  // namespace floe
