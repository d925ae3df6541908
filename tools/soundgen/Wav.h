// Writes 16-bit mono PCM WAV files.
#pragma once

#include <string>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// Samples are clamped to [-1, 1] and rounded to 16 bits. Returns false when the file cannot be
// written.
bool WriteWav(const std::string& path, const Sound& sound);

}  // namespace soundgen
