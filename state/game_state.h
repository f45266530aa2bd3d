// The game state record: every number that outlives an entity, one flat struct of doubles
// plus the stage progress array, read and written by name from every screen. Its field
// table says, once per field, which save file holds it, its boot value and its new-game
// value; the boot initialiser, the save writers, the loaders and the dump all follow it.
// A record is all zeros until global1 gives it its boot values.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vm {

inline constexpr int kStageCount = 351;

struct GameState {
  // ---- currencies ----
  double gold = 0, zek = 0;

  // ---- hero ----
  double kb_lv = 0, kb_lvmax = 0, kb_exp = 0, kb_expmax = 0, kb_exp_over = 0;
  double kb_hpmax = 0, kb_hp = 0;
  double kb_mana_tt = 0, kb_mana = 0, kb_manain_tt = 0;
  double kb_atk_tt = 0, kb_atkspd_tt = 0, kb_delaysk_tt = 0, kb_mushroom_tt = 0;
  double kb_mushquantity = 0, kb_mushquantitymax = 0, kb_mushmana = 0;
  double mon_sp_time = 0;
  double kb_live_step_max = 0, kb_live_step = 0;
  // Base values copied into the _tt stats at boot; nothing else reads them.
  double kb_atk = 0, kb_atkspd = 0, kb_delaysk = 0, kb_mushroom = 0, kb_manain = 0;
  double kb_atk_crepmax = 0;

  // ---- level points ----
  double state_point = 0;
  double patk = 0, pasp = 0, pspl = 0, pcoo = 0, pmam = 0, pmai = 0;
  double patkmax = 0, paspmax = 0, psplmax = 0, pcoomax = 0, pmammax = 0, pmaimax = 0;
  double pointatk = 0, pointatspd = 0, pointap = 0, pointcool = 0, pointmana = 0, pointmanain = 0;

  // ---- gold items and their caps ----
  double item_atka = 0, item_atkb = 0, item_atkc = 0, item_atkd = 0, item_atke = 0;
  double item_spla = 0, item_splb = 0, item_splc = 0, item_spld = 0, item_sple = 0;
  double item_hela = 0, item_helb = 0, item_helc = 0, item_held = 0, item_hele = 0;
  double item_atkmaxa = 0, item_atkmaxb = 0, item_atkmaxc = 0, item_atkmaxd = 0, item_atkmaxe = 0;
  double item_splmaxa = 0, item_splmaxb = 0, item_splmaxc = 0, item_splmaxd = 0, item_splmaxe = 0;
  double item_helmaxa = 0, item_helmaxb = 0, item_helmaxc = 0, item_helmaxd = 0, item_helmaxe = 0;
  double all_max = 0;

  // ---- critical chance ----
  double kb_atk_crep = 0, cre_lv = 0, cre_lv_max = 0;

  // ---- allies and tower ----
  double quessa_skin = 0, quessa_atk = 0, quessa_apd = 0, quessa_lv = 0, quessa_lv_max = 0;
  double atk_quessa = 0;
  double pelloc_skin = 0, pelloc_atk = 0, pelloc_apd = 0, pelloc_lv = 0, pelloc_lv_max = 0;
  double pelloc_ground = 0, pelloc_buy = 0;
  double tower = 0, tower_atk = 0, tower_apd = 0, tower_lv = 0, tower_lv_max = 0;
  double atk_tower = 0;

  // ---- skins ----
  double kbn_skin = 0;
  double kbn_skin_buy1 = 0, kbn_skin_buy2 = 0, kbn_skin_buy3 = 0, kbn_skin_buy4 = 0, kbn_skin_buy5 = 0;
  double kbn_skin_buy6 = 0, kbn_skin_buy7 = 0, kbn_skin_buy8 = 0, kbn_skin_buy9 = 0, kbn_skin_buy10 = 0;
  double quessa_skin_buy0 = 0, quessa_skin_buy1 = 0, quessa_skin_buy2 = 0, quessa_skin_buy3 = 0;
  double quessa_skin_buy4 = 0, quessa_skin_buy5 = 0, quessa_skin_buy6 = 0, quessa_skin_buy7 = 0;
  double quessa_skin_buy8 = 0;
  double pelloc_skin_buy0 = 0, pelloc_skin_buy1 = 0, pelloc_skin_buy2 = 0, pelloc_skin_buy3 = 0;
  double pelloc_skin_buy4 = 0, pelloc_skin_buy5 = 0;

