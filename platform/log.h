// Logging: one line per message on stderr through SDL_Log's priorities. Tests can capture
// the lines with a sink.
#pragma once

#include <functional>
#include <string>

namespace vm::log {

enum class Level { Info, Warn, Error };

void write(Level level, const std::string& message);
inline void info(const std::string& m) { write(Level::Info, m); }
inline void warn(const std::string& m) { write(Level::Warn, m); }
inline void error(const std::string& m) { write(Level::Error, m); }

// Replaces the output (nullptr restores stderr); returns the previous sink.
using Sink = std::function<void(Level, const std::string&)>;
Sink set_sink(Sink sink);

}  // namespace vm::log
