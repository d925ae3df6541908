#include "platform/input/Input.h"

#include <algorithm>
#include "platform/core/Installed.h"

namespace floe {
static const InputState& State() {
  return Installed<InputState>::Get();
}

int Input::touchCount() {
  return static_cast<int>(State().touches().size());
}

Touch Input::GetTouch(int index) {
  return State().touches().at(static_cast<std::size_t>(index));
}

int Input::rawTouchCount() {
  return static_cast<int>(State().allTouches().size());
}

Touch Input::GetRawTouch(int index) {
  return State().allTouches().at(static_cast<std::size_t>(index)).touch;
}

bool Input::GetMouseButtonUp(int button) {
  return button == 0 && State().mouseButtonUpThisFrame();
}

bool Input::GetMouseButtonDown(int button) {
  return button == 0 && State().mouseButtonDownThisFrame();
}

bool Input::GetMouseButton(int button) {
  return button == 0 && State().mouseButtonHeld();
}

Vector2 Input::mousePosition() {
  return State().mousePosition();
}

}  // namespace floe
