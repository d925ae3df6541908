#include "platform/render/screen/FrameDrawer.h"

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
  laid.sprites = static_cast<int>(WorldRenderer::Layout(screen).size());
  laid.graphics = UIRenderer::Layout();
  return laid;
}

}  // namespace floe
