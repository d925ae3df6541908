#include "progress/SaveFile.h"

#include <map>
#include <set>

#include "platform/log/Debug.h"

namespace floe {
namespace {

// Content that could not be written, by path, and the paths already warned about. They last for
// the whole run: a data directory that cannot be written is reported once, not at every save.
struct UnwrittenContent {
  std::map<std::string, std::vector<uint8_t>> byPath;
  std::set<std::string> warned;
};

UnwrittenContent& Unwritten() {
  static UnwrittenContent content;
  return content;
}

}  // namespace

SaveFile::SaveFile(std::string path, Check check)
    : file_(std::move(path)), check_(std::move(check)) {}

bool SaveFile::Passes(std::span<const uint8_t> bytes, std::string& error) const {
  try {
    check_(bytes);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool SaveFile::Save(std::span<const uint8_t> bytes) {
  std::string error;
  auto isGood = [this](std::span<const uint8_t> current) {
    std::string ignored;
    return Passes(current, ignored);
  };
  UnwrittenContent& unwritten = Unwritten();
  if (file_.Replace(bytes, error, isGood)) {
    unwritten.byPath.erase(Path());
    unwritten.warned.erase(Path());
    ReportBackup();
    return true;
  }
  unwritten.byPath[Path()].assign(bytes.begin(), bytes.end());
  if (unwritten.warned.insert(Path()).second) {
    Debug::LogWarning("Cannot write the save file " + Path() + " (" + error +
                      "); progress is kept in memory until it can be written");
  }
  return false;
}

void SaveFile::ReportBackup() const {
  if (!file_.backupSetAside().empty())
    Debug::LogError("Save backup " + file_.BackupPath() + " does not read as a save; moved to " +
                    file_.backupSetAside());
  // Once a run for each file, as for a save that cannot be written at all.
  static std::set<std::string> warned;
  if (file_.backupError().empty()) {
    warned.erase(Path());
  } else if (warned.insert(Path()).second) {
    Debug::LogWarning("Cannot keep the backup " + file_.BackupPath() + " (" + file_.backupError() +
                      "); " + Path() + " was saved without it");
  }
}

std::optional<std::vector<uint8_t>> SaveFile::Load() {
  auto kept = Unwritten().byPath.find(Path());
  if (kept != Unwritten().byPath.end()) return kept->second;
  if (!file_.Exists()) {
    if (!file_.BackupExists()) return std::nullopt;
    return FromBackup(true);
  }
  std::string error;
  auto bytes = file_.Read(error);
  if (bytes && Passes(*bytes, error)) return bytes;
  MoveAside(file_, error);
  return FromBackup(false);
}

void SaveFile::MoveAside(AtomicFile& file, const std::string& reason) const {
  std::string error;
  auto aside = file.MoveAside(error);
  if (aside) {
    Debug::LogError("Save file " + file.Path() + " cannot be read (" + reason + "); moved to " +
                    *aside);
  } else {
    Debug::LogError("Save file " + file.Path() + " cannot be read (" + reason + ") and " + error);
  }
}

std::optional<std::vector<uint8_t>> SaveFile::FromBackup(bool fileMissing) {
  if (!file_.BackupExists()) return std::nullopt;
  std::string error;
  auto bytes = file_.ReadBackup(error);
  if (!bytes || !Passes(*bytes, error)) {
    AtomicFile backup(file_.BackupPath());
    MoveAside(backup, error);
    return std::nullopt;
  }
  // The good content becomes the file again for the next start. A player who meant to start
  // over must delete the backup too, so a restore never passes without a word.
  bool restored = Save(*bytes);
  if (fileMissing && restored) {
    Debug::Log("Save file not found; restored " + Path() + " from the backup " +
               file_.BackupPath());
  } else if (fileMissing) {
    Debug::Log("Save file not found; continuing from the backup " + file_.BackupPath());
  } else {
    Debug::Log("Continuing from the backup " + file_.BackupPath());
  }
  return bytes;
}

}  // namespace floe
