#pragma once
// One save file and its recovery. Saves replace the file atomically and keep the previous good
// content as a backup. A file that cannot be read is moved aside (never overwritten unread) and
// the backup, when it reads, takes its place. While the data directory cannot be written, the
// latest content is kept in memory for the rest of the run, with one warning, so play goes on.
// Saves are written by the engine's BackgroundWriter, off the game's thread; a load made before
// the writer is done reads the content handed to it.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/io/AtomicFile.h"
#include "platform/scene/BackgroundWriter.h"

namespace floe {

class SaveFile {
 public:
  // Throws (NrbfError) when the bytes are not a record of the file's kind.
  using Check = std::function<void(std::span<const uint8_t>)>;

  SaveFile(std::string path, Check check);

  // Hands `bytes` to the writer thread as the file's content.
  void Save(std::span<const uint8_t> bytes);
  // Writes `bytes` now, on this thread, after any write of the file still pending; false when
  // they could only be kept in memory. For content a read goes on from at once: the default
  // file, a file restored from its backup.
  bool SaveNow(std::span<const uint8_t> bytes);
  // Content that passes the check: the content still being written or kept in memory, else the
  // file's, else (the file being missing or unreadable) its backup's. Nothing when none of them
  // is there or reads.
  std::optional<std::vector<uint8_t>> Load();

  const std::string& Path() const { return file_.Path(); }

 private:
  static bool Passes(const Check& check, std::span<const uint8_t> bytes, std::string& error);
  void MoveAside(AtomicFile& file, const std::string& reason) const;
  // Replaces the file, on whichever thread calls it; touches nothing of the game's. `replaced`:
  // the content of a pending write this one replaced, which becomes the backup.
  static BackgroundWriter::Outcome Write(const std::string& path, const Check& check,
                                         std::span<const uint8_t> bytes,
                                         const std::vector<uint8_t>* replaced);
  // Takes note of how a write of `path` went: kept in memory, with one warning, when it failed;
  // what became of the backup otherwise.
  static void Note(const std::string& path, std::span<const uint8_t> bytes,
                   const BackgroundWriter::Outcome& outcome);
  // Logs what became of the backup in a save: moved aside, or not kept.
  static void ReportBackup(const std::string& path, const BackgroundWriter::Outcome& outcome);
  // The backup's content when it reads; `fileMissing` says why it is needed, for the log.
  std::optional<std::vector<uint8_t>> FromBackup(bool fileMissing);

  AtomicFile file_;
  Check check_;
};

}  // namespace floe
