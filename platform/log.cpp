/*
 * Hands each message to the installed sink or, when none is set, prints it to stderr as one tagged
 * line.
 */
#include "platform/log.h"

#include <cstdio>

namespace vm::log {
namespace {
// Built on first use, so logging during static initialisation finds it ready.
Sink& sink() {
  static Sink s;
  return s;
}
}  // namespace

void write(Level level, const std::string& message) {
  if (sink()) {
    sink()(level, message);
    return;
  }
  const char* tag = level == Level::Info ? "info" : level == Level::Warn ? "warning" : "error";
  std::fprintf(stderr, "vellmarch %s: %s\n", tag, message.c_str());
}

Sink set_sink(Sink s) {
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace vm::log
