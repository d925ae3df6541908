#pragma once
#include <optional>
#include <string>

namespace floe {

// The local player as a shared leaderboard knows them: an id made once on this installation
// and kept in the data directory, and a display name the player may change. The id is drawn
// from the system's entropy, never from the game's seeded generator, so two installations
// started with the same --seed are still two players.
class LeaderboardPlayer {
 public:
  static constexpr std::size_t kIdLength = 32;       // lowercase hexadecimal digits
  static constexpr std::size_t kMaxNameLength = 16;  // characters, not bytes

  struct Stored {
    std::string id;
    std::string name;  // cleaned; empty when the file has none
  };

  // Reads the player from `filePath`, or makes a new one there. An unusable file is set aside.
  void Open(const std::string& filePath);
  // The file's text as the player it holds; nothing when it holds no valid id.
  static std::optional<Stored> Parse(const std::string& text);
  static std::string ToText(const Stored& player);
  const std::string& id() const { return id_; }
  const std::string& name() const { return name_; }
  // Stores `name` as the player cleans it (see CleanName); an empty result keeps the old name.
  void SetName(const std::string& name);

  static bool IsValidId(const std::string& id);
  // UTF-8 text fit to show: control characters and broken sequences removed, line breaks and
  // tabs made spaces, spaces at the ends trimmed and runs of them made one, at most
  // kMaxNameLength characters.
  static std::string CleanName(const std::string& name) { return CleanText(name, kMaxNameLength); }
  // The same cleaning with another limit, for any text from outside shown or logged.
  static std::string CleanText(const std::string& text, std::size_t maxCharacters);
  // "Player" and a number of four digits taken from the id.
  static std::string DefaultName(const std::string& id);

 private:
  void Persist();
  std::string path_;
  std::string id_;
  std::string name_;
};

}  // namespace floe
