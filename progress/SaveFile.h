#pragma once
// One save file and its recovery. Saves replace the file atomically and keep the previous good
// content as a backup. A file that cannot be read is moved aside (never overwritten unread) and
// the backup, when it reads, takes its place. While the data directory cannot be written, the
// latest content is kept in memory for the rest of the run, with one warning, so play goes on.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/io/AtomicFile.h"

namespace floe {

class SaveFile {
 public:
  // Throws (NrbfError) when the bytes are not a record of the file's kind.
  using Check = std::function<void(std::span<const uint8_t>)>;

  SaveFile(std::string path, Check check);

  // Writes `bytes` as the file's content; false when it could only be kept in memory.
  bool Save(std::span<const uint8_t> bytes);
  // Content that passes the check: the content kept in memory, else the file's, else (the file
  // being missing or unreadable) its backup's. Nothing when none of them is there or reads.
  std::optional<std::vector<uint8_t>> Load();

  const std::string& Path() const { return file_.Path(); }

 private:
  bool Passes(std::span<const uint8_t> bytes, std::string& error) const;
  void MoveAside(AtomicFile& file, const std::string& reason) const;
  // Logs what became of the backup in the last save: moved aside, or not kept.
  void ReportBackup() const;
  // The backup's content when it reads; `fileMissing` says why it is needed, for the log.
  std::optional<std::vector<uint8_t>> FromBackup(bool fileMissing);

  AtomicFile file_;
  Check check_;
};

}  // namespace floe
