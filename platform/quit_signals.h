// The signals that ask the game to end (SIGTERM, SIGINT from Ctrl-C, SIGHUP when the terminal
// goes) are caught and turned into a flag the frame loop reads, so the game leaves as it does
// when its window is closed: it saves, then exits with status 0.
#pragma once

namespace vm {

// Installs the handlers (again after SDL_Init, which puts in its own).
void catch_quit_signals();
// Whether one of those signals has come since the handlers were installed.
bool quit_signal_received();

}  // namespace vm
