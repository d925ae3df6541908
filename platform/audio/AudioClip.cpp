#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"

namespace floe {
namespace {
constexpr std::size_t kPageHeader = 27;  // "OggS" up to the segment count

std::uint64_t ReadLittle(const std::string& b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The Ogg page at `at`: its total size, or 0 when no whole page starts there.
std::size_t PageSize(const std::string& b, std::size_t at) {
  if (at + kPageHeader > b.size() || b.compare(at, 4, "OggS") != 0) return 0;
  std::size_t segments = static_cast<unsigned char>(b[at + 26]);
  if (at + kPageHeader + segments > b.size()) return 0;
  std::size_t body = 0;
  for (std::size_t i = 0; i < segments; ++i)
    body += static_cast<unsigned char>(b[at + kPageHeader + i]);
  std::size_t size = kPageHeader + segments + body;
  return at + size <= b.size() ? size : 0;
}
}  // namespace

float AudioClip::OggLength(const std::string& bytes) {
  // The first page holds the identification header: "\x01vorbis", version, channels, rate.
  std::size_t first = PageSize(bytes, 0);
  if (!first) return -1;
  std::size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
  if (packet + 16 > first || bytes.compare(packet, 7, "\x01vorbis") != 0) return -1;
  auto rate = static_cast<std::uint32_t>(ReadLittle(bytes, packet + 12, 4));
  // The last page's granule position is the stream's number of samples.
  std::uint64_t samples = 0;
  for (std::size_t at = 0, size; (size = PageSize(bytes, at)) != 0; at += size) {
    samples = ReadLittle(bytes, at + 6, 8);
    if (at + size == bytes.size()) {
      if (!rate) return -1;
      // As a WAV's length was worked out, data size over byte rate, in float.
      return static_cast<float>(samples) / static_cast<float>(rate);
    }
  }
  return -1;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  std::string path = Engine::Current().assetPath("sounds/" + name + ".ogg");
  auto bytes = FileSystem::ReadFile(path);
  float length = bytes ? OggLength(*bytes) : -1;
#ifdef __EMSCRIPTEN__
  if (!bytes) length = 0;
#endif
  if (length < 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->path = path;
  clip->lengthSeconds = length;
  return clip;
}

}  // namespace floe
