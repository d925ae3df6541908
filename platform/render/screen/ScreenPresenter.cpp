/*
 * Draws the engine's frame through a Renderer on an SDL renderer and saves what was drawn as a
 * PNG. Attach comes first, since Draw and SaveUIDump go through the Renderer it makes. Draw paints
 * and then calls the subclass's Present; SaveScreenshot takes its pixels from the subclass's
 * CaptureLastFrame.
 */
#include "platform/render/screen/ScreenPresenter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/screen/FrameDrawer.h"
#include "platform/render/screen/UIDump.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace floe {

ScreenPresenter::~ScreenPresenter() {
  ReleaseRenderer();
}

void ScreenPresenter::ReleaseRenderer() {
  renderer_.reset();  // textures go before the renderer that made them
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  // Both pointers are now null, so a subclass may release early and the destructor's own call then
  // does nothing.
  sdlRenderer_ = nullptr;
}

void ScreenPresenter::Attach(SDL_Renderer* renderer, SDL_Surface* screen) {
  sdlRenderer_ = renderer;
  renderer_ = std::make_unique<Renderer>(renderer, screen);
  Vector2 size = renderer_->outputSize();
  engine_.SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void ScreenPresenter::Resize(int width, int height) {
  int oldW = engine_.screenWidth(), oldH = engine_.screenHeight();
  // A zero side would make the factor below zero or infinite.
  if (width <= 0 || height <= 0 || (width == oldW && height == oldH)) return;
  // Visible width = 2 x size x w / h: keeping it means size scales with h / w.
  float factor = (static_cast<float>(height) / static_cast<float>(width)) /
                 (static_cast<float>(oldH) / static_cast<float>(oldW));
  // From 1000 x 2000 to 1000 x 1000 the factor is 0.5: a size of 5 becomes 2.5, and the width
  // shown stays 5.
  for (auto& object : engine_.objects())
    if (object)
      for (Camera* camera : object->GetComponents<Camera>()) camera->orthographicSize *= factor;
  engine_.SetScreenSize(width, height);
}

void ScreenPresenter::Draw() {
  FrameDrawer::Draw(*renderer_);
  Present();
}

bool ScreenPresenter::WritePng(SDL_Surface* surface, const std::string& path) {
  // IMG_SavePNG returns 0 on success; a null surface takes the same failure path.
  if (!surface || IMG_SavePNG(surface, path.c_str()) != 0) {
    Debug::LogError("Cannot write the screenshot " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool ScreenPresenter::SaveUIDump(const std::string& path) {
  return UIDump::Write(path, engine_, *renderer_);
}

bool ScreenPresenter::SaveScreenshot(const std::string& path) {
  return WritePng(CaptureLastFrame(), path);
}

}  // namespace floe
