// Fuzz target: the game's loaders on a save folder of fuzzed files (fuzz_folder.h). The boot
// (restore flag, backup or main files), load0 and load0_bu never crash, and what they load
// is a state the game can run: every field finite, the repaired ranges held. Writing that
// state with the five writers and loading it again gives the same state bit for bit, and
// writing it a second time gives the same bytes: a save of a damaged folder is a whole one.
// A file whose read at the boot was incomplete (damaged lines, nothing readable) is never
// written over: after the game's first saves its bytes are still there, in place or in the
// copy the boot set aside.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "platform/ini_store.h"
#include "platform/settings.h"
#include "state/boot.h"
#include "state/game_state.h"
#include "state/load_repair.h"
#include "state/save_files.h"

namespace vm::fuzz {
namespace {

// Every field of two records, bit for bit; the first difference by name.
std::string first_difference(const GameState& a, const GameState& b) {
  for (const FieldDef& f : game_state_fields())
    if (!same_bits(a.*f.member, b.*f.member))
      return std::string(f.name) + ": " + format_number(a.*f.member) + " vs " + format_number(b.*f.member);
  for (int n = 1; n <= kStageCount; ++n)
    if (!same_bits(a.stg[static_cast<std::size_t>(n)], b.stg[static_cast<std::size_t>(n)]))
      return "stg[" + std::to_string(n) + "]";
  return {};
}

bool whole_in(double v, double lo, double hi) { return v >= lo && v <= hi && v == std::floor(v); }

// What play relies on after any load (load_repair.h): a few of each group of its ranges.
void check_playable(const GameState& gs, const char* how) {
  const std::string h = how;
  for (const FieldDef& f : game_state_fields())
    check(std::isfinite(gs.*f.member), h + ": " + std::string(f.name) + " is not finite");
  for (int n = 1; n <= kStageCount; ++n)
    check(std::isfinite(gs.stg[static_cast<std::size_t>(n)]), h + ": a stage value is not finite");
  for (double GameState::*period :
       {&GameState::kb_atkspd_tt, &GameState::kb_delaysk_tt, &GameState::mon_sp_time, &GameState::quessa_apd,
        &GameState::pelloc_apd, &GameState::tower_apd})
    check(gs.*period >= 1 && gs.*period <= kLongestPeriod,
          h + ": a period outside 1.." + format_number(kLongestPeriod));
  check(gs.kb_lvmax >= 50 && gs.kb_lvmax <= 99, h + ": kb_lvmax");
  check(gs.cre_lv >= 0 && gs.cre_lv <= 20, h + ": cre_lv");
  check(whole_in(gs.kbn_skin, 0, 9), h + ": kbn_skin");
  check(gs.quessa_skin == 10000 || whole_in(gs.quessa_skin, 0, 8), h + ": quessa_skin");
  check(gs.pelloc_skin == 10000 || whole_in(gs.pelloc_skin, 0, 5), h + ": pelloc_skin");
  check(whole_in(gs.dragon_count, 0, 4) && whole_in(gs.dragon_kind, 0, 4), h + ": dragon numbers");
  for (double GameState::*divisor :
       {&GameState::kb_hpmax, &GameState::kb_mana_tt, &GameState::kb_expmax, &GameState::dragon_level})
    check(gs.*divisor >= 1, h + ": a divisor below 1");
  check(same_bits(gs.kb_hp, gs.kb_hpmax) && same_bits(gs.kb_mana, gs.kb_mana_tt),
        h + ": health and mana not full");
}

bool save_all(const GameState& gs, const SaveFiles& files) {
  bool ok = save0(gs, files);
  ok = save_gold(gs, files) && ok;
  ok = save_stage(gs, files) && ok;
  ok = save_etc(gs, files) && ok;
  return save_mate(gs, files) && ok;
}

std::string folder_bytes(const std::filesystem::path& folder) { return folder_to_input(folder); }

std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void round_trip(const GameState& loaded, const FuzzFolder& out, const char* how) {
  out.clear();
  const SaveFiles files(out.path());
  check(save_all(loaded, files), std::string(how) + ": a writer failed");
  const std::string first = folder_bytes(out.path());
  GameState again;
  global1(again);
  load0(again, files);
  const std::string diff = first_difference(loaded, again);
  check(diff.empty(), std::string(how) + ": the saved state reloads differently: " + diff);
  check(save_all(again, files), std::string(how) + ": a second write failed");
  check(folder_bytes(out.path()) == first, std::string(how) + ": a second save wrote other bytes");
}

void run(std::string_view data, const FuzzFolder& in, const FuzzFolder& out) {
  const SaveFiles files(in.path());

  in.fill(data);
  GameState main;
  global1(main);
  load0(main, files);
  check_playable(main, "load0");
  round_trip(main, out, "load0");

  GameState backup;
  global1(backup);
  load0_bu(backup, files);
  check_playable(backup, "load0_bu");

  // The boot last: with the restore flag set it writes into the folder.
  std::map<std::string, std::string> before;
  for (std::string_view name : kFolderFiles) before[std::string(name)] = read_bytes(in.path() / name);
  GameState booted;
  LoadReport report;
  const SaveFiles boot_files(in.path());
  const bool cleared = boot_load(booted, boot_files, &report);
  check(cleared == (booted.stg[1] >= 1), "boot_load's answer does not follow stage 1");
  check_playable(booted, "boot_load");
  if (!first_difference(booted, main).empty()) round_trip(booted, out, "boot_load");

  // The game's first saves, over the folder the boot judged.
  save_all(booted, boot_files);
  for (const SaveFileRead& f : report.files) {
    if (f.trouble == SaveFileRead::Trouble::None || f.empty_file) continue;
    const std::string name = f.path.filename().string();
    const bool kept = read_bytes(f.path) == before[name] || (f.set_aside && read_bytes(*f.set_aside) == before[name]);
    check(kept, name + " was written over although its read was incomplete (" + f.why + ")");
  }

  // Settings are only read; whatever the file holds, each one keeps the form its users
  // rely on (an address for the browser, an identifier for an ini key or a service call).
  Settings settings;
  settings.load(in.path() / "settings.ini");
  for (const auto& [key, value] : settings.all()) {
    if (key == "social_url" || key == "store_url") {
      check(is_web_address(value), "setting " + key + " is no web address");
    } else if (key == "help_contact") {
      for (char c : value)
        check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, "help_contact holds a control character");
    } else if (key != "adverts" && key != "online") {
      check(is_identifier(value), "setting " + key + " is no identifier");
    }
  }
}

}  // namespace
}  // namespace vm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vm::fuzz::FuzzFolder in("vm-fuzz-load-in");
  static const vm::fuzz::FuzzFolder out("vm-fuzz-load-out");
  vm::fuzz::silence_log();
  vm::fuzz::run(std::string_view(reinterpret_cast<const char*>(data), size), in, out);
  return 0;
}
