/*
 * Removes the animated object as soon as the animation enters the state.
 */
#include "menus/DestroySelf.h"

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace floe {

void DestroySelf::OnStateEnter(Animator& animator) const {
  GameObject::Destroy(&animator.gameObject());
}

}  // namespace floe
