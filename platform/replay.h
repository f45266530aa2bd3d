// Replay files: scripted input and outputs for headless runs. One command per line, "#"
// starts a comment:
//   <frame> press <x> <y>      <frame> release <x> <y>     <frame> tap <x> <y>
//   <frame> back               <frame> shot <file.png>     <frame> state <file>
//   <frame> key <letter>       <frame> quit
// A tap presses on its frame and releases on the next; a back presses and releases the back
// key within its frame. Input commands take effect in the input phase of their frame; shot,
// state and quit after that frame's drawing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace vm {

// A replay reaches at most this frame (over a year at 30 frames a second), and its file is
// at most this large; anything beyond is refused as not a replay.
inline constexpr long long kMaxReplayFrame = 1'000'000'000;
inline constexpr std::size_t kMaxReplayBytes = 64 * 1024 * 1024;

struct ReplayCommand {
  enum class Type { Press, Release, Back, Key, Shot, State, Quit };
  Type type;
  long long frame = 0;
  double x = 0, y = 0;
  std::string path;  // shot and state
  char key = 0;      // key: the letter, lower case
  int line = 0;      // line of the file it came from
};

struct Replay {
  std::string file;  // for messages
  std::vector<ReplayCommand> commands;  // sorted by frame, stable within a frame

  // Commands of one frame.
  std::vector<const ReplayCommand*> at(long long frame) const;
  long long last_frame() const;  // 0 when empty
  bool has_quit() const;
};

// Parses replay text. On a bad line returns false with `error` naming the file and line
// ("r.txt:3: unknown command \"jump\"").
bool parse_replay(const std::string& text, const std::string& file, Replay& out,
                  std::string& error);
bool load_replay(const std::filesystem::path& file, Replay& out, std::string& error);

}  // namespace vm
