/*
 * Passes a clip on to the sound manager and does nothing without one.
 */
#include "menus/LocalUISoundHelper.h"

#include "menus/SoundManager.h"

namespace floe {

void LocalUISoundHelper::PlayUISound(const std::shared_ptr<AudioClip>& clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySingle(clip);
}

}  // namespace floe
