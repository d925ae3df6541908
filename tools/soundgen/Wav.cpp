#include "tools/soundgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

// WAV is little-endian whatever the machine is.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const Sound& sound) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  const std::uint32_t rate = static_cast<std::uint32_t>(sound.rate);
  out.write("RIFF", 4);
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);        // fmt chunk size
  Put(out, 1, 2);         // PCM
  Put(out, 1, 2);         // mono
  Put(out, rate, 4);      // sample rate
  Put(out, rate * 2, 4);  // bytes per second
  Put(out, 2, 2);         // bytes per frame
  Put(out, 16, 2);        // bits per sample
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (float s : sound.samples) {
    long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
  }
  return static_cast<bool>(out.flush());
}

}  // namespace soundgen
