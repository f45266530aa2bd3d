// The save folder's lock, on flock(2).
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vm {

// Opens or creates the lock file, asks for an exclusive flock without waiting, and gives the
// descriptor to the returned object, whose destructor closes it and so releases the lock. The file
// itself stays in the folder: the lock on it, not its presence, marks the folder as in use.
FolderLock::~FolderLock() {
  if (m_fd >= 0) ::close(m_fd);
}

std::unique_ptr<FolderLock> FolderLock::take(const std::filesystem::path& folder, Outcome& outcome,
                                             std::string& error) {
  const std::filesystem::path file = folder / kFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    outcome = Outcome::Failed;
    error = "cannot use the save folder " + folder.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close() may overwrite errno and the choice between Busy and Failed rests
    // on it.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      outcome = Outcome::Busy;
      error = "the save folder " + folder.string() + " is in use by another Vellmarch; close that one first";
    } else {
      outcome = Outcome::Failed;
      error = "cannot lock the save folder " + folder.string() + ": " + std::strerror(err);
    }
    return nullptr;
  }
  outcome = Outcome::Taken;
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

}  // namespace vm
