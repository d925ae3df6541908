/*
 * Gives the configured build id, or "unknown" when none is defined.
 */
#include "platform/core/BuildId.h"

#ifndef FLOE_BUILD_ID
#define FLOE_BUILD_ID "unknown"
#endif

namespace floe {

std::string BuildId::Get() {
  return FLOE_BUILD_ID;
}

}  // namespace floe
