// Bounded reads of regular files, on POSIX calls.
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vm {

namespace {

using ReadHook = std::function<int(const std::filesystem::path&)>;

ReadHook& read_hook() {
  static ReadHook hook;
  return hook;
}

FileRead failed(int err) {
  FileRead r;
  r.outcome = FileRead::Outcome::Failed;
  r.error = err;
  return r;
}

}  // namespace

std::string FileRead::why() const {
  switch (outcome) {
    case Outcome::Read: return "read";
    case Outcome::Missing: return "no such file";
    case Outcome::NotRegular: return "not a regular file";
    case Outcome::TooLarge: return "larger than the limit";
    case Outcome::Failed: return error == 0 ? "the read came up short" : std::strerror(error);
  }
  return "";
}

FileRead read_regular_file(const std::filesystem::path& path, std::size_t limit) {
  // O_NONBLOCK: opening a FIFO with no writer must not wait for one. It changes nothing for
  // a regular file, which is all that is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return {};
    if (err == ENXIO || err == EISDIR) {
      FileRead r;
      r.outcome = FileRead::Outcome::NotRegular;
      return r;
    }
    return failed(err);
  }
  struct ::stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return failed(err);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    FileRead r;
    r.outcome = FileRead::Outcome::NotRegular;
    return r;
  }
  int fault = read_hook() ? read_hook()(path) : 0;
  if (fault > 0) {
    ::close(fd);
    return failed(fault);
  }

  FileRead r;
  const auto expected = static_cast<std::size_t>(st.st_size);
  r.text.resize(std::min(expected, limit) + 1);  // one more byte tells "too large"
  std::size_t got = 0;
  while (got < r.text.size()) {
    const ssize_t n = ::read(fd, r.text.data() + got, r.text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return failed(err);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (fault == -1 && got > 0) --got;
  if (got > limit) {
    r.text.resize(limit);
    r.outcome = FileRead::Outcome::TooLarge;
    return r;
  }
  // A file that grew while it was read is read to its new end (up to the limit); one that
  // ends before its size at the open lost part of its content to the read.
  if (got < std::min(expected, limit)) return failed(0);
  r.text.resize(got);
  r.outcome = FileRead::Outcome::Read;
  return r;
}

void set_read_fault_hook(std::function<int(const std::filesystem::path&)> hook) {
  read_hook() = std::move(hook);
}

}  // namespace vm
