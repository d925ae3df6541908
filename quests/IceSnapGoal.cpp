/*
 * Adds one per snap, held within int32, and checks for completion straight away.
 */
#include "quests/IceSnapGoal.h"

#include "run/InGameEvents.h"

namespace floe {

void IceSnapGoal::Init() {
  InGameEvents::OnIceBlockSnap.Subscribe(Self<IceSnapGoal>(), &IceSnapGoal::IceBlockSnapped);
}

void IceSnapGoal::IceBlockSnapped() {
  SetCurrentAmount(AmountPlus(1));
  Evaluate();
}

}  // namespace floe
