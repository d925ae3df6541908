#include "platform/render/Screen.h"

#include "platform/scene/Engine.h"

namespace floe {

int Screen::width() {
  return Engine::Current().screenWidth();
}
int Screen::height() {
  return Engine::Current().screenHeight();
}

}  // namespace floe
