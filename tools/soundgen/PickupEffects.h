// The sounds of the run's pickups and consumables, each a fixed recipe at 44.1 kHz.
#pragma once

#include "tools/soundgen/Synth.h"

namespace soundgen {

Sound SnowflakeChime();  // a snowflake: a cold, glassy falling sparkle
Sound StarChime();       // a star: a rising major arpeggio with a shimmer
Sound PowerupRise();     // a powerup: a quick upward sweep under a bright chord
Sound Teleport();        // the character moves: a warbling glide up and back down
// The victory panel's stars, one a star as they light up in turn: a struck bell, a fourth
// higher each time (G5, C6, F6), so the three climb.
Sound VictoryStar(int star);

}  // namespace soundgen
