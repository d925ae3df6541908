#pragma once
// One object of the running engine that other parts reach through its interface `T` (the sound
// manager as the board's block sounds, the progress store as the quests' store): what a
// class-wide `current` would be, kept by the engine instead, so that each engine in a process
// has its own and a second engine shares nothing with the first. Not owned: the object sets
// itself while it lives and releases the slot before it goes.

#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace floe {

template <class T>
class EngineSlot : public EngineSystem {
 public:
  // The object in the running engine's slot, or null (none set, or no engine).
  static T* Get() { return Engine::HasCurrent() ? Slot().value_ : nullptr; }
  static void Set(T* value) { Slot().value_ = value; }
  // Empties the slot when it still holds `value`.
  static void Release(const T* value) {
    if (Engine::HasCurrent() && Slot().value_ == value) Slot().value_ = nullptr;
  }

 private:
  static EngineSlot& Slot() { return Engine::Current().System<EngineSlot>(); }
  T* value_ = nullptr;
};

}  // namespace floe
