#pragma once
#include <vector>

#include "board/Grid.h"
#include "board/Node.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

// The search on the object "A*": floods the grid from the character's cell, marks every block
// cell it reaches "WalkableBlock" and sends the character to the highest row it can reach.
// Driven by calls by name: "BreadthFirstSearch" and "InitializeMap", each after "UpdateGrid".
// It also keeps the grid window over the character by raising its object in steps.
class Pathfinding : public Component {
 public:
  static constexpr float kFollowStep = 15;
  // The object rises once the character stands in the cell 15 rows above it, not only at that
  // cell's centre: a character stops up to its arrival radius (0.1) short of its last waypoint,
  // so in the column nearest the object (x = 1) it would never be a full 15 away, and the
  // search, whose window ends at that row, could never lead it higher.
  static constexpr float kFollowSlack = 0.5f;

  Pathfinding();

  LayerMask layerMask = 0;  // layers probed when re-tagging reached cells
  Ref<GameObject> seeker;   // the character
  Grid* grid = nullptr;     // not owned: the Grid component of this same object "A*"

  void Awake() override;
  void Start() override;
  void Update() override;

  // Flood and mark only; no path is handed over.
  void InitializeMap();
  // Flood, pick the target row and hand the path to the character.
  void BreadthFirstSearch();
  void RetracePath(Node& startNode, Node& endNode);

 private:
  enum class Mode { MarkOnly, FindTarget };
  void Flood(Mode mode);
  // "FixedBlock" becomes "WalkableBlock"; anything else is left alone.
  static void Retag(GameObject* judged);
};

}  // namespace floe
