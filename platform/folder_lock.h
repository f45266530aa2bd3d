// One game at a time on a save folder: an exclusive lock (flock) on "vellmarch.lock" in the
// folder, held for the life of the object. A second game on the same folder cannot take it;
// two games writing the same files would fail each other's saves and mix their progress.
// The lock goes with the process, however it ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vm {

class FolderLock {
 public:
  enum class Outcome { Taken, Busy, Failed };
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of `folder` (which must exist); on Busy or Failed returns nullptr with
  // `error` saying why.
  static std::unique_ptr<FolderLock> take(const std::filesystem::path& folder, Outcome& outcome,
                                          std::string& error);

  static constexpr const char* kFileName = "vellmarch.lock";

 private:
  explicit FolderLock(int fd) : m_fd(fd) {}
  int m_fd = -1;
};

}  // namespace vm
