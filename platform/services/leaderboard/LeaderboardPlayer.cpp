#include "platform/services/leaderboard/LeaderboardPlayer.h"

#include <nlohmann/json.hpp>
#include <random>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {
namespace {
std::string MakeId() {
  std::random_device entropy;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  while (id.size() < LeaderboardPlayer::kIdLength) {
    std::uint32_t bits = entropy();
    for (int i = 0; i < 8 && id.size() < LeaderboardPlayer::kIdLength; ++i, bits >>= 4)
      id += kDigits[bits & 0xF];
  }
  return id;
}

// Length of the well-formed UTF-8 sequence at `s[i]`, or 0 when it is broken or overlong.
std::size_t SequenceLength(const std::string& s, std::size_t i, std::uint32_t& codePoint) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  std::size_t length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
  if (length == 0 || i + length > s.size()) return 0;
  codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || surrogate) return 0;
  return length;
}

bool IsControl(std::uint32_t c) {
  // C0, DEL and C1 controls, and the marks that reorder or hide text.
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}
}  // namespace

bool LeaderboardPlayer::IsValidId(const std::string& id) {
  if (id.size() != kIdLength) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string LeaderboardPlayer::CleanText(const std::string& name, std::size_t maxCharacters) {
  std::string out;
  std::size_t characters = 0;
  bool pendingSpace = false;
  for (std::size_t i = 0; i < name.size() && characters < maxCharacters;) {
    std::uint32_t codePoint = 0;
    std::size_t length = SequenceLength(name, i, codePoint);
    if (length == 0) {
      ++i;  // a broken byte is dropped
      continue;
    }
    // Line breaks and tabs separate words like a space; other controls go without a trace.
    if (codePoint == ' ' || (codePoint >= '\t' && codePoint <= '\r')) {
      pendingSpace = !out.empty();
    } else if (!IsControl(codePoint)) {
      if (pendingSpace && characters + 1 < maxCharacters) {
        out += ' ';
        ++characters;
      }
      pendingSpace = false;
      out.append(name, i, length);
      ++characters;
    }
    i += length;
  }
  return out;
}

std::string LeaderboardPlayer::DefaultName(const std::string& id) {
  unsigned number = 0;
  for (char c : id.substr(0, 4))
    number = number * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'a' + 10);
  return "Player " + std::to_string(1000 + number % 9000);
}

std::optional<LeaderboardPlayer::Stored> LeaderboardPlayer::Parse(const std::string& text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("id") || !doc["id"].is_string() ||
      !IsValidId(doc["id"].get<std::string>()))
    return std::nullopt;
  Stored player{doc["id"].get<std::string>(), ""};
  if (doc.contains("name") && doc["name"].is_string())
    player.name = CleanName(doc["name"].get<std::string>());
  return player;
}

std::string LeaderboardPlayer::ToText(const Stored& player) {
  nlohmann::json doc = {{"id", player.id}, {"name", player.name}};
  return doc.dump(2) + "\n";
}

void LeaderboardPlayer::Open(const std::string& filePath) {
  path_ = filePath;
  id_.clear();
  name_.clear();
  if (auto content = FileSystem::ReadFile(path_)) {
    if (auto stored = Parse(*content)) {
      id_ = stored->id;
      name_ = stored->name;
    } else {
      FileSystem::SetAsideBadFile(
          path_, "Leaderboard player file " + path_ + " is unreadable; starting as a new player");
    }
  }
  bool made = id_.empty();
  if (made) id_ = MakeId();
  if (name_.empty()) name_ = DefaultName(id_);
  if (made) Persist();
}

void LeaderboardPlayer::SetName(const std::string& name) {
  std::string clean = CleanName(name);
  if (clean.empty() || clean == name_) return;
  name_ = clean;
  Persist();
}

void LeaderboardPlayer::Persist() {
  if (path_.empty()) return;
  if (!FileSystem::WriteFileAtomically(path_, ToText({id_, name_})))
    Debug::LogWarning("Cannot write the leaderboard player file " + path_);
}

}  // namespace floe
