#include "menus/PlayExplosionSong.h"

#include "menus/SoundManager.h"

namespace floe {

void PlayExplosionSong::OnStateEnter() {
  if (SoundManager::instance) SoundManager::instance->PlaySingle(explosionSound);
}

}  // namespace floe
