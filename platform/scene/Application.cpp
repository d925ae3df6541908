/*
 * Both calls go to the running Engine; without one, QuitRequested answers false while Quit throws.
 */
#include "platform/scene/Application.h"

#include "platform/log/Debug.h"
#include "platform/scene/Engine.h"

namespace floe {

void Application::Quit() {
  Debug::Log("Quit");
  Engine::Current().RequestQuit();
}

bool Application::QuitRequested() {
  return Engine::HasCurrent() && Engine::Current().quitRequested();
}

}  // namespace floe
