#include "board/InvisibleBarrier.h"

#include "board/IceBlock.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace floe {

void InvisibleBarrier::Update() {
  Collider2D* hit = Physics2D::OverlapPoint(transform().position().xy(), layerMask);
  // A fixed board cell has no block above it: nothing to flag.
  GameObject* parent = hit ? hit->gameObject().parent() : nullptr;
  IceBlock* block = parent ? parent->GetComponent<IceBlock>() : nullptr;
  if (block) {
    iceBlock = block;
    block->barrierUnderneath = true;
  } else if (!hit && iceBlock) {
    iceBlock->barrierUnderneath = false;
    iceBlock = nullptr;
  }
}

}  // namespace floe
