// Tests of the save file writers and loaders: the files' layout, new-game defaults for
// whatever is missing, and exact round trips.
#include "state/save_files.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/log.h"
#include "state_test_support.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;


// A fresh run of the application: initial values, then the main files.
GameState restart(const SaveFiles& files) {
  // Each call starts from a new state, so a value can reach the result only through the files or
  // the defaults. global1 has to come before load0, because fields the loader leaves alone keep
  // what global1 gave them.
  GameState gs;
  global1(gs);
  load0(gs, files);
  return gs;
}

TEST(SaveFiles, EachFileHoldsItsKeysUnderItsSection) {
  TempFolder dir;
  SaveFiles files(dir.path());
  GameState gs = test::rich_state();
  struct Case {
    SaveFile file;
    const char* name;
    // The count is stated here as well as asked from key_count, so a field added to or dropped
    // from a file's list shows up even when the writer and key_count still agree.
    int keys;
  } cases[] = {{SaveFile::Main, "kobbin", 128},
               {SaveFile::Gold, "kobbin1", 16},
               {SaveFile::Stage, "kobbin2", 352},
               {SaveFile::Etc, "kobbin_etc", 3},
               {SaveFile::Mate, "kobbin_mate", 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(key_count(c.file), c.keys);
    for (bool backup : {false, true}) {
      ASSERT_TRUE(save_file(gs, files, c.file, backup));
      const fs::path path = files.path(c.file, backup);
      EXPECT_EQ(path.filename().string(), std::string(c.name) + (backup ? "_bu" : "") + ".ini");
      std::string section;
      // The section is read out of the file itself. A backup differs from its main file in name
      // only: kobbin_bu.ini still opens with the section kobbin.
      const auto keys = test::file_keys(path, &section);
      EXPECT_EQ(section, c.name) << "the backup keeps the main file's section";
      EXPECT_EQ(static_cast<int>(keys.size()), c.keys);
      // A key written twice in place of another would leave the number of lines right; the set
      // then comes out smaller than the list.
      std::set<std::string> unique;
      for (const auto& [key, value] : keys) {
        EXPECT_EQ(key.rfind("global.", 0), 0u) << key;
        unique.insert(key);
      }
      EXPECT_EQ(static_cast<int>(unique.size()), c.keys);
    }
    EXPECT_EQ(test::slurp(files.path(c.file)), test::slurp(files.path(c.file, true)));
  }
}

// Cuts the seven characters of "global." from each key. A key without that prefix would come out
// mangled, and one shorter than seven characters would make substr throw.
std::vector<std::string> key_names(const fs::path& p) {
  std::vector<std::string> names;
  for (const auto& [key, value] : test::file_keys(p)) names.push_back(key.substr(7));
  return names;
}

// Splits at white space, so the joined string literals in the lists below need the blank at the
// end of each piece; without it two names would run together into one.
std::vector<std::string> split(const std::string& words) {
  std::vector<std::string> out;
  std::istringstream in(words);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

TEST(SaveFiles, KeysAreWrittenInTheirListedOrder) {
  TempFolder dir;
  SaveFiles files(dir.path());
  // All five files are written at once, and the order of keys is then compared name by name. A new
  // field therefore has to be entered here at the exact place where it is written.
  ASSERT_TRUE(test::save_all(test::midgame_state(), files));
  EXPECT_EQ(key_names(files.path(SaveFile::Gold)),
            split("gold zek kb_lv kb_lvmax kb_exp kb_expmax state_point tot_exp tot_mon tot_gold tot_zek tot_kb_atk "
                  "tot_kb_spl tot_quessa_atk tot_pelloc_spl tot_tow_atk"));
  EXPECT_EQ(
      key_names(files.path(SaveFile::Main)),
      split("backup bgm kb_atk_crep cre_lv cre_lv_max kb_atk_tt kb_atkspd_tt kb_delaysk_tt kb_mushroom_tt "
            "kb_manain_tt kb_hpmax kb_mana_tt kb_mushquantitymax kb_live_step_max mon_sp_time patk pasp pcoo pspl "
            "pmam pmai patkmax paspmax psplmax pcoomax pmammax pmaimax item_atka item_atkb item_atkc item_atkd "
            "item_atke item_atkmaxa item_atkmaxb item_atkmaxc item_atkmaxd item_atkmaxe item_spla item_splb "
            "item_splc item_spld item_sple item_splmaxa item_splmaxb item_splmaxc item_splmaxd item_splmaxe "
            "item_hela item_helb item_helc item_held item_hele item_helmaxa item_helmaxb item_helmaxc item_helmaxd "
            "item_helmaxe quessa_atk quessa_apd quessa_skin quessa_lv quessa_lv_max pelloc_atk pelloc_apd "
            "pelloc_skin pelloc_lv pelloc_lv_max pelloc_ground tower_atk tower_apd tower tower_lv tower_lv_max "
            "kbn_skin kbn_skin_buy1 kbn_skin_buy2 kbn_skin_buy3 kbn_skin_buy4 kbn_skin_buy5 kbn_skin_buy6 "
            "kbn_skin_buy7 kbn_skin_buy8 kbn_skin_buy9 kbn_skin_buy10 quessa_skin_buy0 quessa_skin_buy1 "
            "quessa_skin_buy2 quessa_skin_buy3 quessa_skin_buy4 quessa_skin_buy5 quessa_skin_buy6 quessa_skin_buy7 "
            "quessa_skin_buy8 pelloc_buy pelloc_skin_buy0 pelloc_skin_buy1 pelloc_skin_buy2 pelloc_skin_buy3 "
            "pelloc_skin_buy4 pelloc_skin_buy5 item_pos0 item_pos1 item_pos2 item_pos3 item_pos0_time "
            "item_pos1_time item_pos2_time item_pos3_time item_zek_time item_exp_time item_gold_time heal revive "
            "barrier dragon_count dragon_level dragon_kill dragon_kind dragon_red dragon_cloud dragon_ocean "
            "dragon_moun dragon_elder dragon_red_time dragon_cloud_time dragon_ocean_time dragon_moun_time "
            "dragon_elder_time"));
  std::string stage_keys;
  // Stages count from 1, so stg[0] is not in the file. The numbered stages come first and devil
  // closes the list; with 352 keys in all, that makes 351 stages.
  for (int n = 1; n <= kStageCount; ++n) stage_keys += "stg[" + std::to_string(n) + "] ";
  EXPECT_EQ(key_names(files.path(SaveFile::Stage)), split(stage_keys + "devil"));
  EXPECT_EQ(key_names(files.path(SaveFile::Etc)), split("backup_load google facebook"));
  EXPECT_EQ(key_names(files.path(SaveFile::Mate)),
            split("beam storm move quorl makezek1 makezek2 makezek3 makezek4 beam1 beam2 beam3 beam4 storm1 storm2 "
                  "storm3 storm4 move1 move2 move3 move4 quorl1 quorl2 quorl3 quorl4"));
}

TEST(SaveFiles, EachKeyHoldsItsOwnFieldsValue) {
  TempFolder dir;
  SaveFiles files(dir.path());
  GameState gs;
  global1(gs);
  int i = 0;
  // Each field gets a value no other has: 1000.125, 1001.125 and so on, while stage 7 gets 7.5.
  // Two fields swapped between keys are then caught. The fractions .125 and .5 are exact in
  // binary, so rounding cannot blur them.
  for (const FieldDef& f : game_state_fields()) gs.*f.member = 1000 + (i++) + 0.125;
  for (int n = 1; n <= kStageCount; ++n) gs.stg[static_cast<std::size_t>(n)] = n + 0.5;
  ASSERT_TRUE(test::save_all(gs, files));
  for (SaveFile file : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Etc, SaveFile::Mate}) {
    for (const auto& [key, text] : test::file_keys(files.path(file))) {
      const std::string name = key.substr(7);
      if (name.rfind("stg[", 0) == 0) {
        // substr(4) skips "stg[" and stoi stops at the closing bracket, so "stg[12]" gives 12.
        const int n = std::stoi(name.substr(4));
        EXPECT_EQ(text, format_number(n + 0.5)) << name;
      } else {
        const FieldDef* f = find_field(name);
        ASSERT_NE(f, nullptr) << name;
        // The field's own record of its file must agree with the file its key was found in; a key
        // written to the wrong file fails here even with the right value.
        EXPECT_EQ(f->file, file) << name;
        EXPECT_EQ(text, format_number(gs.*f->member)) << name;
      }
    }
  }
}

TEST(SaveFiles, NoFilesLoadTheNewGameValues) {
  TempFolder dir;
  SaveFiles files(dir.path());
  const GameState gs = restart(files);
  EXPECT_TRUE(test::saved_differences(gs, test::new_game_state()).empty());
  // Pointers to members let one table pair fields with values. kb_hp, kb_mana and nexus appear in
  // none of the files' key lists, so they are checked here by name after the comparison of saved
  // fields.
  struct Case {
    double GameState::*m;
    double value;
  } cases[] = {{&GameState::kb_atk_tt, 3}, {&GameState::kb_mushroom_tt, 14}, {&GameState::cre_lv_max, 15},
               {&GameState::pelloc_atk, 10}, {&GameState::beam, 3},         {&GameState::storm, 3},
               {&GameState::move, 3},       {&GameState::quorl, 3},         {&GameState::kb_hp, 100},
               {&GameState::kb_mana, 100},  {&GameState::kb_expmax, 100},   {&GameState::nexus, 0},
               {&GameState::gold, 1500},    {&GameState::zek, 5},           {&GameState::quessa_skin, 10000},
               {&GameState::pelloc_skin, 10000}, {&GameState::dragon_level, 1}, {&GameState::bgm, 1},
               {&GameState::makezek1, 10},  {&GameState::heal, 3}};
  for (const Case& c : cases) EXPECT_EQ(gs.*c.m, c.value);
  for (int n = 1; n <= kStageCount; ++n) EXPECT_EQ(gs.stg[static_cast<std::size_t>(n)], 0);
  EXPECT_TRUE(fs::is_empty(dir.path())) << "loading creates no file";
}

TEST(SaveFiles, LegitimateStatesRoundTripExactly) {
  const GameState states[] = {test::new_game_state(), test::midgame_state(), test::rich_state()};
  for (const GameState& saved : states) {
    // Each state gets a folder of its own, so a file left by the state before cannot stand in for
    // one that was not written.
    TempFolder dir;
    SaveFiles files(dir.path());
    ASSERT_TRUE(test::save_all(saved, files));
    const GameState loaded = restart(files);
    const auto diff = test::saved_differences(saved, loaded);
    EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
  }
}

TEST(SaveFiles, AMissingKeyReadsItsDefaultAndTheRestKeepTheirValues) {
  struct Case {
    SaveFile file;
    const char* key;
    double GameState::*m;
    double expected;
  } cases[] = {{SaveFile::Main, "kb_mushroom_tt", &GameState::kb_mushroom_tt, 14},
               {SaveFile::Main, "quessa_skin", &GameState::quessa_skin, 10000},
               {SaveFile::Gold, "gold", &GameState::gold, 1500},
               {SaveFile::Mate, "beam", &GameState::beam, 3},
               {SaveFile::Stage, "devil", &GameState::devil, 0},
               {SaveFile::Etc, "facebook", &GameState::facebook, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TempFolder dir;
    SaveFiles files(dir.path());
    GameState saved = test::midgame_state();
    // These two fields are moved off their defaults of 14 and 0 so that losing their keys makes a
    // visible difference.
    saved.kb_mushroom_tt = 500;
    saved.devil = 3;
    ASSERT_TRUE(test::save_all(saved, files));
    // Rewrite the file without the one key.
    std::string text = test::slurp(files.path(c.file));
    // The " = " belongs to the search text: it keeps "global.beam" from matching the line of
    // beam1.
    const std::string line = "global." + std::string(c.key) + " = ";
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    // Takes out the line together with its newline, so no empty line is left behind and the
    // missing key is the only change to the file.
    text.erase(at, text.find('\n', at) + 1 - at);
    test::spit(files.path(c.file), text);

    const GameState loaded = restart(files);
    EXPECT_EQ(loaded.*c.m, c.expected);
    // The expected state is the saved one with just this field at its default, so the comparison
    // also shows that the loss did not spread to other keys or files.
    GameState expected = saved;
    expected.*c.m = c.expected;
    const auto diff = test::saved_differences(expected, loaded);
    EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
  }
}

TEST(SaveFiles, AGarbledValueReadsTheDefault) {
  // A value counts only if its whole text is a finite decimal number. Common parsers would accept
  // part of "12abc", or read "nan", "inf" and the hexadecimal "0x10"; "1e999" is well formed but
  // overflows a double.
  for (const char* garbage : {"abc", "12abc", "nan", "inf", "-inf", "", "1e999", "0x10"}) {
    SCOPED_TRACE(garbage);
    TempFolder dir;
    SaveFiles files(dir.path());
    GameState saved = test::midgame_state();
    ASSERT_TRUE(test::save_all(saved, files));
    std::string text = test::slurp(files.path(SaveFile::Gold));
    const std::string line = "global.gold = " + format_number(saved.gold);
    text.replace(text.find(line), line.size(), std::string("global.gold = ") + garbage);
    test::spit(files.path(SaveFile::Gold), text);
    const GameState loaded = restart(files);
    EXPECT_EQ(loaded.gold, 1500);
    // zek sits in the same file, so its surviving value shows that a bad line costs only itself.
    EXPECT_EQ(loaded.zek, saved.zek);
  }
}

TEST(SaveFiles, TheExperienceNeedDefaultsFromTheLevelJustRead) {
  TempFolder dir;
  SaveFiles files(dir.path());
  // The default for kb_expmax depends on kb_lv, so the level has to be read first; read the other
  // way round, level 11 would not give 5100. When the key is present it wins, even with a value
  // such as 777 that does not fit the level.
  test::write_keys(files, SaveFile::Gold, false, {{"kb_lv", 11}});
  EXPECT_EQ(restart(files).kb_expmax, 5100);
  test::write_keys(files, SaveFile::Gold, false, {{"kb_lv", 11}, {"kb_expmax", 777}});
  EXPECT_EQ(restart(files).kb_expmax, 777);
}

TEST(SaveFiles, HealthAndManaStartFullButTheReviveCountdownKeepsItsBootValue) {
  TempFolder dir;
  SaveFiles files(dir.path());
  // Current mana and health are not saved; they are filled from kb_mana_tt and kb_hpmax after
  // those are read. kb_live_step is not filled from its maximum in that way: it stays at 150
  // although the maximum read is 90.
  test::write_keys(files, SaveFile::Main, false, {{"kb_mana_tt", 140}, {"kb_hpmax", 250}, {"kb_live_step_max", 90}});
  const GameState gs = restart(files);
  EXPECT_EQ(gs.kb_mana, 140);
  EXPECT_EQ(gs.kb_hp, 250);
  EXPECT_EQ(gs.kb_live_step_max, 90);
  EXPECT_EQ(gs.kb_live_step, 150);
}

TEST(SaveFiles, SoundComesBackOnWhileMusicStaysAsSaved) {
  TempFolder dir;
  SaveFiles files(dir.path());
  GameState gs = test::midgame_state();
  // sound has no key in any of the files, so this 0 is lost on saving and the restart brings back
  // the initial 1. bgm does have a key and keeps its 0.
  gs.sound = 0;
  gs.bgm = 0;
  ASSERT_TRUE(save0(gs, files));
  const GameState after = restart(files);
  EXPECT_EQ(after.sound, 1);
  EXPECT_EQ(after.bgm, 0);
}

TEST(SaveFiles, TheStageFileLagsOneBehindAWonRun) {
  TempFolder dir;
  SaveFiles files(dir.path());
  GameState gs = test::new_game_state();
  // The result screen writes on the 15th outcome frame, before that frame's increment.
  for (int frame = 1; frame <= 15; ++frame) {
    // On frame 15 the count has grown 14 times, so 14 goes into the file; the increment after it
    // takes memory to 15. Saving after the increment would change the number a restart finds.
    if (frame == 15) {
      ASSERT_TRUE(save_stage(gs, files));
    }
    gs.stg[7] += 1;
  }
  EXPECT_EQ(gs.stg[7], 15);
  EXPECT_EQ(restart(files).stg[7], 14);
}

TEST(SaveFiles, ASocialBonusStaysTakenAfterARestart) {
  TempFolder dir;
  SaveFiles files(dir.path());
  GameState gs = test::new_game_state();
  gs.facebook = 1;
  // Only the small file is written, so the bonus must survive without the main save. google was
  // not taken and has to come back as 0, which shows the two flags are kept apart.
  ASSERT_TRUE(save_etc(gs, files));
  EXPECT_EQ(restart(files).facebook, 1);
  EXPECT_EQ(restart(files).google, 0);
}

TEST(SaveFiles, AFailedWriteIsReportedAndKeepsTheOldFile) {
  TempFolder dir;
  SaveFiles files(dir.path());
  GameState gs = test::midgame_state();
  ASSERT_TRUE(save_gold(gs, files));
  const std::string before = test::slurp(files.path(SaveFile::Gold));
  auto old_sink = log::set_sink([](log::Level, const std::string&) {});
  // The hook answers false to make a step fail and true to let it pass. Failing at the sync of the
  // temporary file stops the save before the real file is replaced, which is why the old content
  // can survive.
  set_write_fault_hook([](WriteStep step, const fs::path&) { return step != WriteStep::SyncTemp; });
  // The gold is changed first, so a file that had been written over would differ from the copy
  // taken before.
  gs.gold += 1000;
  EXPECT_FALSE(save_gold(gs, files));
  // The hook and the log sink are global and outlive this test, so both are put back before going
  // on; the save below also needs the hook gone to succeed.
  set_write_fault_hook(nullptr);
  log::set_sink(std::move(old_sink));
  EXPECT_EQ(test::slurp(files.path(SaveFile::Gold)), before);
  // A failed save must not block later ones: the same SaveFiles object writes again, and the
  // restart finds the raised gold.
  EXPECT_TRUE(save_gold(gs, files));
  EXPECT_EQ(restart(files).gold, gs.gold);
}

}  // namespace
}  // namespace vm
