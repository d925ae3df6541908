#pragma once
#include <string>
#include <utility>
#include <vector>

#include "board/Grid.h"
#include "board/Pathfinding.h"
#include "character/CharacterController.h"
#include "support/EngineFixture.h"

namespace floe::testing {

// A scene with the object "A*" whose grid covers exactly a picture of its nodes, top row
// first: '#' a fixed cell, 'P' the character on a fixed cell, 'O' a cell tagged "Obstacle",
// 'f' a cell of a free block (its rigid body on a root tagged "IceBlock"), 'c' a pickup lying in
// the water ("Collectible"), '.' nothing.
class GridFixture : public EngineFixture {
 protected:
  using Cell = std::pair<int, int>;
  void Build(const std::vector<std::string>& rows);

  // World centre of node (x, y) of the picture.
  Vector2 Centre(int x, int y) const;
  std::vector<Vector2> Centres(const std::vector<Cell>& cells) const;
  // The scene object placed on node (x, y), or null.
  GameObject* CellAt(int x, int y) const;
  void MovePlayerTo(int x, int y);
  // "UpdateGrid" and then the named search, sent to "A*" as the game does.
  void Search(const char* search = "BreadthFirstSearch");

  Grid& grid() const { return *astar_->GetComponent<Grid>(); }
  CharacterController& character() const { return *player_->GetComponent<CharacterController>(); }

  GameObject* astar_ = nullptr;
  GameObject* player_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::vector<GameObject*>> cells_;  // [x][y]
};

}  // namespace floe::testing