  // ---- elixirs and boosts ----
  double item_pos0 = 0, item_pos1 = 0, item_pos2 = 0, item_pos3 = 0;
  double item_pos0_time = 0, item_pos1_time = 0, item_pos2_time = 0, item_pos3_time = 0;
  double item_pos0_time_max = 0, item_pos1_time_max = 0, item_pos2_time_max = 0, item_pos3_time_max = 0;
  double zek_per = 0, zek_per_item = 0, exp_item = 0, gold_item = 0;
  double item_zek_time = 0, item_exp_time = 0, item_gold_time = 0;
  double item_zek_time_max = 0, item_exp_time_max = 0, item_gold_time_max = 0;

  // ---- spell charges, crafted skills and materials ----
  double heal = 0, revive = 0, barrier = 0;
  double beam = 0, storm = 0, move = 0, quorl = 0;
  double makezek1 = 0, makezek2 = 0, makezek3 = 0, makezek4 = 0;
  double beam1 = 0, beam2 = 0, beam3 = 0, beam4 = 0;
  double storm1 = 0, storm2 = 0, storm3 = 0, storm4 = 0;
  double move1 = 0, move2 = 0, move3 = 0, move4 = 0;
  double quorl1 = 0, quorl2 = 0, quorl3 = 0, quorl4 = 0;
  double quorl_time = 0, slow = 0;

  // ---- dragon hunt ----
  double dragon_stage = 0, dragon_count = 0, dragon_kind = 0, dragon_level = 0, dragon_kill = 0;
  double dragon_red = 0, dragon_cloud = 0, dragon_ocean = 0, dragon_moun = 0, dragon_elder = 0;
  double dragon_red_time = 0, dragon_cloud_time = 0, dragon_ocean_time = 0, dragon_moun_time = 0;
  double dragon_elder_time = 0;
  double dragon_red_time_max = 0, dragon_cloud_time_max = 0, dragon_ocean_time_max = 0;
  double dragon_moun_time_max = 0, dragon_elder_time_max = 0;

  // ---- running totals ----
  double tot_exp = 0, tot_mon = 0, tot_gold = 0, tot_zek = 0;
  double tot_kb_atk = 0, tot_kb_spl = 0, tot_quessa_atk = 0, tot_pelloc_spl = 0, tot_tow_atk = 0;

  // ---- stage progress ----
  // Indexed by stage number 1..351; entry 0 is never read or saved.
  std::array<double, kStageCount + 1> stg{};
  double devil = 0, stage_name = 0;

  // ---- battle state ----
  double monlv = 0, nexus_max = 0, nexus = 0, clear = 0;
  double gold_draw = 0, zek_draw = 0, mongold = 0, zek_add = 0;
  double step = 0, atk_kbn = 0, auto_btn = 0, trans = 0;

  // ---- settings and flags ----
  double bgm = 0, sound = 0, backup = 0, backup_load = 0, google = 0, facebook = 0;
  double message = 0, ad_reward = 0;
};

// The save files, by their role; the names are SaveFiles' business (save_files.h).
enum class SaveFile { None, Main, Gold, Stage, Etc, Mate };

// How a field's boot value is found when it is not a plain number.
enum class Derived {
  None,
  Copy,        // copied from `source` after every plain field has its value
  CopyOnLoad,  // as Copy, and set again by the loaders right after `source` is read
  ExpCurve,    // 50 x (kb_lv - 1)^2 + 100, from the kb_lv of that moment (boot and load)
};

struct FieldDef {
  std::string_view name;
  double GameState::*member;
  SaveFile file;
  double initial;       // set by global1 (unless derived)
  double load_default;  // read when the key is missing: the new-game value
  Derived derived = Derived::None;
  double GameState::*source = nullptr;
  bool set_at_boot = true;  // false: global1 leaves the field alone
  bool loaded = true;       // false: saved but read back by the boot alone
};

// Every field of the record once, saved fields grouped by file in the order of their keys.
std::span<const FieldDef> game_state_fields();

// The record's field of that name ("stg[n]" excluded), or nullptr.
const FieldDef* find_field(std::string_view name);

// The experience the next level needs at hero level `lv`.
double exp_for_level(double lv);

// Sets every field but ad_reward to its initial value.
void global1(GameState& gs);

// Every field as "name = value" lines, the stage progress as "stg[n] = value".
std::string dump(const GameState& gs);

}  // namespace vm
