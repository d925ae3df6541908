/*
 * Turns a text picture into a scene centred on the world origin, so tests can address objects by
 * node instead of by world position. Build fixes the size first, because Centre derives world
 * positions from it, then places one object per character and records it for CellAt. The character
 * and the pathfinder come last. The other methods rely on the size, table and pointers Build
 * leaves behind, so it has to run first.
 */
#include "board/GridFixture.h"

#include "board/BoardObjects.h"
#include "character/PlayerFactory.h"
#include "character/StandOnItself.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace floe::testing {
namespace {
// Returns the child cell, not the root, so a test reaches the rigid body through parent().
GameObject& FreeBlockCell(Vector2 at) {
  GameObject& root = GameObject::Create("IceBlock");
  root.tag = "IceBlock";
  root.layer = Layers::kIce;
  root.transform.SetPosition({at.x, at.y, 0});
  root.AddComponent<Rigidbody2D>();
  GameObject& cell = GameObject::Create("Cell", &root);
  cell.tag = "SmallBlock";
  cell.layer = Layers::kIce;
  cell.AddComponent<BoxCollider2D>().SetSize({0.9f, 0.9f});
  return cell;
}

GameObject& Pickup(Vector2 at) {
  GameObject& pickup = GameObject::Create("Fish");
  pickup.tag = "Collectible";
  pickup.layer = Layers::kPickup;
  pickup.transform.SetPosition({at.x, at.y, 0});
  auto& trigger = pickup.AddComponent<CircleCollider2D>();
  trigger.SetRadius(0.3f);
  trigger.isTrigger = true;
  return pickup;
}
}  // namespace

Vector2 GridFixture::Centre(int x, int y) const {
  // With a width of 3, columns 0, 1 and 2 land at -1, 0 and 1.
  return {-width_ / 2.0f + 0.5f + static_cast<float>(x),
          -height_ / 2.0f + 0.5f + static_cast<float>(y)};
}

std::vector<Vector2> GridFixture::Centres(const std::vector<Cell>& cells) const {
  std::vector<Vector2> centres;
  for (auto [x, y] : cells) centres.push_back(Centre(x, y));
  return centres;
}

GameObject* GridFixture::CellAt(int x, int y) const {
  return cells_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Needs at least one row, and no row shorter than the first, which sets the width.
void GridFixture::Build(const std::vector<std::string>& rows) {
  height_ = static_cast<int>(rows.size());
  width_ = static_cast<int>(rows.front().size());
  cells_.assign(static_cast<std::size_t>(width_),
                std::vector<GameObject*>(static_cast<std::size_t>(height_), nullptr));
  LoadScene("Grid", [this, rows] {
    Vector2 start;
    for (int r = 0; r < height_; ++r) {
      for (int x = 0; x < width_; ++x) {
        // Text runs downwards while y grows upwards: of 3 rows, r = 0 becomes y = 2.
        int y = height_ - 1 - r;
        char c = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
        GameObject* placed = nullptr;
        if (c == '#' || c == 'P' || c == 'O') {
          placed = &BoardObjects::CreateFixedCell(Centre(x, y));
          if (c == 'O') placed->tag = "Obstacle";
        } else if (c == 'f') {
          placed = &FreeBlockCell(Centre(x, y));
        } else if (c == 'c') {
          placed = &Pickup(Centre(x, y));
        }
        if (c == 'P') start = Centre(x, y);
        cells_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = placed;
      }
    }
    // Waits for the loop to end, since 'P' may stand in any row; the pathfinder in turn needs the
    // character.
    player_ = &CreatePlayer(start, 5);
    StandOnItself(*player_);
    astar_ = &BoardObjects::CreatePathfinder(
        0, *player_, {static_cast<float>(width_), static_cast<float>(height_)});
  });
}

void GridFixture::MovePlayerTo(int x, int y) {
  Vector2 at = Centre(x, y);
  player_->transform.SetPosition({at.x, at.y, 0});
}

void GridFixture::Search(const char* search) {
  // The rebuild goes first because the node array doesn't follow scene changes by itself.
  astar_->SendMessage("UpdateGrid");
  astar_->SendMessage(search);
}

}  // namespace floe::testing
