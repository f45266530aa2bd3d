// vellmarch: the game binary. Everything lives in the vmcore library; this only reads the
// command line and runs the application.
#include <cstdio>

#include "game/game.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  vm::AppOptions options;
  std::string error;
  if (!vm::parse_options(argc, argv, options, error)) {
    std::fprintf(stderr, "vellmarch: %s\n", error.c_str());
    return 2;
  }
  return vm::run_app(options, vm::game_hooks());
}
