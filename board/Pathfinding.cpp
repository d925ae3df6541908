/*
 * Floods the grid from the seeker's cell and re-tags the "FixedBlock" cells it reaches; a target
 * search also retraces the route and hands it to the seeker's IPathFollower. Start schedules a
 * flood that only marks, and the two registered messages start either kind by name. Separately,
 * Update lifts the object in fixed steps while the player lives.
 */
#include "board/Pathfinding.h"

#include <algorithm>
#include <cmath>

#include "board/Flood.h"
#include "board/IPathFollower.h"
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
  // The distance is a straight line, so a sideways offset counts too. Straight above, 14.5 is
  // enough: from y 0 the object moves to y 15.
  if (Vector2::Distance(own.xy(), target) >= kFollowStep - kFollowSlack)
    transform().SetPosition({own.x, own.y + kFollowStep, own.z});
}

void Pathfinding::InitializeMap() {
  Flood(Mode::MarkOnly);
}

void Pathfinding::BreadthFirstSearch() {
  Flood(Mode::FindTarget);
}

void Pathfinding::Retag(GameObject* judged) {
  if (judged && judged->CompareTag("FixedBlock")) judged->tag = "WalkableBlock";
}

void Pathfinding::Flood(Mode mode) {
  if (!grid || !seeker) return;
  Vector2 seekerPos = seeker->transform.position().xy();
  Node* start = grid->NodeFromWorldPoint(seekerPos);
  if (!start) return;
  // A marking flood starts from the seeker's row, cut toward zero (7.9 gives 7); a target search
  // starts from 0.
  start->yDistance = mode == Mode::MarkOnly ? static_cast<int>(std::trunc(seekerPos.y)) : 0;
  // A cell needs its re-tag only once per flood: the first turns "FixedBlock" into
  // "WalkableBlock" and nothing turns it back, so later ones would change nothing.
  std::vector<char> retagged(static_cast<std::size_t>(grid->MaxSize()), 0);
  const std::vector<GameObject*>* answers = grid->BuildAnswers(layerMask);
  auto retag = [&](const Node& node) {
    // Entries run column by column: with gridSizeY 31, node (2, 5) is entry 67. The answers list
    // is read by the same index.
    auto i = static_cast<std::size_t>(node.gridX * grid->gridSizeY + node.gridY);
    if (retagged[i]) return;
    retagged[i] = 1;
    Retag(answers ? (*answers)[i] : grid->JudgedAt(node, layerMask));
  };
  // The qualifier is needed, as a plain Flood would name this class's own member.
  Node& target = floe::Flood(*grid, *start, mode == Mode::FindTarget, retag);
  if (mode == Mode::FindTarget) RetracePath(*start, target);
}

void Pathfinding::RetracePath(Node& startNode, Node& endNode) {
  std::vector<Node*> path = Retrace(startNode, endNode);
  if (!seeker) return;
  if (auto* follower = seeker->GetComponent<IPathFollower>()) follower->SetPath(path);
}

}  // namespace floe
