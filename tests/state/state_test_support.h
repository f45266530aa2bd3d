// Shared helpers of the game state tests: a temporary save folder, legitimate states from
// three points of a playthrough, and comparisons of the saved fields.
#pragma once

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ini_store.h"
#include "state/game_state.h"
#include "state/save_files.h"

namespace vm::test {

namespace fs = std::filesystem;

// Gives each test a save folder of its own, fills it with known game states and compares what
// comes back. The state builders stack: the new game state starts from the initialiser and the
// load defaults, and the midgame and rich states change fields on top of it. save_all writes such
// a state out, and saved_differences then compares it with a reloaded one. The raw file helpers
// work below that level, on bytes and key lines, for tests that damage or inspect the files
// themselves.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one process.
    m_path = fs::temp_directory_path() /
             ("vm_state_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Process ids are reused, so a folder left by a run that crashed could have this name.
    fs::remove_all(m_path);
    fs::create_directories(m_path);
  }
  ~TempFolder() {
    // The error code overload reports a failed removal here instead of throwing, which in a
    // destructor would end the program.
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  // A copy would share the path, and the first of the two destroyed would delete the folder under
  // the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

inline std::string slurp(const fs::path& p) {
  // A missing file gives an empty string, the same as an empty file, so callers that care must
  // check existence themselves.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void spit(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Every file of the folder with its bytes.
inline std::map<std::string, std::string> snapshot(const fs::path& folder) {
  // The map sorts by name, so two snapshots compare equal whatever order the directory is listed
  // in.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = slurp(e.path());
  return files;
}

// The keys of a written file in order, with their text values.
inline std::vector<std::pair<std::string, std::string>> file_keys(const fs::path& p, std::string* section = nullptr) {
  std::vector<std::pair<std::string, std::string>> keys;
  std::istringstream in(slurp(p));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line.front() == '[') {
      // Drops the two brackets: "[abc]" has 5 characters, and 3 from index 1 leave "abc". With
      // several sections the last one is reported.
      if (section) *section = line.substr(1, line.size() - 2);
      continue;
    }
    // In "gold = 12" the separator is found at 4, so the key is the first 4 characters and the
    // value starts at 7. The value stays as written, and lines without the separator are skipped.
    const std::size_t eq = line.find(" = ");
    if (eq != std::string::npos) keys.emplace_back(line.substr(0, eq), line.substr(eq + 3));
  }
  return keys;
}

// Writes the given keys ("global." is added) as the whole content of one save file.
inline void write_keys(const SaveFiles& files, SaveFile file, bool backup,
                       const std::vector<std::pair<std::string, double>>& keys) {
  IniFile ini;
  ini.open(files.path(file, backup));
  for (const auto& [name, value] : keys) ini.write(SaveFiles::section(file), "global." + name, value);
  ini.close();
}

// A state as a new game has it after its first boot.
inline GameState new_game_state() {
  GameState gs;
  global1(gs);
  // Runs after global1 so that the load defaults win for the fields kept in a file; the others
  // keep what global1 gave them.
  for (const FieldDef& f : game_state_fields())
    if (f.file != SaveFile::None) gs.*f.member = f.load_default;
  // These three follow from fields the loop has just set, so they must come after it.
  gs.kb_expmax = exp_for_level(gs.kb_lv);
  gs.kb_hp = gs.kb_hpmax;
  gs.kb_mana = gs.kb_mana_tt;
  return gs;
}

// Halfway through the campaign: Quessa owned in her classic look, Pelloc not bought, a few
// cap raises, countdowns running.
inline GameState midgame_state() {
  GameState gs = new_game_state();
  gs.gold = 48213.5;
  gs.zek = 37;
  gs.kb_lv = 31;
  gs.kb_lvmax = 60;
  gs.kb_exp = 1234.75;
  gs.kb_expmax = exp_for_level(31);
  gs.state_point = 2;
  gs.patk = 12;
  gs.pasp = 7;
  gs.pcoo = 3;
  gs.pmai = 6;
  // Adds up to 241.
  gs.kb_atk_tt = 3 + 211 + 10 * 1 + 4 * 3 + 5;
  gs.kb_atkspd_tt = 19;
  gs.kb_delaysk_tt = 135;
  // Added step by step because repeated rounding can end on other last bits than 0.01 + 6 * 0.002,
  // and the comparison of saved fields is bit for bit. The six steps match pmai.
  double regen = 0.01;
  for (int i = 0; i < 6; ++i) regen += 0.002;
  gs.kb_manain_tt = regen;
  gs.cre_lv = 7;
  gs.kb_atk_crep = 35;
  gs.quessa_skin = 0;
  gs.quessa_skin_buy0 = 1;
  gs.quessa_lv = 12;
  gs.quessa_lv_max = 40;
  gs.item_atka = 10;
  gs.item_atkb = 4;
  gs.item_atkmaxa = gs.item_atkmaxb = gs.item_atkmaxc = gs.item_atkmaxd = gs.item_atkmaxe = 60;
  gs.item_pos1 = 0.25;
  gs.item_pos1_time = 2417;
  gs.item_gold_time = 300;
  gs.dragon_count = 2;
  gs.dragon_kind = 1;
  gs.dragon_level = 4;
  gs.dragon_kill = 2;
  gs.dragon_cloud = 0.25;
  gs.dragon_cloud_time = 8000;
  for (int n = 1; n <= 120; ++n) gs.stg[static_cast<std::size_t>(n)] = 15;
  gs.stg[121] = 14;  // written one frame before the last increment of a won run
  // Just past 2^31, so a total squeezed through a signed 32-bit integer would not survive.
  gs.tot_gold = 2147483648.0 + 17;
  gs.tot_mon = 4000;
  gs.facebook = 1;
  gs.beam = 1;
  gs.beam1 = 0;
  gs.makezek3 = 27;
  return gs;
}

// The end of everything the shop sells: every cap at its highest raise, every level and
// skin bought, periods at their floors, fractions accumulated step by step and totals far
// past 2^31.
inline GameState rich_state() {
  GameState gs = new_game_state();
  gs.gold = 3000000000.5;
  gs.zek = 4321;
  gs.kb_lv = 99;
  gs.kb_lvmax = 99;
  gs.kb_exp = 12345.678;
  gs.kb_expmax = exp_for_level(99);
  gs.state_point = 0;
  gs.tot_exp = 9876543210.25;
  gs.tot_mon = 2500000000;
  gs.tot_gold = 5e12 + 0.5;
  gs.tot_zek = 77777;
  gs.tot_kb_atk = 1.2345678912345e15;
  // This is 2^53, the end of the range in which a double holds every whole number exactly. The
  // next line uses 2^32 + 1, which a 32-bit integer would wrap to 1.
  gs.tot_kb_spl = 9007199254740992.0;
  gs.tot_quessa_atk = 4294967297.0;
  gs.tot_pelloc_spl = 123.456;
  gs.tot_tow_atk = 3e9;
  gs.backup = 1;
  gs.bgm = 0;
  gs.cre_lv = 20;
  gs.cre_lv_max = 20;
  gs.kb_atk_crep = 100;
  gs.patk = gs.pasp = gs.pspl = gs.pcoo = gs.pmam = gs.pmai = 20;
  // Comes to 26749. The factor 999 here and in the sums below is the level given to the items and
  // allies in the loop that follows.
  gs.kb_atk_tt = 3 + 590 + 26 * 999 + 182;
  gs.kb_atkspd_tt = 6;
  gs.kb_delaysk_tt = 50;
  gs.mon_sp_time = 250;
  gs.kb_mushroom_tt = 14 + 1560 + 227 * 999 + 535;
  double regen = 0.01;
  for (int i = 0; i < 20; ++i) regen += 0.002;
  gs.kb_manain_tt = regen;
  gs.kb_mana_tt = 300;
  gs.kb_mushquantitymax = 25;
  gs.kb_hpmax = 100 + 52 * 999;
  // Pointers to members let one loop set many separately named fields; a new field of this kind
  // has to be added to the list by hand.
  for (double GameState::*m :
       {&GameState::item_atka, &GameState::item_atkb, &GameState::item_atkc, &GameState::item_atkd,
        &GameState::item_atke, &GameState::item_spla, &GameState::item_splb, &GameState::item_splc,
        &GameState::item_spld, &GameState::item_sple, &GameState::item_hela, &GameState::item_helb,
        &GameState::item_helc, &GameState::item_held, &GameState::item_hele, &GameState::item_atkmaxa,
        &GameState::item_atkmaxb, &GameState::item_atkmaxc, &GameState::item_atkmaxd, &GameState::item_atkmaxe,
        &GameState::item_splmaxa, &GameState::item_splmaxb, &GameState::item_splmaxc, &GameState::item_splmaxd,
        &GameState::item_splmaxe, &GameState::item_helmaxa, &GameState::item_helmaxb, &GameState::item_helmaxc,
        &GameState::item_helmaxd, &GameState::item_helmaxe, &GameState::quessa_lv, &GameState::quessa_lv_max,
        &GameState::pelloc_lv, &GameState::pelloc_lv_max, &GameState::tower_lv, &GameState::tower_lv_max})
    gs.*m = 999;
  gs.quessa_skin = 8;
  gs.quessa_atk = 5 + 1003995 + 177;
  gs.quessa_apd = 12;
  gs.pelloc_skin = 5;
  gs.pelloc_atk = 10 + 2007990 + 270;
  gs.pelloc_apd = 75;
  // Five additions of 0.3 for the same reason as the regen sum: the rounding of each step is part
  // of the value.
  double ground = 0;
  for (int i = 0; i < 5; ++i) ground += 0.3;
  gs.pelloc_ground = ground;
  gs.tower = 1;
  gs.tower_atk = 200 + 1500495;
  gs.tower_apd = 20;
  gs.kbn_skin = 9;
  for (double GameState::*m :
       {&GameState::kbn_skin_buy1, &GameState::kbn_skin_buy2, &GameState::kbn_skin_buy3, &GameState::kbn_skin_buy4,
        &GameState::kbn_skin_buy5, &GameState::kbn_skin_buy6, &GameState::kbn_skin_buy7, &GameState::kbn_skin_buy8,
        &GameState::kbn_skin_buy9, &GameState::quessa_skin_buy0, &GameState::quessa_skin_buy1,
        &GameState::quessa_skin_buy2, &GameState::quessa_skin_buy3, &GameState::quessa_skin_buy4,
        &GameState::quessa_skin_buy5, &GameState::quessa_skin_buy6, &GameState::quessa_skin_buy7,
        &GameState::quessa_skin_buy8, &GameState::pelloc_skin_buy0, &GameState::pelloc_skin_buy1,
        &GameState::pelloc_skin_buy2, &GameState::pelloc_skin_buy3, &GameState::pelloc_skin_buy4,
        &GameState::pelloc_skin_buy5})
    gs.*m = 1;
  gs.item_pos0 = 0.25;
  gs.item_pos0_time = 5399;
  gs.item_pos2 = 0.25;
  gs.item_pos2_time = 1;
  gs.item_zek_time = 8999;
  gs.item_exp_time = 1;
  gs.heal = 12;
  gs.revive = 0;
  gs.barrier = 7;
  gs.dragon_count = 4;
  gs.dragon_kind = 3;
  gs.dragon_level = 250;
  gs.dragon_kill = 300;
  gs.dragon_red = 0.25;
  gs.dragon_ocean = 1;
  gs.dragon_elder = 1;
  gs.dragon_red_time = 8999;
  gs.dragon_ocean_time = 4500;
  gs.dragon_elder_time = 1;
  // Gives neighbouring stages different values, from 15 (n = 7) to 105 (n = 6), so a stage saved
  // or loaded under the wrong number shows up. Stage 351 would get 30 and is replaced just below.
  for (int n = 1; n <= kStageCount; ++n) gs.stg[static_cast<std::size_t>(n)] = 15 * (1 + n % 7);
  gs.stg[351] = 1514;
  gs.devil = 100;
  gs.google = 1;
  gs.facebook = 1;
  gs.beam = 5;
  gs.storm = 0;
  gs.move = 2;
  gs.quorl = 100;
  gs.makezek1 = 0;
  gs.beam2 = 12345;
  gs.quorl4 = 3;
  return gs;
}

// Names of the saved (and loaded) fields whose values differ, bit for bit.
inline std::vector<std::string> saved_differences(const GameState& a, const GameState& b) {
  std::vector<std::string> diff;
  // Comparing bits is stricter than ==: 0.0 and -0.0 count as different, while a NaN equals itself
  // when its bits match.
  auto same = [](double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); };
  for (const FieldDef& f : game_state_fields())
    if (f.file != SaveFile::None && f.loaded && !same(a.*f.member, b.*f.member))
      diff.push_back(std::string(f.name) + ": " + format_number(a.*f.member) + " vs " + format_number(b.*f.member));
  // The stage array is compared apart from the field table, from index 1; index 0 is not looked
  // at.
  for (int n = 1; n <= kStageCount; ++n)
    if (!same(a.stg[static_cast<std::size_t>(n)], b.stg[static_cast<std::size_t>(n)]))
      diff.push_back("stg[" + std::to_string(n) + "]");
  return diff;
}

inline bool save_all(const GameState& gs, const SaveFiles& files) {
  bool ok = save0(gs, files);
  // The call stands before "&& ok" on purpose: the other way round, one failed save would skip all
  // the later ones.
  ok = save_gold(gs, files) && ok;
  ok = save_stage(gs, files) && ok;
  ok = save_etc(gs, files) && ok;
  ok = save_mate(gs, files) && ok;
  return ok;
}

}  // namespace vm::test
