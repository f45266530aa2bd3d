/*
 * Turns replay text into a list of commands sorted by frame, and answers lookups on that list.
 * Loading reads the file under a size limit and hands its text to the parser, which splits each
 * line into words, checks them and stops at the first bad line with an error naming file and line.
 * The final sort is what the lookups by frame and the last-frame query depend on, so code that
 * changes the list afterwards must keep it in order.
 */
#include "platform/replay.h"

#include "platform/file_read.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace vm {

namespace {

// The whole word must be a number strictly between -1e9 and 1e9: `p == e` refuses trailing text
// such as "12px", and `out == out` is false for NaN.
bool to_number(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && out == out && out > -1e9 && out < 1e9;
}

bool to_frame(const std::string& s, long long& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && out >= 0;
}

}  // namespace

// The binary search needs the commands sorted by frame. The pointers lead into `commands` and go
// stale once that vector changes.
std::vector<const ReplayCommand*> Replay::at(long long frame) const {
  std::vector<const ReplayCommand*> out;
  auto lo = std::lower_bound(commands.begin(), commands.end(), frame,
                             [](const ReplayCommand& c, long long f) { return c.frame < f; });
  for (auto it = lo; it != commands.end() && it->frame == frame; ++it) out.push_back(&*it);
  return out;
}

long long Replay::last_frame() const { return commands.empty() ? 0 : commands.back().frame; }

bool Replay::has_quit() const {
  return std::any_of(commands.begin(), commands.end(),
                     [](const ReplayCommand& c) { return c.type == ReplayCommand::Type::Quit; });
}

bool parse_replay(const std::string& text, const std::string& file, Replay& out,
                  std::string& error) {
  // `out` is overwritten from the start; after a failure it holds the commands read before the bad
  // line, still unsorted.
  out.file = file;
  out.commands.clear();
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  auto fail = [&](const std::string& why) {
    error = file + ":" + std::to_string(line) + ": " + why;
    return false;
  };
  while (std::getline(in, raw)) {
    ++line;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (w.size() < 2) return fail("expected \"<frame> <command> ...\"");
    ReplayCommand c;
    c.line = line;
    if (!to_frame(w[0], c.frame)) {
      // to_frame also fails on overflow. "99999999999999999999" is all digits, so it goes on to
      // the "past the last frame" message, while "-5" or "abc" is reported as a bad number.
      const bool digits = w[0].find_first_not_of("0123456789") == std::string::npos;
      if (!digits) return fail("bad frame number \"" + w[0] + "\"");
      c.frame = kMaxReplayFrame + 1;  // a whole number too large for the type
    }
    if (c.frame > kMaxReplayFrame)
      return fail("frame " + w[0] + " is past the last frame a replay may name (" +
                  std::to_string(kMaxReplayFrame) + ")");
    const std::string& cmd = w[1];
    // The frame and the command word take two places, so "10 press 3 4" has four words and passes
    // want_args(2).
    auto want_args = [&](std::size_t n) { return w.size() == n + 2; };
    if (cmd == "press" || cmd == "release" || cmd == "tap") {
      if (!want_args(2)) return fail(cmd + " takes <x> <y>");
      if (!to_number(w[2], c.x) || !to_number(w[3], c.y)) return fail("bad coordinates");
      if (cmd == "tap") {
        c.type = ReplayCommand::Type::Press;
        // A tap becomes two commands: "10 tap 5 5" stores a press at frame 10 here, and the
        // release at frame 11 is stored by the push_back shared by all commands below.
        out.commands.push_back(c);
        c.type = ReplayCommand::Type::Release;
        ++c.frame;
      } else {
        c.type = cmd == "press" ? ReplayCommand::Type::Press : ReplayCommand::Type::Release;
      }
    } else if (cmd == "back" || cmd == "quit") {
      if (!want_args(0)) return fail(cmd + " takes no arguments");
      c.type = cmd == "back" ? ReplayCommand::Type::Back : ReplayCommand::Type::Quit;
    } else if (cmd == "key") {
      if (!want_args(1) || w[2].size() != 1 || !std::isalpha(static_cast<unsigned char>(w[2][0])))
        return fail("key takes one letter");
      c.type = ReplayCommand::Type::Key;
      c.key = static_cast<char>(std::tolower(static_cast<unsigned char>(w[2][0])));
    } else if (cmd == "shot" || cmd == "state") {
      if (!want_args(1)) return fail(cmd + " takes one file name");
      c.type = cmd == "shot" ? ReplayCommand::Type::Shot : ReplayCommand::Type::State;
      c.path = w[2];
    } else {
      return fail("unknown command \"" + cmd + "\"");
    }
    out.commands.push_back(c);
  }
  // Lines may come in any frame order, and a tap's release can precede an earlier frame's command:
  // "10 tap 5 5" then "10 quit" gives frames 10, 11, 10. Stability keeps commands of one frame in
  // file order.
  std::stable_sort(out.commands.begin(), out.commands.end(),
                   [](const ReplayCommand& a, const ReplayCommand& b) { return a.frame < b.frame; });
  return true;
}

bool load_replay(const std::filesystem::path& file, Replay& out, std::string& error) {
  const FileRead read = read_regular_file(file, kMaxReplayBytes);
  switch (read.outcome) {
    case FileRead::Outcome::Read: break;
    case FileRead::Outcome::TooLarge: {
      // The line reported is the one where the text that was read ends: its newlines plus one.
      const auto lines = std::count(read.text.begin(), read.text.end(), '\n');
      error = file.string() + ":" + std::to_string(lines + 1) + ": the replay file is larger than " +
              std::to_string(kMaxReplayBytes / (1024 * 1024)) + " MB";
      return false;
    }
    case FileRead::Outcome::NotRegular:
      error = file.string() + ": not a replay file (a folder or a special file)";
      return false;
    case FileRead::Outcome::Missing:
    case FileRead::Outcome::Failed:
      error = file.string() + ": cannot read the replay file (" + read.why() + ")";
      return false;
  }
  return parse_replay(read.text, file.string(), out, error);
}

}  // namespace vm
