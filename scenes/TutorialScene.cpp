#include "scenes/TutorialScene.h"

#include "board/BoardLoader.h"
#include "board/HazardObjects.h"
#include "board/IceBlock.h"
#include "character/CharacterController.h"
#include "pickups/PickupObjects.h"
#include "platform/log/Debug.h"
#include "platform/render/SpriteRenderer.h"
#include "run/HintArrow.h"
#include "run/IceBlockLife.h"
#include "run/InGame.h"
#include "run/Temperature.h"
#include "scenes/BoardScene.h"
#include "scenes/TutorialPanels.h"

namespace floe {
namespace {
constexpr int kColdest = -50;
// A snapped block loses this much of its 100 health a tick (the run's 10): at -50 it lasts
// 25 s instead of 10, so a new player who stops to read a panel while the penguin waits on a
// stacked block does not lose him; the ice still melts, which the last stretches teach.
constexpr int kTutorialMeltDamage = 4;

// The snow bank between markers 0 and 1, and the two side walls along the board.
GameObject& CreateWalls(const BoardLayout& layout) {
  BoardCell bottom = layout.markers.at(0), top = layout.markers.at(1);
  GameObject& bank = HazardObjects::CreateSideWall(
      {static_cast<float>(bottom.x), static_cast<float>(bottom.y)}, top.y - bottom.y + 1);
  bank.name = "SnowBank";
  Vector2 corner{static_cast<float>(layout.origin.x), static_cast<float>(layout.origin.y)};
  HazardObjects::CreateSideWall({corner.x - 1, corner.y}, layout.height);
  HazardObjects::CreateSideWall({corner.x + static_cast<float>(layout.width), corner.y},
                                layout.height);
  return bank;
}
}  // namespace

std::string TutorialScene::Check(const BoardLayout& layout) {
  if (!layout.playerStart) return "the tutorial board has no start (P)";
  bool hasA = false;
  for (const auto& block : layout.freeBlocks) hasA = hasA || block.letter == 'a';
  if (!hasA) return "the tutorial board has no block a to snap first";
  if (!layout.markers.contains(0) || !layout.markers.contains(1) ||
      layout.markers.at(0).x != layout.markers.at(1).x ||
      layout.markers.at(1).y < layout.markers.at(0).y)
    return "the tutorial board needs its snow bank from marker 0 up to marker 1 in one column";
  return "";
}

void TutorialScene::BuildFromContent() {
  auto loaded = BoardLoader::Load(BoardLoader::ContentPath(kBoard));
  if (!loaded) {
    BoardScene::CreateCamera();
    Debug::LogError(loaded.error);
    return;
  }
  Build(*loaded.layout);
}

void TutorialScene::Build(const BoardLayout& layout) {
  if (std::string error = Check(layout); !error.empty()) {
    BoardScene::CreateCamera();
    Debug::LogError("Tutorial: " + error);
    return;
  }
  BoardScene::Built built = BoardScene::Build(layout, kWalkingSpeed);
  GameObject& ingame = *GameObject::Find("InGame");
  ingame.GetComponent<InGame>()->isTutorial = true;
  auto& temperature = ingame.AddComponent<Temperature>();
  temperature.SetInitialTemperature(layout.temperature.value_or(kColdest));
  built.player->GetComponent<CharacterController>()->isTutorial = true;
  GameObject& bank = CreateWalls(layout);
  PickupObjects::PlaceAll(layout, built.board.root->transform.position().xy(), *built.board.root);
  for (GameObject* block : built.board.freeBlocks)
    if (auto* life = block->GetComponent<IceBlockLife>()) life->baseDamage = kTutorialMeltDamage;
  // The snap step asks for block a, the one nearest the start.
  GameObject* asked = built.board.freeBlocks.front();
  for (std::size_t i = 0; i < layout.freeBlocks.size(); ++i)
    if (layout.freeBlocks[i].letter == 'a') asked = built.board.freeBlocks[i];
  TutorialPanels::Parts panels = TutorialPanels::Build(asked->GetComponent<IceBlock>(), &bank);
  PointAtTurnBlock(layout, built, panels);
}

// The turn step's hint and banner point at the left flat block, which turns where it lies.
void TutorialScene::PointAtTurnBlock(const BoardLayout& layout, const BoardScene::Built& built,
                                     const TutorialPanels::Parts& panels) {
  for (std::size_t i = 0; i < layout.freeBlocks.size(); ++i) {
    if (layout.freeBlocks[i].letter != kTurnBlock) continue;
    GameObject& arrow = GameObject::Create("HintArrow");
    arrow.AddComponent<SpriteRenderer>("hint_arrow.svg", Vector2{0.8f, 0.8f}, kArrowOrder)
        .SetEnabled(false);
    auto& pointer = arrow.AddComponent<HintArrow>();
    pointer.target = *built.board.freeBlocks[i];
    pointer.shownWith = {*panels.hints[0], *panels.panels[3]};
    return;
  }
}

}  // namespace floe
