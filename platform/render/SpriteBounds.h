#pragma once
#include "platform/core/Math.h"

namespace floe {

class SpriteRenderer;

// The axis-aligned world box a sprite covers as drawn: its size through the transform's scale
// and turn. Worked out from the transform alone, so it is the same in a headless run.
struct SpriteBounds {
  Vector2 min;
  Vector2 max;

  static SpriteBounds Of(const SpriteRenderer& sprite);
  // The smallest box holding both.
  SpriteBounds Union(const SpriteBounds& other) const;
};

}  // namespace floe
