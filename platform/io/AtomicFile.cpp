#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/io/BrowserStorage.h"

namespace floe {
namespace {

std::string Describe(const std::string& action, const std::string& path) {
  return action + " " + path + ": " + std::strerror(errno);
}

bool PathExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = Describe("cannot open", path);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = Describe("cannot read", path);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  ::close(fd);
  return bytes;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

bool AtomicFile::Exists() const {
  return PathExists(path_);
}

bool AtomicFile::BackupExists() const {
  return PathExists(BackupPath());
}

std::optional<std::vector<uint8_t>> AtomicFile::Read(std::string& error) const {
  return ReadWhole(path_, error);
}

std::optional<std::vector<uint8_t>> AtomicFile::ReadBackup(std::string& error) const {
  return ReadWhole(BackupPath(), error);
}

std::string AtomicFile::Directory() const {
  auto slash = path_.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path_.substr(0, slash);
}

// Writes `target` + ".tmp"-style staging files: creates or truncates, writes, flushes to disk.
bool AtomicFile::WriteDurably(const std::string& target, std::span<const uint8_t> bytes, Step open,
                              Step write, Step sync, std::string& error) const {
  if (Stops(open)) return false;
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Describe("cannot create", target);
    return false;
  }
  if (Stops(write)) {  // a crash halfway through the write
    WriteAll(fd, bytes.first(bytes.size() / 2));
    ::close(fd);
    return false;
  }
  bool ok = WriteAll(fd, bytes);
  if (!ok) error = Describe("cannot write", target);
  if (ok && Stops(sync)) {
    ::close(fd);
    return false;
  }
  if (ok && ::fsync(fd) != 0) {
    error = Describe("cannot flush", target);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = Describe("cannot close", target);
    ok = false;
  }
  if (!ok) ::unlink(target.c_str());
  return ok;
}

// A backup that is a file and fails the check is content nobody could use: it goes aside like
// an unreadable save, so the copy below never overwrites it unread.
void AtomicFile::SetAsideBadBackup(const ContentCheck& isGood) {
  struct stat info {};
  if (!isGood || ::stat(BackupPath().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  std::string error;
  auto backup = ReadWhole(BackupPath(), error);
  if (!backup || isGood(*backup)) return;
  AtomicFile bad(BackupPath());
  if (auto aside = bad.MoveAside(error)) backupSetAside_ = *aside;
}

bool AtomicFile::KeepBackup(const ContentCheck& isGood,
                            const std::optional<std::span<const uint8_t>>& previous) {
  std::optional<std::vector<uint8_t>> current;
  // Content that fails the check would not have become the backup of the second replace; the
  // first would still have backed up the current content.
  if (previous && (!isGood || isGood(*previous))) {
    current.emplace(previous->begin(), previous->end());
  } else {
    if (!Exists()) return true;
    std::string readError;
    current = ReadWhole(path_, readError);
  }
  if (!current || (isGood && !isGood(*current))) return true;  // nothing good to keep
  SetAsideBadBackup(isGood);
  std::string staging = BackupPath() + ".tmp";
  std::string error;
  if (!WriteDurably(staging, *current, Step::BackupOpen, Step::BackupWrite, Step::BackupSync,
                    error)) {
    backupError_ = error;
    return !error.empty();  // no reason: stopped for testing, as a crash would
  }
  if (Stops(Step::BackupRename)) return false;
  if (::rename(staging.c_str(), BackupPath().c_str()) != 0) {
    backupError_ = Describe("cannot rename", staging);
    ::unlink(staging.c_str());
  }
  return true;
}

bool AtomicFile::Replace(std::span<const uint8_t> bytes, std::string& error,
                         const ContentCheck& isGood) {
  return Attempt(bytes, error, isGood, std::nullopt);
}

bool AtomicFile::ReplaceAfter(std::span<const uint8_t> previous, std::span<const uint8_t> bytes,
                              std::string& error, const ContentCheck& isGood) {
  return Attempt(bytes, error, isGood, previous);
}

bool AtomicFile::Attempt(std::span<const uint8_t> bytes, std::string& error,
                         const ContentCheck& isGood,
                         const std::optional<std::span<const uint8_t>>& previous) {
  error.clear();
  backupError_.clear();
  backupSetAside_.clear();
  bool done = ReplaceSteps(bytes, error, isGood, previous);
  if (!done && error.empty()) error = "cannot replace " + path_ + ": stopped for testing";
  return done;
}

bool AtomicFile::ReplaceSteps(std::span<const uint8_t> bytes, std::string& error,
                              const ContentCheck& isGood,
                              const std::optional<std::span<const uint8_t>>& previous) {
  if (!KeepBackup(isGood, previous)) return false;
  std::string staging = path_ + ".tmp";
  if (!WriteDurably(staging, bytes, Step::TempOpen, Step::TempWrite, Step::TempSync, error)) {
    return false;
  }
  if (Stops(Step::Rename)) return false;
  if (::rename(staging.c_str(), path_.c_str()) != 0) {
    error = Describe("cannot rename", staging);
    ::unlink(staging.c_str());
    return false;
  }
  if (Stops(Step::DirectorySync)) return false;
  // Makes the rename itself durable; failing here does not undo the new content.
  int dir = ::open(Directory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  BrowserStorage::Persist();
  return true;
}

std::optional<std::string> AtomicFile::MoveAside(std::string& error) {
  constexpr int kMaxAside = 1000;
  for (int n = 1; n <= kMaxAside; ++n) {
    std::string aside = path_ + ".unreadable-" + std::to_string(n);
    if (PathExists(aside)) continue;
    if (::rename(path_.c_str(), aside.c_str()) != 0) {
      error = Describe("cannot move aside", path_);
      return std::nullopt;
    }
    BrowserStorage::Persist();
    return aside;
  }
  error =
      "cannot move aside " + path_ + ": " + std::to_string(kMaxAside) + " unreadable copies exist";
  return std::nullopt;
}

}  // namespace floe
