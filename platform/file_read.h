// Reading a whole file from outside the program safely: only a regular file is read (a
// FIFO, a device or a folder would block or never end), never more than a limit, and a read
// that ends before the size the file had when it was opened counts as failed. Used for the
// save files and the replay files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace vm {

struct FileRead {
  enum class Outcome {
    Read,        // `text` holds the whole file
    Missing,     // no such file (or a folder on the way is missing)
    NotRegular,  // a folder, a FIFO, a device or a socket: not opened for reading
    TooLarge,    // larger than the limit; `text` holds its first `limit` bytes
    Failed,      // the open or a read failed, or the read came up short; `error` says why
  };
  Outcome outcome = Outcome::Missing;
  std::string text;
  int error = 0;  // errno of a failure
  std::string why() const;  // a few words for messages ("Input/output error", "not a regular file")
};

// Reads `path`, following a symbolic link to what it names. A read interrupted by a signal
// is taken up again.
FileRead read_regular_file(const std::filesystem::path& path, std::size_t limit);

// Test hook: called before every read of read_regular_file; a non-zero answer makes the read
// fail with that errno, and the answer -1 makes it come up one byte short. nullptr removes it.
void set_read_fault_hook(std::function<int(const std::filesystem::path&)> hook);

}  // namespace vm
