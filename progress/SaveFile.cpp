/*
 * Both ways of saving run Write and then Note: Save queues them with the BackgroundWriter, SaveNow
 * calls them directly. Write works from its arguments alone, while Note updates a map shared by
 * every SaveFile of the run. Load looks for the newest content first: the writer, that map, the
 * file, then the backup. The map has no lock, so the code that reaches it must stay on one thread.
 */
#include "progress/SaveFile.h"

#include <map>
#include <set>

#include "platform/log/Debug.h"
#include "platform/scene/BackgroundWriter.h"
#include "platform/scene/Engine.h"

namespace floe {
namespace {

// Content that could not be written, by path, and the paths already warned about. They last for
// the whole run: a data directory that cannot be written is reported once, not at every save.
struct UnwrittenContent {
  // Holds only the latest failed content of a path; a later successful write removes it.
  std::map<std::string, std::vector<uint8_t>> byPath;
  std::set<std::string> warned;
};

// One instance for the run, made on first use, so kept content outlives the SaveFile that saved it
// and is found by another one with the same path.
UnwrittenContent& Unwritten() {
  static UnwrittenContent content;
  return content;
}

}  // namespace

SaveFile::SaveFile(std::string path, Check check)
    : file_(std::move(path)), check_(std::move(check)) {}

// A check reports failure by throwing, so returning normally counts as a pass. `error` is set only
// on failure.
bool SaveFile::Passes(const Check& check, std::span<const uint8_t> bytes, std::string& error) {
  try {
    check(bytes);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

BackgroundWriter::Outcome SaveFile::Write(const std::string& path, const Check& check,
                                          std::span<const uint8_t> bytes,
                                          const std::vector<uint8_t>* replaced) {
  // Turns the check into a yes/no test and drops the reason. It holds `check` by reference, so it
  // must not be used after this call.
  auto isGood = [&check](std::span<const uint8_t> current) {
    std::string ignored;
    return Passes(check, current, ignored);
  };
  AtomicFile file(path);
  BackgroundWriter::Outcome outcome;
  outcome.written = replaced ? file.ReplaceAfter(*replaced, bytes, outcome.error, isGood)
                             : file.Replace(bytes, outcome.error, isGood);
  // Kept apart from `written`: a save can succeed while its backup does not.
  outcome.backupError = file.backupError();
  outcome.backupSetAside = file.backupSetAside();
  return outcome;
}

void SaveFile::Note(const std::string& path, std::span<const uint8_t> bytes,
                    const BackgroundWriter::Outcome& outcome) {
  UnwrittenContent& unwritten = Unwritten();
  const std::string& error = outcome.error;
  if (outcome.written) {
    // Load asks this map before the file, so an entry left here would hide the newer content on
    // disk.
    unwritten.byPath.erase(path);
    unwritten.warned.erase(path);
    ReportBackup(path, outcome);
    return;
  }
  unwritten.byPath[path].assign(bytes.begin(), bytes.end());
  // insert reports true only for a path not yet in the set, so repeated failures stay silent until
  // a successful write clears the mark.
  if (unwritten.warned.insert(path).second) {
    Debug::LogWarning("Cannot write the save file " + path + " (" + error +
                      "); progress is kept in memory until it can be written");
  }
}

void SaveFile::Save(std::span<const uint8_t> bytes) {
  // The writer thread gets copies of its own: this SaveFile is gone before it writes.
  auto write = [path = Path(), check = check_](std::span<const uint8_t> content,
                                               const std::vector<uint8_t>* replaced) {
    return Write(path, check, content, replaced);
  };
  auto done = [path = Path()](std::span<const uint8_t> content,
                              const BackgroundWriter::Outcome& outcome) {
    Note(path, content, outcome);
  };
  // The span belongs to the caller, so the writer is given a copy that lasts until the write.
  Engine::Current().System<BackgroundWriter>().Submit(
      Path(), std::vector<uint8_t>(bytes.begin(), bytes.end()), write, done);
}

bool SaveFile::SaveNow(std::span<const uint8_t> bytes) {
  // Must come first: an older write still in the queue could otherwise land after this one and
  // replace the newer bytes.
  BackgroundWriter::WaitForPendingWrites();
  BackgroundWriter::Outcome outcome = Write(Path(), check_, bytes, nullptr);
  Note(Path(), bytes, outcome);
  return outcome.written;
}

void SaveFile::ReportBackup(const std::string& path, const BackgroundWriter::Outcome& outcome) {
  std::string backupPath = AtomicFile(path).BackupPath();
  if (!outcome.backupSetAside.empty())
    Debug::LogError("Save backup " + backupPath + " does not read as a save; moved to " +
                    outcome.backupSetAside);
  // Once a run for each file, as for a save that cannot be written at all.
  static std::set<std::string> warned;
  // A save without a backup error clears the mark. With errors at saves 1, 2 and 4 but not 3, the
  // warning appears at 1 and 4.
  if (outcome.backupError.empty()) {
    warned.erase(path);
  } else if (warned.insert(path).second) {
    Debug::LogWarning("Cannot keep the backup " + backupPath + " (" + outcome.backupError + "); " +
                      path + " was saved without it");
  }
}

std::optional<std::vector<uint8_t>> SaveFile::Load() {
  // The writer may not exist yet; loading then goes on with the map and the disk.
  if (auto* writer = Engine::Current().FindSystem<BackgroundWriter>()) {
    writer->Deliver();
    if (auto pending = writer->Latest(Path())) return pending;
  }
  auto kept = Unwritten().byPath.find(Path());
  if (kept != Unwritten().byPath.end()) return kept->second;
  if (!file_.Exists()) {
    // Neither file nor backup means that there is no save at all, which is not logged as an error.
    if (!file_.BackupExists()) return std::nullopt;
    return FromBackup(true);
  }
  std::string error;
  auto bytes = file_.Read(error);
  if (bytes && Passes(check_, *bytes, error)) return bytes;
  // Must happen before FromBackup, whose SaveNow writes to this same path and would replace the
  // unreadable file. `error` holds the reason from either the read or the check.
  MoveAside(file_, error);
  return FromBackup(false);
}

// Takes the file as a parameter because FromBackup also uses it, for an unreadable backup.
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
  if (!bytes || !Passes(check_, *bytes, error)) {
    // Wraps the backup's path as a file of its own, so that MoveAside moves the backup and not the
    // main file.
    AtomicFile backup(file_.BackupPath());
    MoveAside(backup, error);
    return std::nullopt;
  }
  // The good content becomes the file again for the next start. A player who meant to start
  // over must delete the backup too, so a restore never passes without a word.
  bool restored = SaveNow(*bytes);
  if (fileMissing && restored) {
    Debug::Log("Save file not found; restored " + Path() + " from the backup " +
               file_.BackupPath());
  } else if (fileMissing) {
    Debug::Log("Save file not found; continuing from the backup " + file_.BackupPath());
  } else {
    Debug::Log("Continuing from the backup " + file_.BackupPath());
  }
  // Returned even when the restore could not be written; Note has then kept the same bytes in
  // memory for later loads.
  return bytes;
}

}  // namespace floe
