#include "scenes/BoardViewport.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace floe {

Rect BoardViewport::Below(float band) {
  float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  if (width <= 0 || height <= 0) return {0, 0, 1, 1};
  float scale = std::min(width / Canvas::kReferenceWidth, height / Canvas::kReferenceHeight);
  Rect area = Canvas::ScreenArea();
  float top = std::min(height - 1, std::round(band * scale));
  return {area.x / width, top / height, area.width / width, (height - top) / height};
}

Camera* BoardViewport::OwnCamera() const {
  return gameObject().GetComponent<Camera>();
}

void BoardViewport::LateUpdate() {
  Camera* camera = OwnCamera();
  if (!camera) return;
  Rect wanted = Below(topBand);
  if (wanted == camera->viewport || worldWidth_ <= 0) {
    worldWidth_ = 2 * camera->orthographicSize * camera->aspect();
    return;
  }
  camera->viewport = wanted;
  camera->FitWidth(worldWidth_);
}

}  // namespace floe
