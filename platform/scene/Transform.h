#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Math.h"

namespace floe {

class GameObject;

// Position, rotation about the screen axis (degrees, counter-clockwise) and scale of a scene
// object, relative to its parent. World values are derived through the parent chain.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  // Bumped by every change of any transform; lets physics skip work when nothing moved.
  static std::uint64_t changeCount() { return changeCount_; }
  static void NoteChange() { ++changeCount_; }
  // Bumped (with changeCount) when objects or components come, go, switch on or off or change
  // parents: what decides which colliders exist and which rigid body carries each.
  static std::uint64_t structureCount() { return structureCount_; }
  static void NoteStructureChange() {
    ++changeCount_;
    ++structureCount_;
    ForgetMoved();
  }
  // The transforms changed (moved, turned, scaled, re-parented, or marked) since the last
  // ForgetMoved, each once, in the order of their first change. A change of structure empties
  // it, so it never holds a transform that has gone: a reader that finds the structure changed
  // looks at everything instead. Physics reads it to re-sync only what moved.
  static const std::vector<const Transform*>& moved() { return moved_; }
  static void ForgetMoved() {
    moved_.clear();
    ++movedEpoch_;
  }
  // The changeCount of this transform's latest change of its own values, and the latest of it
  // and its parents': the world pose is unchanged while the latter is not above a count read
  // after it was taken.
  std::uint64_t changedAt() const { return changedAt_; }
  std::uint64_t chainChangedAt() const { return chainChangedAt_; }
  // The object has a new parent: its world pose is another.
  void NoteParentChanged() { Changed(); }
  // Something hanging on this transform changed (a collider's size): counts as a change of it.
  void NoteChangeHere() { Changed(); }

  Vector3 localPosition() const { return localPosition_; }
  // Setting the value a transform already holds (to the bit) is no change: nothing that
  // depends on it needs looking at again.
  void SetLocalPosition(Vector3 p) {
    if (Same(localPosition_, p)) return;
    localPosition_ = p;
    Changed();
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    if (Same(localRotation_, degrees)) return;
    localRotation_ = degrees;
    Changed();
  }
  Vector2 localScale() const { return localScale_; }
  void SetLocalScale(Vector2 s) {
    if (Same(localScale_, s)) return;
    localScale_ = s;
    Changed();
  }

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }
  Vector2 lossyScale() const;

  // The object's up axis in world space, and turning the object so that it points along `dir`.
  Vector2 up() const;
  void SetUp(Vector2 dir);

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  template <class T>
  static bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }
  // Stamps the change here and hands it down to every transform below, so that each knows the
  // latest change of its chain without climbing it (asked of every sprite every frame).
  void Changed();
  void StampChain(std::uint64_t at);
  // The world pose through the parents, computed again only after a change in the chain.
  struct WorldPose {
    std::uint64_t at = 0;  // changeCount when computed; 0: never
    Vector3 position;
    float rotation = 0;
    Vector2 scale;
  };
  const WorldPose& World() const;

  GameObject& owner_;
  Vector3 localPosition_;
  float localRotation_ = 0;
  Vector2 localScale_{1, 1};
  std::uint64_t changedAt_ = 0;
  std::uint64_t chainChangedAt_ = 0;  // the latest changedAt_ of this transform and its parents
  std::uint64_t movedIn_ = 0;         // the epoch of moved_ that lists this transform
  mutable WorldPose world_;
  static inline std::uint64_t changeCount_ = 0;
  static inline std::uint64_t structureCount_ = 0;
  static inline std::vector<const Transform*> moved_;  // not owned
  static inline std::uint64_t movedEpoch_ = 1;
};

}  // namespace floe
