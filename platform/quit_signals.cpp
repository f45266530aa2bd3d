// Quit signals on sigaction.
#include "platform/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace vm {

namespace {

// A volatile sig_atomic_t is a type the standard lets a signal handler write.
volatile std::sig_atomic_t g_quit = 0;

void on_quit_signal(int) { g_quit = 1; }

}  // namespace

void catch_quit_signals() {
  struct sigaction action {};
  action.sa_handler = on_quit_signal;
  sigemptyset(&action.sa_mask);
  // System calls the signal interrupts are restarted where possible instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

bool quit_signal_received() { return g_quit != 0; }

}  // namespace vm
