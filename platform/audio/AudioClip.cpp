#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"

namespace floe {
namespace {
std::uint32_t ReadU32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
std::uint16_t ReadU16(const std::string& b, std::size_t at) {
  std::uint16_t v = 0;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

// Length of a RIFF/WAVE file in seconds, or a negative value when it is not one.
float WavLength(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return -1;
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    std::uint32_t size = ReadU32(bytes, at + 4);
    if (id == "fmt " && at + 20 <= bytes.size()) byteRate = ReadU32(bytes, at + 16);
    if (id == "data")
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : -1;
    if (size > bytes.size()) return -1;
    at += 8 + size + (size & 1);
  }
  (void)ReadU16;
  return -1;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  std::string path = Engine::Current().assetPath("sounds/" + name + ".wav");
  auto bytes = FileSystem::ReadFile(path);
  float length = bytes ? WavLength(*bytes) : -1;
  if (length < 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->path = path;
  clip->lengthSeconds = length;
  return clip;
}

}  // namespace floe
