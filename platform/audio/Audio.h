#pragma once
// The sound types a component uses: clips and the sources that play them.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
