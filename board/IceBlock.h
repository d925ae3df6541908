#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "run/ISnappable.h"

namespace floe {

class Collider2D;

// A draggable ice block: the root (tagged "IceBlock" while free) carries the rigid body, each
// child is one cell ("SmallBlock" while free) with a box and a circle collider. While held it
// shows a preview marker on the whole-number cell under each cell, colours them by whether
// letting go would snap, and snaps when the finger is lifted beside a reached cell. With one of
// the consumable flags set the same component serves the consumables' markers.
class IceBlock : public Component, public ISnappable {
 public:
  static constexpr int gridWidth = 6;
  static constexpr Color kGreen = Color::FromBytes(77, 229, 84, 255);
  static constexpr Color kWhite = Color{1, 1, 1, 1};
  static constexpr Color kRed = Color{1, 0, 0, 1};

  IceBlock();

  LayerMask defaultLayer = 0;   // snap probes
  LayerMask rotationLayer = 0;  // rotation probes
  Ref<Rigidbody2D> rigidBody2D;
  ObjectTemplate hologram;   // the preview marker
  ObjectTemplate hologram2;  // the blocked-cell marker of a turn
  int hologramMax = 0;
  bool isBeingHeld = false;
  bool canSnap = true;
  bool barrierUnderneath = false;
  std::vector<Ref<GameObject>> holograms;  // entry i belongs to child i
  Ref<GameObject> astar;
  bool canCallAstar = false;
  bool allowRotation = true;
  bool limitRotation = false;
  bool isExtraBlock = false;
  bool isBomb = false;
  bool isTeleport = false;
  bool hasRotated = false;
  ObjectTemplate blockPlacementTemplate;
  bool startedHold = false;
  // Turns taken back (the blocked cells flashed, or the turn left the columns): read only by
  // the block's motion, which shakes its picture so the eye goes to it.
  int turnsRefused = 0;

  bool CanSnap() const override { return canSnap; }
  void SetCanSnap(bool value) { canSnap = value; }
  bool HasSnapped() const { return !canSnap; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HoldStarted();
  void HoldEnded();
  void SnapBlock();
  // A quarter turn, shifted one cell aside when the turned block would overlap something.
  void Rotation();

  // Each coordinate to the nearest whole number, exact halves to the even neighbour.
  static Vector2 Round(Vector2 pos);
  // The column test of a turn: x, truncated toward zero, from 0 through gridWidth + 1.
  static bool CheckIsInsideGrid(Vector2 pos);
  bool CheckIsValidPosition() const;

  void setColorToGreen() { SetMarkerColor(kGreen); }
  void setColorToWhite() { SetMarkerColor(kWhite); }
  void setColorToRed() { SetMarkerColor(kRed); }

 private:
  struct Direction {
    std::string_view name;
    Vector2 offset;
  };
  static constexpr std::array<Direction, 4> kSnapDirections = {
      {{"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}}};
  static constexpr std::array<Vector2, 8> kShiftDirections = {
      {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

  std::vector<GameObject*> Cells() const;
  void SetMarkerColor(Color color);
  void PlaceMarkers();
  void HideMarkers();
  void MarkerPass(bool released);
  void BlockMarker(Vector2 p, bool released, bool& pass);
  void ExtraBlockMarker(Vector2 p, bool released, bool& pass);
  void TargetMarker(Vector2 p, std::string_view tag, bool released, bool& pass);
  void SetCellColliders(bool circle, bool box);

  float TurnAngle() const;
  void Turn();
  bool ShiftAside(const std::vector<GameObject*>& cells);
  // The first collider at the point on the rotation layers that is not one of this block's
  // own cells, or null.
  Collider2D* OtherCollider(Vector2 point) const;
};

}  // namespace floe
