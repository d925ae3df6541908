/*
 * Acts only when the entering collider's own object is tagged "Player": it logs the duration, then
 * hands speedDebuff and time to that object's ISlowable, if it has one.
 */
#include "board/OilSpill.h"

#include <sstream>

#include "board/ISlowable.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace floe {

void OilSpill::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (!object.CompareTag("Player")) return;
  std::ostringstream seconds;
  seconds << time;  // the default text form of a float: 3, 2.5
  Debug::Log("Slowed player for " + seconds.str());
  if (auto* slowable = object.GetComponent<ISlowable>())
    slowable->ApplySpeedDebuff(speedDebuff, time);
}

}  // namespace floe
