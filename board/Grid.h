#pragma once
#include <memory>
#include <vector>

#include "board/Node.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

// The walkability grid on the object "A*": samples a rectangle of the board around the grid
// object into nodes and records for each whether the character may stand there. It is built
// once when the scene starts and rebuilt only on "UpdateGrid".
class Grid : public Component {
 public:
  // One square of the development overlay.
  struct GizmoSquare {
    Vector2 centre;
    float size;
    Color color;
  };

  Grid();

  bool onlyDisplayPathGizmos = false;
  Ref<GameObject> player;  // its node is highlighted in the overlay
  LayerMask walkableMask = 0;
  Vector2 gridWorldSize;
  float nodeRadius = 0.5f;
  // grid[column][row]; every build replaces each node with a new one.
  std::vector<std::vector<std::unique_ptr<Node>>> grid;
  float nodeDiameter = 0;
  int gridSizeX = 0;
  int gridSizeY = 0;
  std::vector<Node*> path;  // overlay only

  int MaxSize() const { return gridSizeX * gridSizeY; }

  void Awake() override;
  // Rebuilds every node from the current board.
  void UpdateGrid();
  // The node covering a world point; points outside the rectangle give the nearest border
  // node. Columns are measured from world x = 0, rows from the grid object's current height.
  Node* NodeFromWorldPoint(Vector2 worldPos) const;
  // The orthogonal neighbours inside the array, in the order left, right, below, above.
  std::vector<Node*> GetNeighbours(const Node& node) const;
  Node* NodeAt(int x, int y) const;

  // Whether an object's tag lets the character stand on its cell.
  static bool IsWalkableTag(const GameObject& judged);

  // The development overlay: the outline is the covered rectangle, then one square per node.
  Vector2 OutlineCentre() const;
  std::vector<GizmoSquare> Gizmos() const;

 private:
  void CreateGrid();
};

}  // namespace floe
