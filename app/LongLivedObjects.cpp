#include "app/LongLivedObjects.h"

#include "platform/Engine.h"
#include "progress/GameManager.h"

namespace floe {

void CreateLongLivedObjects() {
  if (!GameManager::instance) GameManager::CreateObject();
  // Awake now: they claim their `instance` and survive the first scene load.
  Engine::Current().FlushAwake();
}

}  // namespace floe
