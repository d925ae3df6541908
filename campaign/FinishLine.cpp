#include "campaign/FinishLine.h"

#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace floe {

namespace {
void AddPicture(GameObject& line, const std::string& sprite, Vector2 at, Vector2 size,
                bool mirrored = false) {
  GameObject& piece = GameObject::Create(sprite, &line);
  piece.transform.SetPosition({at.x, at.y, 0});
  if (mirrored) piece.transform.SetLocalScale({-1, 1});
  piece.AddComponent<SpriteRenderer>(sprite, size, FinishLine::kOrder);
}
}  // namespace

GameObject& FinishLine::Create(int row, int firstColumn, int columns) {
  GameObject& line = GameObject::Create("FinishLine");
  auto y = static_cast<float>(row);
  for (int c = 0; c < columns; ++c)
    AddPicture(line, "finish_line.svg", {static_cast<float>(firstColumn + c), y}, {1, kBandHeight});
  // The flags stand on the band's ends, their poles just inside the walls, flying inwards; the
  // pole lies at 19/128 of the picture's width from its edge.
  float fromCentreToPole = kFlagSize * (0.5f - 19.0f / 128.0f);
  float left = static_cast<float>(firstColumn) - 0.5f + kPoleInside + fromCentreToPole;
  float right =
      static_cast<float>(firstColumn + columns - 1) + 0.5f - kPoleInside - fromCentreToPole;
  float flagY = y + kFlagSize * 0.45f;
  AddPicture(line, "finish_flag.svg", {left, flagY}, {kFlagSize, kFlagSize});
  AddPicture(line, "finish_flag.svg", {right, flagY}, {kFlagSize, kFlagSize}, true);
  return line;
}

}  // namespace floe
