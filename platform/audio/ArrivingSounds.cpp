// The page fetches the music after the first frame and calls this once the files are in the
// browser's file system, so that a screen that asked for its music while it was away hears it.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/audio/AudioOutput.h"

extern "C" EMSCRIPTEN_KEEPALIVE void floe_sounds_arrived() {
  floe::AudioOutput::Current().backend().PlayArrived();
}
#endif
