#pragma once
// A file that is replaced atomically and keeps the previous good content as a backup.
//
// Replace() first copies the current content to "<path>.bak" (through "<path>.bak.tmp", so the
// old backup stays until the new one is complete; a backup that cannot be kept never stops the
// save, and one that fails the content check is moved aside rather than overwritten), then writes
// the new content to
// "<path>.tmp" in the same directory, flushes it to disk and renames it over the file. A crash
// at any point leaves the file with either its old or its new content, never a mix.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace floe {

class AtomicFile {
 public:
  // The steps of Replace, in order; a test can stop Replace at one of them as a crash would.
  enum class Step {
    BackupOpen,
    BackupWrite,
    BackupSync,
    BackupRename,
    TempOpen,
    TempWrite,
    TempSync,
    Rename,
    DirectorySync,
  };

  using ContentCheck = std::function<bool(std::span<const uint8_t>)>;

  explicit AtomicFile(std::string path);

  const std::string& Path() const { return path_; }
  std::string BackupPath() const { return path_ + ".bak"; }

  bool Exists() const;
  bool BackupExists() const;
  // The whole content, or nothing with `error` set (a missing file is an error too).
  std::optional<std::vector<uint8_t>> Read(std::string& error) const;
  std::optional<std::vector<uint8_t>> ReadBackup(std::string& error) const;

  // Writes `bytes` as the new content. The current content becomes the backup when `isGood`
  // accepts it (always when no check is given); content that fails the check is left out so
  // it never replaces a good backup. Returns false with `error` set when the data cannot be
  // written; the file then still holds its old content.
  bool Replace(std::span<const uint8_t> bytes, std::string& error, const ContentCheck& isGood = {});
  // The same as Replace(previous) followed by Replace(bytes), with one write of the file: the
  // backup is made from `previous` (when `isGood` accepts it) rather than the current content.
  // For a write that replaced an earlier one before it began.
  bool ReplaceAfter(std::span<const uint8_t> previous, std::span<const uint8_t> bytes,
                    std::string& error, const ContentCheck& isGood = {});
  // After Replace: why the old content could not be kept as the backup (a directory in its
  // place, no rights), empty when it was or when there was none; the file was written anyway.
  const std::string& backupError() const { return backupError_; }
  // After Replace: where a backup that failed the check was moved, empty when none was.
  const std::string& backupSetAside() const { return backupSetAside_; }

  // Renames the file to the first free "<path>.unreadable-N" so a later save cannot overwrite
  // content nobody could read. Returns the new path, or nothing with `error` set.
  std::optional<std::string> MoveAside(std::string& error);

  // Makes Replace stop at `step` as if the program had died there (tests only).
  void StopAtForTesting(std::optional<Step> step) { stopAt_ = step; }

 private:
  bool Stops(Step step) const { return stopAt_ == step; }
  bool Attempt(std::span<const uint8_t> bytes, std::string& error, const ContentCheck& isGood,
               const std::optional<std::span<const uint8_t>>& previous);
  // `previous`, when given, is what becomes the backup instead of the current content.
  bool ReplaceSteps(std::span<const uint8_t> bytes, std::string& error, const ContentCheck& isGood,
                    const std::optional<std::span<const uint8_t>>& previous);
  bool WriteDurably(const std::string& target, std::span<const uint8_t> bytes, Step open,
                    Step write, Step sync, std::string& error) const;
  // False only when stopped for testing; a backup that cannot be kept sets backupError_.
  bool KeepBackup(const ContentCheck& isGood,
                  const std::optional<std::span<const uint8_t>>& previous);
  void SetAsideBadBackup(const ContentCheck& isGood);
  std::string Directory() const;

  std::string path_;
  std::optional<Step> stopAt_;
  std::string backupError_;
  std::string backupSetAside_;
};

}  // namespace floe
