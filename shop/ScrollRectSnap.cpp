#include "shop/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace floe {
namespace {
// Closer than this (canvas units) the easing ends on the picture and then follows it at once.
constexpr float kSnapDistance = 7;
constexpr float kEasingSpeed = 5;
constexpr float kHeldSpeed = 300;

RectTransform* RectOf(const Ref<UIImage>& image) {
  return image ? image->gameObject().GetComponent<RectTransform>() : nullptr;
}
}  // namespace

ScrollRectSnap::ScrollRectSnap() {
  RegisterMessage("ResetChangedCharacter", &ScrollRectSnap::ResetChangedCharacter);
}

void ScrollRectSnap::Start() {
  imageLength = static_cast<int32_t>(images.size());
  distance.assign(images.size(), 0);
  distReposition.assign(images.size(), 0);
  distanceFromCenter = static_cast<float>(imageLength * (Screen::width() / 2));
  // The spacing needs two pictures; with fewer the row neither wraps nor moves.
  if (imageLength >= 2 && RectOf(images[0]) && RectOf(images[1]))
    imageDistance = static_cast<int32_t>(
        std::abs(RectOf(images[1])->anchoredPosition.x - RectOf(images[0])->anchoredPosition.x));
}

float ScrollRectSnap::CentreX(const RectTransform& rect) {
  Rect r = rect.screenRect();
  return r.x + r.width / 2;
}

void ScrollRectSnap::Update() {
  if (imageLength < 2 || !panel || !center) return;
  WrapAndMeasure();
  float nearest = *std::min_element(distance.begin(), distance.end());
  if (dragging_ || !changedCharacter) {
    // On a tie the highest index wins.
    for (int32_t i = 0; i < imageLength; ++i)
      if (distance[static_cast<std::size_t>(i)] == nearest) minImageNum_ = i;
  }
  if (!dragging_) {
    RectTransform* chosen = RectOf(images[static_cast<std::size_t>(minImageNum_)]);
    if (chosen) LerpToImage(-chosen->anchoredPosition.x);
  }
}

// Measures each picture's distance to the centre and moves a picture that has drifted too far
// to the other end of the row, so the row never runs out.
void ScrollRectSnap::WrapAndMeasure() {
  float centre = CentreX(*center);
  float rowLength = static_cast<float>(imageLength * imageDistance);
  for (std::size_t i = 0; i < images.size(); ++i) {
    RectTransform* picture = RectOf(images[i]);
    if (!picture) continue;
    distReposition[i] = centre - CentreX(*picture);
    distance[i] = std::abs(distReposition[i]);
    if (distReposition[i] > distanceFromCenter)
      picture->anchoredPosition.x += rowLength;
    else if (distReposition[i] < -distanceFromCenter)
      picture->anchoredPosition.x -= rowLength;
  }
}

void ScrollRectSnap::LerpToImage(float target) {
  float from = panel->anchoredPosition.x;
  float factor = std::clamp(Time::deltaTime() * lerpSpeed, 0.0f, 1.0f);
  float x = from + (target - from) * factor;
  if (std::abs(target - x) < kSnapDistance) {
    lerpSpeed = kHeldSpeed;
    x = target;
  }
  panel->anchoredPosition.x = x;
}

void ScrollRectSnap::StartDrag() {
  lerpSpeed = kEasingSpeed;
  dragging_ = true;
}

void ScrollRectSnap::EndDrag() {
  dragging_ = false;
}

void ScrollRectSnap::NextCharacter() {
  StepCharacter(1, 1.0f);
}

void ScrollRectSnap::PreviousCharacter() {
  StepCharacter(-1, 0.5f);
}

// A press while the last one is being carried out is ignored, yet still restarts the easing.
void ScrollRectSnap::StepCharacter(int32_t step, float blockedSeconds) {
  lerpSpeed = kEasingSpeed;
  if (changedCharacter || imageLength == 0) return;
  changedCharacter = true;
  minImageNum_ = (minImageNum_ + step + imageLength) % imageLength;
  Invoke("ResetChangedCharacter", blockedSeconds);
}

void ScrollRectSnap::ResetChangedCharacter() {
  changedCharacter = false;
}

}  // namespace floe
