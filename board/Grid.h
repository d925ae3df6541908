#pragma once
#include <cstdint>
#include <vector>

#include "board/Node.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

class Collider2D;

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
  // grid[column][row], pointing into the nodes of the last build; every build replaces each
  // node with a new one.
  std::vector<std::vector<Node*>> grid;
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
  // The same neighbours, in the same order, handed to `visit` without building a list.
  template <class Visit>
  void ForEachNeighbour(const Node& node, Visit&& visit) const {
    if (Node* n = NodeAt(node.gridX - 1, node.gridY)) visit(*n);
    if (Node* n = NodeAt(node.gridX + 1, node.gridY)) visit(*n);
    if (Node* n = NodeAt(node.gridX, node.gridY - 1)) visit(*n);
    if (Node* n = NodeAt(node.gridX, node.gridY + 1)) visit(*n);
  }
  Node* NodeAt(int x, int y) const;

  // What a point query at the node's centre on `mask` judges now (the owner of the found
  // collider's rigid body, else the collider's own object), or null. While nothing in the
  // physics world has changed since the last build and `mask` is the grid's own, that is the
  // object the build found, and the cell is not probed again.
  GameObject* JudgedAt(const Node& node, LayerMask mask) const;
  // What the last build judged at every cell, [x * gridSizeY + y], when a query on `mask`
  // would still judge the same everywhere (see JudgedAt); else null. Valid until anything in
  // the scene changes.
  const std::vector<GameObject*>* BuildAnswers(LayerMask mask) const;

  // Whether an object's tag lets the character stand on its cell.
  static bool IsWalkableTag(const GameObject& judged);

  // The development overlay: the outline is the covered rectangle, then one square per node.
  Vector2 OutlineCentre() const;
  std::vector<GizmoSquare> Gizmos() const;

 private:
  void CreateGrid();

  // What each cell's probe judged at the last build, [x * gridSizeY + y]; not owned, and only
  // read while the physics world's revision is still buildRevision_ (no object or collider
  // has moved, changed or gone since).
  std::vector<GameObject*> judged_;
  std::vector<Collider2D*> hits_;  // the colliders the last build found, kept for its storage
  // The nodes of the last build, [x * gridSizeY + y], owned here; made afresh in one block by
  // each build (the previous block is freed only once the new one exists).
  std::vector<Node> nodes_;
  std::uint64_t buildRevision_ = 0;
};

}  // namespace floe
