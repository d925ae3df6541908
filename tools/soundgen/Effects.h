// The game's sound effects, each a fixed recipe at 44.1 kHz.
#pragma once

#include "tools/soundgen/Synth.h"

namespace soundgen {

constexpr int kEffectRate = 44100;
constexpr float kStepInterval = 0.28f;  // seconds from one footstep to the next

Sound DragStart();  // a block is lifted: short rising blip with an icy scrape
Sound Drop();       // a block is let go without snapping: soft falling thud
Sound Snap();       // a block locks onto the board: crisp ice clack
Sound Rotate();     // a block turns: quick swish
Sound Footstep();   // two soft crunches on snowy ice, a step's pause after each
Sound Splash();     // something falls into the water
Sound Lose();       // the run is over: a descending phrase
Sound Win();        // a level is finished: a rising fanfare onto a ringing major chord
Sound Click();      // a button press
Sound Collect();    // a pickup: bright two-note chime
Sound Explosion();  // a bomb: boom with rumbling noise

}  // namespace soundgen
