// Fuzz target: the ini store's reader on any bytes. Opening never crashes; every read
// answers a finite number (or its fallback); a number written into such a file reads back
// bit for bit after the file is closed and opened again, with every other saved key of that
// section intact; and the number parser accepts only what its formatter gives back exactly.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "platform/ini_store.h"
#include "state/game_state.h"
#include "state/save_files.h"

namespace vm::fuzz {
namespace {

// Keys the game reads from this file and its neighbours: the currency file's fields, and a
// few of the stage file's and the main file's (all of them would cost the fuzzer its speed
// and find nothing more, since every key is looked up the same way).
const std::vector<std::pair<std::string, std::string>>& game_keys() {
  static const std::vector<std::pair<std::string, std::string>> keys = [] {
    std::vector<std::pair<std::string, std::string>> out;
    for (const FieldDef& f : game_state_fields())
      if (f.file == SaveFile::Gold)
        out.emplace_back(std::string(SaveFiles::section(f.file)), save_key(f.name));
    for (int n : {1, 2, 10, 121, 351}) out.emplace_back("kobbin2", stage_key(n));
    for (const char* name : {"kb_atkspd_tt", "kbn_skin", "bgm"}) out.emplace_back("kobbin", save_key(name));
    return out;
  }();
  return keys;
}

constexpr double kAbsent = -7.0e307;  // a fallback no save holds

void check_parser(std::string_view text) {
  double v = 0;
  if (!parse_number(text, v)) return;
  check(std::isfinite(v), "parse_number accepted a non-finite value");
  double again = 0;
  check(parse_number(format_number(v), again) && same_bits(again, v),
        "format_number does not read back: " + format_number(v));
}

void run(std::string_view data, const FuzzFolder& folder) {
  check_parser(data.substr(0, 64));
  const std::filesystem::path file = folder.path() / "kobbin1.ini";
  folder.clear();
  folder.write("kobbin1.ini", data);

  // What the game would read from it.
  std::vector<double> before;
  {
    IniFile ini;
    ini.open(file);
    for (const auto& [section, key] : game_keys()) {
      const double v = ini.read(section, key, kAbsent);
      check(std::isfinite(v), "a read answered a non-finite number for " + key);
      before.push_back(v);
    }
    ini.close();
  }

  // A writer rewrites one key; the rest of what the game reads must survive that.
  double value = 1500;
  if (data.size() >= sizeof value)
    std::memcpy(&value, data.data() + data.size() - sizeof value, sizeof value);
  if (!std::isfinite(value)) value = -0.0;
  {
    IniFile ini;
    ini.open(file);
    ini.write("kobbin1", "global.gold", value);
    check(ini.close(), "closing a written file failed");
  }
  IniFile ini;
  ini.open(file);
  check(same_bits(ini.read("kobbin1", "global.gold", kAbsent), value),
        "a written number did not read back: " + format_number(value));
  const auto& keys = game_keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].first == "kobbin1" && keys[i].second == "global.gold") continue;
    const double now = ini.read(keys[i].first, keys[i].second, kAbsent);
    check(same_bits(now, before[i]), "rewriting global.gold changed " + keys[i].first + "/" + keys[i].second +
                                         " from " + format_number(before[i]) + " to " + format_number(now));
  }
}

}  // namespace
}  // namespace vm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vm::fuzz::FuzzFolder folder("vm-fuzz-ini");
  vm::fuzz::silence_log();
  vm::fuzz::run(std::string_view(reinterpret_cast<const char*>(data), size), folder);
  return 0;
}
