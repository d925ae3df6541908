/*
 * Runs one frame's passes in a fixed order, sprites first and canvases after, so that the canvases
 * cover the sprites; the laid-out variant keeps that order and returns counts instead of pixels.
 */
#include "platform/render/screen/FrameDrawer.h"

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/UIRenderer.h"

namespace floe {

void FrameDrawer::Draw(Renderer& renderer) {
  renderer.BeginFrame();
  WorldRenderer::Draw(renderer);
  UIRenderer::Draw(renderer);
  renderer.EndFrame();
}

FrameDrawer::Laid FrameDrawer::Layout(Vector2 screen) {
  Laid laid;
  static std::vector<WorldRenderer::Placed> placed;  // reused: a headless frame allocates nothing
  WorldRenderer::Layout(screen, placed);
  laid.sprites = static_cast<int>(placed.size());
  placed.clear();
  laid.graphics = UIRenderer::Layout();
  return laid;
}

}  // namespace floe
