#include "board/IceBlock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/Hologram.h"
#include "board/IBlockSounds.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/EngineSlot.h"
#include "run/IceBlockLife.h"
#include "run/InGameEvents.h"

namespace floe {
namespace {
constexpr float kBlockedMarkerSeconds = 0.3f;

bool QualifiesForSnap(const Collider2D* hit) {
  if (!hit) return false;
  const std::string& tag = hit->gameObject().tag;
  return tag == "WalkableBlock" || tag == "Player" || tag == "Collectible";
}

bool BlocksTurn(const std::string& tag) {
  return tag == "FixedBlock" || tag == "WalkableBlock" || tag == "Player" || tag == "Grid" ||
         tag == "SmallBlock";
}

IBlockSounds* Sound() {
  return EngineSlot<IBlockSounds>::Get();
}
}  // namespace

IceBlock::IceBlock() {
  RegisterMessage("HoldStarted", &IceBlock::HoldStarted);
  RegisterMessage("HoldEnded", &IceBlock::HoldEnded);
  RegisterMessage("SnapBlock", &IceBlock::SnapBlock);
  RegisterMessage("Rotation", &IceBlock::Rotation);
}

std::vector<GameObject*> IceBlock::Cells() const {
  return gameObject().children();
}

void IceBlock::Start() {
  if (!isExtraBlock) rigidBody2D = gameObject().GetComponent<Rigidbody2D>();
  hologramMax = static_cast<int>(gameObject().childCount());
  astar = GameObject::Find("A*");
  holograms.clear();
  if (!hologram) return;
  for (int i = 0; i < hologramMax; ++i) {
    GameObject& marker = hologram(transform().position());
    if (auto* h = marker.GetComponent<Hologram>()) h->parentBlock = this;
    holograms.emplace_back(marker);
  }
}

void IceBlock::OnDestroy() {
  for (auto& marker : holograms) GameObject::Destroy(marker.get());
}

Vector2 IceBlock::Round(Vector2 pos) {
  return {Mathf::Round(pos.x), Mathf::Round(pos.y)};
}

bool IceBlock::CheckIsInsideGrid(Vector2 pos) {
  // The test admits two columns more than the board has, one on either side of it.
  int x = static_cast<int>(std::trunc(pos.x));
  return x >= 0 && x <= gridWidth + 1;
}

bool IceBlock::CheckIsValidPosition() const {
  auto cells = Cells();
  return std::all_of(cells.begin(), cells.end(), [](const GameObject* cell) {
    return CheckIsInsideGrid(Round(cell->transform.position().xy()));
  });
}

void IceBlock::SetMarkerColor(Color color) {
  for (auto& marker : holograms)
    if (marker)
      if (auto* sprite = marker->GetComponent<SpriteRenderer>()) sprite->color = color;
}

void IceBlock::SetCellColliders(bool circle, bool box) {
  for (GameObject* cell : Cells()) {
    if (auto* c = cell->GetComponent<CircleCollider2D>()) c->SetEnabled(circle);
    if (auto* b = cell->GetComponent<BoxCollider2D>()) b->SetEnabled(box);
  }
}

void IceBlock::HoldStarted() {
  hasRotated = false;
  if (!startedHold) {
    if (Sound()) Sound()->PlayStartDragIceBlockSoundClip();
    startedHold = true;
  }
  isBeingHeld = true;
  // An extra block is dragged without collisions.
  SetCellColliders(!isExtraBlock, false);
}

void IceBlock::HoldEnded() {
  startedHold = false;
  isBeingHeld = false;
  if (canSnap) {
    if (Sound()) Sound()->PlayStopDragWithoutSnapIceBlockSoundClip();
  } else {
    gameObject().tag = "FixedBlock";
    canCallAstar = true;
  }
  SetCellColliders(false, true);
}

void IceBlock::Update() {
  if (!holograms.empty()) {
    PlaceMarkers();
    if (!isBeingHeld) {
      HideMarkers();
      return;
    }
    // A consumable's marker is dragged by a touch that began on its button, which the board
    // never sees: the marker follows that touch among all of them.
    bool consumable = isExtraBlock || isBomb || isTeleport;
    int count = consumable ? Input::rawTouchCount() : Input::touchCount();
    bool touching = count > 0;
    bool released = touching && (consumable ? Input::GetRawTouch(0) : Input::GetTouch(0)).phase ==
                                    TouchPhase::Ended;
    if (released) HoldEnded();
    // The mouse stands in for touch 0, so its release is the same lift: end the hold once.
    if (Input::GetMouseButtonUp(0) && !released) HoldEnded();
    // A touch cancelled by the system leaves no finger: the pass waits for the next touch.
    if (!touching) return;
    if (barrierUnderneath) setColorToRed();
    MarkerPass(released);
    return;
  }
  // The markers are gone: the block snapped in an earlier frame, so the board is rebuilt and
  // searched one frame after the snap.
  if (canCallAstar && !isBomb) {
    canCallAstar = false;
    if (astar) {
      astar->SendMessage("UpdateGrid");
      astar->SendMessage("BreadthFirstSearch");
    }
  }
}

void IceBlock::PlaceMarkers() {
  auto cells = Cells();
  for (std::size_t i = 0; i < holograms.size() && i < cells.size(); ++i) {
    if (!holograms[i]) continue;
    Vector2 at = Round(cells[i]->transform.position().xy());
    holograms[i]->transform.SetPosition({at.x, at.y, 0});
  }
}

void IceBlock::HideMarkers() {
  for (auto& marker : holograms)
    if (marker) marker->SetActive(false);
}

// Once a snap has happened the markers are gone and no further marker is looked at; the
// directions still pending for the current marker are.
void IceBlock::MarkerPass(bool released) {
  bool pass = false;
  for (std::size_t i = 0; i < holograms.size(); ++i) {
    GameObject* marker = holograms[i].get();
    if (!marker) continue;
    marker->SetActive(true);
    Vector2 p = marker->transform.position().xy();
    if (isExtraBlock)
      ExtraBlockMarker(p, released, pass);
    else if (isBomb)
      TargetMarker(p, "Obstacle", released, pass);
    else if (isTeleport)
      TargetMarker(p, "FixedBlock", released, pass);
    else
      BlockMarker(p, released, pass);
    if (barrierUnderneath) continue;
    if (pass)
      setColorToGreen();
    else
      setColorToWhite();
  }
}

// The pass flag carries over from marker to marker: it tells whether any marker of the block
// so far has a qualifying neighbour.
void IceBlock::BlockMarker(Vector2 p, bool released, bool& pass) {
  for (const Direction& d : kSnapDirections) {
    if (!QualifiesForSnap(Physics2D::OverlapPoint(p + d.offset, defaultLayer))) continue;
    if (!barrierUnderneath) pass = true;
    if (released && !barrierUnderneath && canSnap && !hasRotated) {
      canSnap = false;
      SnapBlock();
    }
  }
}

// An extra block snaps once per qualifying direction of a marker, barrier or not.
void IceBlock::ExtraBlockMarker(Vector2 p, bool released, bool& pass) {
  pass = false;
  for (const Direction& d : kSnapDirections) {
    if (!QualifiesForSnap(Physics2D::OverlapPoint(p + d.offset, defaultLayer))) continue;
    if (!barrierUnderneath) {
      pass = true;
      if (d.name == "up") Debug::Log("Can Snap up");
    }
    if (released) {
      Debug::Log("Snapped " + std::string(d.name));
      canSnap = false;
      SnapBlock();
    }
  }
}

void IceBlock::TargetMarker(Vector2 p, std::string_view tag, bool released, bool& pass) {
  Collider2D* hit = Physics2D::OverlapPoint(p, defaultLayer);
  pass = hit && hit->gameObject().CompareTag(tag);
  if (pass && released) {
    canSnap = false;
    SnapBlock();
  }
}

void IceBlock::SnapBlock() {
  if (Sound()) Sound()->PlaySnapIceBlockSoundClip();
  if (isExtraBlock && blockPlacementTemplate) blockPlacementTemplate(transform().position());
  InGameEvents::IceBlockSnapped();
  if (rigidBody2D) GameObject::Destroy(rigidBody2D.get());
  HoldEnded();
  for (GameObject* cell : Cells()) {
    cell->tag = "FixedBlock";
    if (auto* box = cell->GetComponent<BoxCollider2D>()) box->SetSize({1, 1});
  }
  for (auto& marker : holograms) GameObject::Destroy(marker.get());
  // The block's melting pictures would be switched on here with its animation.
  Vector3 at = transform().position();
  Vector2 whole = Round(at.xy());
  transform().SetPosition({whole.x, whole.y, at.z});
  allowRotation = false;
  holograms.clear();
  if (auto* life = gameObject().GetComponent<IceBlockLife>()) life->PlayerOnTop();
}

float IceBlock::TurnAngle() const {
  if (!limitRotation) return 90;
  // A limited block toggles between two orientations; taking a turn back uses the same rule.
  return Mathf::NormalizeAngle(transform().rotation()) < 90 ? 90 : -90;
}

void IceBlock::Rotation() {
  if (!canSnap) return;
  auto cells = Cells();
  // The block's own cells must not count as obstacles to the turn.
  for (GameObject* cell : cells) cell->tag = "Untagged";
  hasRotated = true;
  if (allowRotation) Turn();
  for (GameObject* cell : cells) cell->tag = "SmallBlock";
}

void IceBlock::Turn() {
  if (Sound()) Sound()->PlayRotateIceBlockSoundClip();
  // A limited block decides the take-back by the same rule as the turn.
  auto takeBack = [this] { transform().Rotate(limitRotation ? TurnAngle() : -90.0f); };
  transform().Rotate(TurnAngle());
  bool leftTheColumns = !CheckIsValidPosition();
  if (leftTheColumns) takeBack();

  auto cells = Cells();
  std::vector<Ref<GameObject>> markers;
  bool blocked = false;
  for (GameObject* cell : cells) {
    Vector2 at = cell->transform.position().xy();
    if (hologram2) {
      Vector2 whole = Round(at);
      GameObject& marker = hologram2({whole.x, whole.y, 0});
      marker.SetActive(false);
      GameObject::Destroy(&marker, kBlockedMarkerSeconds);
      markers.emplace_back(marker);
    }
    if (Collider2D* hit = OtherCollider(at); hit && BlocksTurn(hit->gameObject().tag)) {
      Debug::Log(hit->gameObject().tag);
      blocked = true;
    }
  }
  if (!blocked || ShiftAside(cells)) {
    if (leftTheColumns) ++turnsRefused;
    return;
  }
  for (auto& marker : markers)
    if (marker) marker->SetActive(true);
  takeBack();
  ++turnsRefused;
}

// Tries the eight directions in order; a direction is taken when all four cell flags are set.
// A block of fewer than four cells leaves flags unset and so never shifts.
bool IceBlock::ShiftAside(const std::vector<GameObject*>& cells) {
  constexpr std::size_t kMaxCells = 4;
  std::array<std::array<bool, kMaxCells>, kShiftDirections.size()> free{};
  for (std::size_t i = 0; i < cells.size() && i < kMaxCells; ++i) {
    Vector2 at = cells[i]->transform.position().xy();
    for (std::size_t d = 0; d < kShiftDirections.size(); ++d) {
      Collider2D* hit = OtherCollider(at + kShiftDirections[d]);
      free[d][i] = !hit || hit->gameObject().CompareTag("Untagged");
    }
  }
  for (std::size_t d = 0; d < kShiftDirections.size(); ++d) {
    if (!std::all_of(free[d].begin(), free[d].end(), [](bool f) { return f; })) continue;
    Vector3 p = transform().position();
    transform().SetPosition({p.x + kShiftDirections[d].x, p.y + kShiftDirections[d].y, 0});
    return true;
  }
  return false;
}

// When a cell of this block and something else overlap the same point, the something else is
// what the turn must see; the physics engine would otherwise report whichever was made first.
Collider2D* IceBlock::OtherCollider(Vector2 point) const {
  for (Collider2D* hit : Physics2D::OverlapPointAll(point, rotationLayer))
    if (&hit->gameObject() != &gameObject() && hit->gameObject().parent() != &gameObject())
      return hit;
  return nullptr;
}

}  // namespace floe
