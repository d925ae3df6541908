#include "menus/DestroySelf.h"

#include "platform/scene/GameObject.h"

namespace floe {

void DestroySelf::OnStateEnter() {
  GameObject::Destroy(&gameObject());
}

}  // namespace floe
