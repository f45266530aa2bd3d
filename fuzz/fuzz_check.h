// The fuzz targets' one way to report a broken property: a line on stderr, then abort, so
// libFuzzer keeps the input as a crash and the regression runner fails on it.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log.h"

namespace vm::fuzz {

[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void check(bool ok, const std::string& what) {
  if (!ok) fail(what);
}

inline bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The game logs every damaged value it repairs; thousands of inputs a second would drown
// the fuzzer's own report.
inline void silence_log() {
  static bool done = false;
  if (done) return;
  done = true;
  log::set_sink([](log::Level, const std::string&) {});
}

}  // namespace vm::fuzz
