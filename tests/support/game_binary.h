// Running the game's own binary from a test: where it is (where CTest says, else beside the
// test binary, whatever the working folder), a quiet run with its exit status, and reading
// back a file the run wrote.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace vm {

// The folder of the running test binary (the build folder, which holds the game too).
inline std::filesystem::path test_binary_folder() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

inline std::string game_binary() {
  if (const char* b = std::getenv("VM_BINARY")) return b;
  return (test_binary_folder() / "vellmarch").string();
}

// Runs the game with `args`, its output thrown away; the exit status, or -1 when it did not
// exit on its own.
inline int run_game(const std::string& args) {
  std::string cmd = game_binary() + " " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The whole file, or "" when it cannot be read.
inline std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace vm
