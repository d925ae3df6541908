/*
 * Draws frames into a memory surface and tracks in drawn_ whether that surface is current:
 * presenting sets the flag, laying out clears it, and a capture draws first when it is clear.
 */
#include "platform/render/screen/HeadlessPresenter.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/render/screen/FrameDrawer.h"
#include "platform/scene/Engine.h"

namespace floe {

HeadlessPresenter::HeadlessPresenter(Engine& engine) : ScreenPresenter(engine) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, engine.screenWidth(), engine.screenHeight(), 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  Attach(renderer, surface_);
}

HeadlessPresenter::~HeadlessPresenter() {
  // The renderer draws into the surface, so it has to be destroyed before the surface is freed;
  // the base destructor would come too late.
  ReleaseRenderer();
  SDL_FreeSurface(surface_);
}

void HeadlessPresenter::Present() {
  SDL_RenderFlush(sdlRenderer_);  // queued drawing reaches the surface now
  drawn_ = true;
}

void HeadlessPresenter::Layout() {
  FrameDrawer::Layout({static_cast<float>(surface_->w), static_cast<float>(surface_->h)});
  drawn_ = false;
}

SDL_Surface* HeadlessPresenter::CaptureLastFrame() {
  // The latest frame, also when it was only laid out or the run ended before its first frame.
  if (!drawn_) Draw();
  return surface_;
}

Color HeadlessPresenter::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // Rows lie pitch bytes apart, which may be more than four times the width, so the row is found
  // in bytes before 32-bit pixels are indexed.
  auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b;
  SDL_GetRGB(pixel, surface_->format, &r, &g, &b);
  return Color::FromBytes(r, g, b);
}

}  // namespace floe
