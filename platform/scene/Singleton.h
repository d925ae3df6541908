#pragma once
#include "platform/scene/GameObject.h"

namespace floe {

// The rule of the long-lived components: the first one becomes `instance` and survives scene
// loads; a copy met later (a scene loaded again) removes its object and must do nothing more.
// Call from Awake; returns false for such a copy. Clear `instance` in OnDestroy with
// ReleaseSingleton.
template <class T>
bool ClaimSingleton(T*& instance, T& self) {
  if (instance && instance != &self) {
    GameObject::Destroy(&self.gameObject());
    return false;
  }
  instance = &self;
  GameObject::DontDestroyOnLoad(self.gameObject());
  return true;
}

template <class T>
void ReleaseSingleton(T*& instance, T& self) {
  if (instance == &self) instance = nullptr;
}

}  // namespace floe
