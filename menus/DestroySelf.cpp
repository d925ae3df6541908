#include "menus/DestroySelf.h"

#include "platform/GameObject.h"

namespace floe {

void DestroySelf::OnStateEnter() {
  GameObject::Destroy(&gameObject());
}

}  // namespace floe
