#include "platform/ui/UIRenderer.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UITree.h"

namespace floe {

void UIRenderer::Draw(Renderer& renderer) {
  for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
    WalkUITree(*canvas, [&renderer](const UINode& node) {
      for (UIGraphic* graphic : *node.graphics) {
        if (!graphic->enabled()) continue;
        if (node.clip && node.clip->empty()) continue;
        renderer.SetClip(node.clip);
        graphic->Render(renderer, node.screenRect, node.pixelsPerUnit, node.tint);
      }
    });
  }
  renderer.SetClip(std::nullopt);
}

int UIRenderer::Layout() {
  int graphics = 0;
  for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
    WalkUITree(*canvas, [&graphics](const UINode& node) {
      if (node.clip && node.clip->empty()) return;
      for (UIGraphic* graphic : *node.graphics) graphics += graphic->enabled() ? 1 : 0;
    });
  }
  return graphics;
}

}  // namespace floe
