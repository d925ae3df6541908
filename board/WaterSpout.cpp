/*
 * Probes its own position in each Update for a preview marker and raises barrierUnderneath on that
 * marker's block, lowering it once the probe hits nothing. The remembered iceBlock is what lets
 * the flag be cleared after the marker has gone.
 */
#include "board/WaterSpout.h"

#include "board/Hologram.h"
#include "board/IceBlock.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace floe {

void WaterSpout::Start() {
  boxCollider = gameObject().GetComponent<BoxCollider2D>();
}

void WaterSpout::Update() {
  Collider2D* hit = Physics2D::OverlapPoint(transform().position().xy(), layerMask);
  auto* marker = hit ? hit->gameObject().GetComponent<Hologram>() : nullptr;
  // A hit that yields no marker with a block changes nothing.
  if (marker && marker->parentBlock) {
    iceBlock = marker->parentBlock;
    iceBlock->barrierUnderneath = true;
  } else if (!hit && iceBlock) {
    iceBlock->barrierUnderneath = false;
    iceBlock = nullptr;
  }
}

void WaterSpout::DestroySelf() {
  Debug::Log("Destroyed geyser");
  if (iceBlock) iceBlock->barrierUnderneath = false;  // a flagged block is free to snap again
  GameObject::Destroy(&gameObject());
}

}  // namespace floe
