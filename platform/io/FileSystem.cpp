#include "platform/io/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/io/BrowserStorage.h"
#include "platform/log/Debug.h"

namespace floe {

std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

std::optional<std::string> FileSystem::ReadFileUpTo(const std::string& path, std::size_t maxBytes,
                                                    std::string& why) {
  std::error_code error;
  auto status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) {
    why = "is a directory";
    return std::nullopt;
  }
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    why = "is not a regular file";  // a device or a pipe could be read without end
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = kUnreadable;
    return std::nullopt;
  }
  std::string content;
  char chunk[65536];
  while (content.size() <= maxBytes && in.read(chunk, sizeof chunk).gcount() > 0)
    content.append(chunk, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    why = kUnreadable;
    return std::nullopt;
  }
  if (content.size() > maxBytes) {
    why = "is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  return content;
}

namespace {
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncDirectoryOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
}  // namespace

bool FileSystem::WriteFileAtomically(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  SyncDirectoryOf(path);
  BrowserStorage::Persist();
  return true;
}

bool FileSystem::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool FileSystem::CreateDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

std::string FileSystem::MoveAside(const std::string& path, const std::string& reason) {
  for (int i = 0; i < 1000; ++i) {
    std::string target = path + "." + reason + (i ? "." + std::to_string(i) : "");
    if (Exists(target)) continue;
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) return "";
    BrowserStorage::Persist();
    return target;
  }
  return "";
}

void FileSystem::SetAsideBadFile(const std::string& path, const std::string& complaint) {
  std::string moved = MoveAside(path, "bad");
  Debug::LogError(complaint + (moved.empty() ? "" : " (kept as " + moved + ")"));
}

}  // namespace floe
