#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

namespace floe {

// The character carousel: a row of evenly spaced pictures that wraps without end. The picture
// nearest the centre marker is the selection; when no finger drags the row it eases the
// nearest (or the arrow-chosen) picture onto the centre and then holds it there. Panel,
// pictures and marker are the scene's (owned by the engine, living as long as the screen).
class ScrollRectSnap : public Component {
 public:
  ScrollRectSnap();

  Ref<RectTransform> panel;
  std::vector<Ref<UIImage>> images;  // by character index
  Ref<RectTransform> center;
  float distanceFromCenter = 0;       // screen pixels beyond which a picture wraps
  std::vector<float> distReposition;  // per picture: centre x minus picture x, screen pixels
  float lerpSpeed = 5;                // easing speed
  bool changedCharacter = false;      // an arrow press is being carried out

  void Start() override;
  void Update() override;

  void StartDrag();
  void EndDrag();
  void NextCharacter();
  void PreviousCharacter();

  int32_t MinImageNum() const { return minImageNum_; }
  bool dragging() const { return dragging_; }

 private:
  void WrapAndMeasure();
  void LerpToImage(float target);
  void ResetChangedCharacter();
  // Steps the selection by `step` (1 or -1), wrapping at both ends.
  void StepCharacter(int32_t step, float blockedSeconds);
  static float CentreX(const RectTransform& rect);

  std::vector<float> distance;
  bool dragging_ = false;
  int32_t imageDistance = 0;
  int32_t minImageNum_ = 0;
  int32_t imageLength = 0;
};

}  // namespace floe
