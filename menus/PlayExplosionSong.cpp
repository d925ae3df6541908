#include "menus/PlayExplosionSong.h"

#include "menus/SoundManager.h"

namespace floe {

void PlayExplosionSong::OnStateEnter(Animator& /*animator*/) const {
  if (SoundManager::instance) SoundManager::instance->PlaySingle(explosionSound);
}

}  // namespace floe
