#include "run/Tutorial2.h"

#include "run/ISnappable.h"

namespace floe {

bool Tutorial2::Snapped() const {
  auto* block = dynamic_cast<const ISnappable*>(iceBlock.get());
  return !block || !block->CanSnap();
}

void Tutorial2::Update() {
  if (Snapped() && FirstTouchEnded()) Next(tutorial3);
}

}  // namespace floe
