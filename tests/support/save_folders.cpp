// The prepared save folders: states from the game state tests, written by the real writers.
#include "tests/support/save_folders.h"

#include <string>

#include "state/save_files.h"
#include "tests/state/state_test_support.h"

namespace vm::test {

namespace {

// Every stage won, the final stage replayed a few levels up.
GameState all_cleared_state() {
  GameState gs = midgame_state();
  for (int n = 1; n <= kStageCount; ++n) gs.stg[static_cast<std::size_t>(n)] = 15;
  gs.stg[351] = 15 * 4;
  gs.devil = 3;
  gs.kb_lv = 70;
  gs.kb_lvmax = 80;
  gs.kb_expmax = exp_for_level(70);
  gs.gold = 812345;
  gs.zek = 480;
  gs.tot_mon = 91000;
  gs.tot_gold = 9.5e7;
  gs.tot_zek = 2100;
  return gs;
}

void replace_line(std::string& text, const std::string& key, const std::string& value) {
  const std::size_t at = text.find(key + " = ");
  if (at == std::string::npos) return;
  const std::size_t end = text.find('\n', at);
  text.replace(at, end - at, key + " = " + value);
}

// Damage of the kinds a phone produces, over a mid-campaign folder.
void damage(const std::filesystem::path& folder) {
  const SaveFiles files(folder);
  // Cut short in the middle of a line, as a full disk leaves a file written in place.
  std::string gold = slurp(files.path(SaveFile::Gold));
  spit(files.path(SaveFile::Gold), gold.substr(0, gold.size() / 2));

  // Values edited by hand or garbled, a key twice, and bytes that are no text at all.
  std::string stage = slurp(files.path(SaveFile::Stage));
  replace_line(stage, "global.stg[3]", "nan");
  replace_line(stage, "global.stg[4]", "1e999");
  replace_line(stage, "global.stg[5]", "15abc");
  replace_line(stage, "global.stg[200]", "15");
  stage += "global.stg[7] = 0\n";
  const char junk[] = "\x00\xff\xfe[kobbin2\n=\n\x01\x02 = 3\n";
  stage.append(junk, sizeof junk - 1);
  spit(files.path(SaveFile::Stage), stage);

  std::string main = slurp(files.path(SaveFile::Main));
  replace_line(main, "global.kb_atkspd_tt", "0");
  replace_line(main, "global.kb_delaysk_tt", "-40");
  replace_line(main, "global.kbn_skin", "77");
  replace_line(main, "global.quessa_skin", "-1");
  replace_line(main, "global.dragon_count", "9.5");
  replace_line(main, "global.kb_lvmax", "1e300");
  replace_line(main, "global.kb_hpmax", "0");
  replace_line(main, "global.item_atka", "123456789");
  spit(files.path(SaveFile::Main), main);

  // The materials file empty; a restore asked for over a backup that is only one file.
  spit(files.path(SaveFile::Mate), "");
  spit(files.path(SaveFile::Etc), "[kobbin_etc]\nglobal.backup_load = 1\nglobal.google = 1\n");
  spit(files.path(SaveFile::Main, true), main.substr(0, main.size() / 3));

  // What a crash between the steps of a write leaves behind.
  spit(folder / "kobbin1.ini.tmp", "[kobbin1]\nglobal.gold = 99999999\n");
  spit(folder / "kobbin.ini.old", main);
  spit(folder / "settings.ini",
       "[settings]\nadverts = maybe\nsocial_url = javascript:alert(1)\nonline = 1\n");
}

}  // namespace

std::vector<SaveFolder> all_save_folders() {
  return {SaveFolder::Fresh, SaveFolder::MidCampaign, SaveFolder::Rich, SaveFolder::AllCleared,
          SaveFolder::Damaged};
}

std::string_view save_folder_name(SaveFolder kind) {
  switch (kind) {
    case SaveFolder::Fresh:
      return "fresh";
    case SaveFolder::MidCampaign:
      return "mid";
    case SaveFolder::Rich:
      return "rich";
    case SaveFolder::AllCleared:
      return "cleared";
    case SaveFolder::Damaged:
      return "damaged";
  }
  return "";
}

std::optional<SaveFolder> save_folder_from_name(std::string_view name) {
  for (SaveFolder kind : all_save_folders())
    if (save_folder_name(kind) == name) return kind;
  return std::nullopt;
}

GameState save_folder_state(SaveFolder kind) {
  switch (kind) {
    case SaveFolder::Fresh:
      return new_game_state();
    case SaveFolder::MidCampaign:
    case SaveFolder::Damaged:
      return midgame_state();
    case SaveFolder::Rich:
      return rich_state();
    case SaveFolder::AllCleared:
      return all_cleared_state();
  }
  return new_game_state();
}

void prepare_save_folder(SaveFolder kind, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  if (kind == SaveFolder::Fresh) return;
  const SaveFiles files(folder);
  save_all(save_folder_state(kind), files);
  if (kind == SaveFolder::Rich) {
    // A whole backup on disk, so the restore path has something to restore.
    GameState gs = save_folder_state(kind);
    for (SaveFile f : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Mate})
      save_file(gs, files, f, true);
  }
  if (kind == SaveFolder::Damaged) damage(folder);
}

}  // namespace vm::test
