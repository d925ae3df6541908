#include "board/ClickManager.h"

#include <cmath>

#include "board/BlockTouchArea.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "run/InGame.h"

namespace floe {

void ClickManager::Update() {
  if (InGame::gamePaused) {
    ForgetDragEndedWhilePaused();
    return;
  }
  if (!InGame::playerAlive || Input::touchCount() == 0) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  Touch touch = Input::GetTouch(0);
  Vector2 touchPoint = camera->ScreenToWorldPoint(touch.position).xy();
  Collider2D* hit = Physics2D::OverlapPoint(touchPoint, layerMask);
  // Counts only frames with a finger down; reset when a touch ends or is cancelled.
  timer += Time::deltaTime();
  switch (touch.phase) {
    case TouchPhase::Began:
      Grab(hit, touchPoint);
      break;
    case TouchPhase::Moved:
      Drag(touchPoint);
      break;
    case TouchPhase::Ended:
      Release();
      break;
    case TouchPhase::Canceled:
      // The system took the finger away: no tap, and no later touch may carry on this drag
      // (it would pull the block, snapped or not, from wherever that touch starts).
      moveAllowed = false;
      timer = 0;
      break;
    case TouchPhase::Stationary:
      break;
  }
  if (Input::touchCount() >= 2 && iceBlock && Input::GetTouch(1).phase == TouchPhase::Began)
    iceBlock->SendMessage("Rotation");
}

// Touches are ignored while paused, but a finger that held a block and lifts under the pause
// panel has ended its drag: left allowed, the next touch starting on the water would pull
// that block from afar. No tap and no move come of it.
void ClickManager::ForgetDragEndedWhilePaused() {
  if (Input::touchCount() == 0) return;
  TouchPhase phase = Input::GetTouch(0).phase;
  if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return;
  moveAllowed = false;
  timer = 0;
}

// A touch that begins off a free block changes nothing: the last grabbed block stays. A block
// is grabbed anywhere on its drawn shape, between its cells too (`BlockTouchArea`).
void ClickManager::Grab(Collider2D* hit, Vector2 touchPoint) {
  GameObject* block = BlockTouchArea::FreeBlockAt(touchPoint, hit);
  if (!block) return;
  iceBlock = block;
  Vector3 at = block->transform.position();
  deltaX = touchPoint.x - at.x;
  deltaY = touchPoint.y - at.y;
  moveAllowed = true;
  if (auto* body = block->GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
  initialPos = at;
}

void ClickManager::Drag(Vector2 touchPoint) {
  if (timer <= holdTime || !moveAllowed || !iceBlock) return;
  iceBlock->SendMessage("HoldStarted");
  if (auto* body = iceBlock->GetComponent<Rigidbody2D>())
    body->MovePosition(touchPoint - Vector2(deltaX, deltaY));
}

// A tap: short, and the block still where it was grabbed.
void ClickManager::Release() {
  if (timer <= kTapSeconds && iceBlock) {
    Vector3 d = iceBlock->transform.position() - initialPos;
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < kTapDistance)
      iceBlock->SendMessage("Rotation");
  }
  moveAllowed = false;
  timer = 0;
}

}  // namespace floe
