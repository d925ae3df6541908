#pragma once
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

namespace floe {

class Camera;

// Keeps a board screen's camera off its top band of controls: the camera draws only below
// the band (of `topBand` canvas units) and inside the column the canvases cover, so no block,
// spout or pickup is ever drawn under the counters. On a change of screen size it finds the
// viewport again and keeps the world width it showed.
class BoardViewport : public Component {
 public:
  // The height of every board screen's top band, in canvas units.
  static constexpr float kTopBand = 180;

  float topBand = kTopBand;

  // The viewport, as fractions of the screen, below a band of `band` canvas units.
  static Rect Below(float band);
  void LateUpdate() override;

 private:
  Camera* OwnCamera() const;
  float worldWidth_ = 0;  // the width the camera showed, kept across a change of screen size
};

}  // namespace floe
