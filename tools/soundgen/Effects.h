// The game's sound effects, each a fixed recipe at 44.1 kHz.
#pragma once

#include "tools/soundgen/Synth.h"

namespace soundgen {

constexpr int kEffectRate = 44100;

Sound DragStart();  // a block is lifted: short rising blip with an icy scrape
Sound Drop();       // a block is let go without snapping: soft falling thud
Sound Snap();       // a block locks onto the board: crisp ice clack
Sound Rotate();     // a block turns: quick swish
Sound Footstep();   // one soft crunch on snowy ice
Sound Splash();     // something falls into the water
Sound Lose();       // the run is over: a descending phrase
Sound Click();      // a button press
Sound Collect();    // a pickup: bright two-note chime
Sound Explosion();  // a bomb: boom with rumbling noise

}  // namespace soundgen
