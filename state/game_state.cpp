// The field table of the game state record, the boot initialiser and the dump.
#include "state/game_state.h"

#include "platform/ini_store.h"

namespace vm {

namespace {

// Expands to two arguments, the field's name as text and its member pointer, so VM_FIELD(gold)
// gives "gold" and &GameState::gold and the two cannot drift apart. Renaming a member therefore
// also changes the name that find_field matches and dump prints.
#define VM_FIELD(name) #name, &GameState::name

// A saved field whose boot value is its new-game value.
constexpr FieldDef saved(std::string_view name, double GameState::*m, SaveFile file, double value) {
  // The one value fills both `initial` and `load_default`: gold is 1500 after global1 and 1500
  // again when its key is missing.
  return {name, m, file, value, value};
}
// A saved field whose initialiser value differs from its new-game value (the load default).
constexpr FieldDef saved(std::string_view name, double GameState::*m, SaveFile file, double initial,
                         double load_default) {
  // Chosen by the extra fifth argument. The order matters, boot value first and load default
  // second: cre_lv_max is 14 after global1, but a file without that key gives 15.
  return {name, m, file, initial, load_default};
}
// A saved field whose boot value is copied from a base value.
constexpr FieldDef saved_copy(std::string_view name, double GameState::*m, SaveFile file,
                              double GameState::*source, double load_default) {
  // The 0 in the place of `initial` is never used, since global1 skips `initial` for derived rows.
  // kb_atk_tt shows the two values side by side: global1 copies 300 from kb_atk, while a missing
  // key gives 3.
  return {name, m, file, 0, load_default, Derived::Copy, source};
}
// SaveFile::None marks a field that belongs to no save file, so it starts from this value at each
// boot. The load default is filled in only to complete the row.
constexpr FieldDef unsaved(std::string_view name, double GameState::*m, double value) {
  return {name, m, SaveFile::None, value, value};
}
// Plain Copy is the default and happens in global1. CopyOnLoad is passed for kb_hp and kb_mana
// because their maxima are saved: a copy made at boot alone would keep the new-game 100 after a
// larger maximum had been loaded.
constexpr FieldDef unsaved_copy(std::string_view name, double GameState::*m, double GameState::*source,
                                Derived derived = Derived::Copy) {
  return {name, m, SaveFile::None, 0, 0, derived, source};
}

// Short names that keep the rows below to one line each; they are used only in this table.
constexpr SaveFile K = SaveFile::Main, K1 = SaveFile::Gold, K2 = SaveFile::Stage, KE = SaveFile::Etc,
                   KM = SaveFile::Mate;

// A member added to GameState needs a row here, or global1 will not set it, find_field will not
// know it and dump will not print it; stg is the one member handled apart. The order of the rows
// counts within a save file's group, because it is the order of the keys. A derived row may stand
// before its source, as kb_atk_tt does before kb_atk, but the source has to be a plain row, since
// derived rows are filled in a single pass.
const FieldDef kFields[] = {
    // "kobbin1.ini", in key order.
    saved(VM_FIELD(gold), K1, 1500),
    saved(VM_FIELD(zek), K1, 5),
    saved(VM_FIELD(kb_lv), K1, 1),
    saved(VM_FIELD(kb_lvmax), K1, 50),
    saved(VM_FIELD(kb_exp), K1, 0),
    {VM_FIELD(kb_expmax), K1, 0, 0, Derived::ExpCurve},
    saved(VM_FIELD(state_point), K1, 0),
    saved(VM_FIELD(tot_exp), K1, 0),
    saved(VM_FIELD(tot_mon), K1, 0),
    saved(VM_FIELD(tot_gold), K1, 0),
    saved(VM_FIELD(tot_zek), K1, 0),
    saved(VM_FIELD(tot_kb_atk), K1, 0),
    saved(VM_FIELD(tot_kb_spl), K1, 0),
    saved(VM_FIELD(tot_quessa_atk), K1, 0),
    saved(VM_FIELD(tot_pelloc_spl), K1, 0),
    saved(VM_FIELD(tot_tow_atk), K1, 0),

    // "kobbin.ini", in key order.
    saved(VM_FIELD(backup), K, 0),
    saved(VM_FIELD(bgm), K, 1),
    saved(VM_FIELD(kb_atk_crep), K, 0),
    saved(VM_FIELD(cre_lv), K, 0),
    saved(VM_FIELD(cre_lv_max), K, 14, 15),
    saved_copy(VM_FIELD(kb_atk_tt), K, &GameState::kb_atk, 3),
    saved_copy(VM_FIELD(kb_atkspd_tt), K, &GameState::kb_atkspd, 26),
    saved_copy(VM_FIELD(kb_delaysk_tt), K, &GameState::kb_delaysk, 150),
    saved_copy(VM_FIELD(kb_mushroom_tt), K, &GameState::kb_mushroom, 14),
    saved_copy(VM_FIELD(kb_manain_tt), K, &GameState::kb_manain, 0.01),
    saved(VM_FIELD(kb_hpmax), K, 100),
    saved(VM_FIELD(kb_mana_tt), K, 100),
    saved(VM_FIELD(kb_mushquantitymax), K, 5),
    saved(VM_FIELD(kb_live_step_max), K, 150),
    saved(VM_FIELD(mon_sp_time), K, 90),
    saved(VM_FIELD(patk), K, 0),
    saved(VM_FIELD(pasp), K, 0),
    saved(VM_FIELD(pcoo), K, 0),
    saved(VM_FIELD(pspl), K, 0),
    saved(VM_FIELD(pmam), K, 0),
    saved(VM_FIELD(pmai), K, 0),
    saved(VM_FIELD(patkmax), K, 20),
    saved(VM_FIELD(paspmax), K, 20),
    saved(VM_FIELD(psplmax), K, 20),
    saved(VM_FIELD(pcoomax), K, 20),
    saved(VM_FIELD(pmammax), K, 20),
    saved(VM_FIELD(pmaimax), K, 20),
    saved(VM_FIELD(item_atka), K, 0),
    saved(VM_FIELD(item_atkb), K, 0),
    saved(VM_FIELD(item_atkc), K, 0),
    saved(VM_FIELD(item_atkd), K, 0),
    saved(VM_FIELD(item_atke), K, 0),
    saved(VM_FIELD(item_atkmaxa), K, 50),
    saved(VM_FIELD(item_atkmaxb), K, 50),
    saved(VM_FIELD(item_atkmaxc), K, 50),
    saved(VM_FIELD(item_atkmaxd), K, 50),
    saved(VM_FIELD(item_atkmaxe), K, 50),
    saved(VM_FIELD(item_spla), K, 0),
    saved(VM_FIELD(item_splb), K, 0),
    saved(VM_FIELD(item_splc), K, 0),
    saved(VM_FIELD(item_spld), K, 0),
    saved(VM_FIELD(item_sple), K, 0),
    saved(VM_FIELD(item_splmaxa), K, 50),
    saved(VM_FIELD(item_splmaxb), K, 50),
    saved(VM_FIELD(item_splmaxc), K, 50),
    saved(VM_FIELD(item_splmaxd), K, 50),
    saved(VM_FIELD(item_splmaxe), K, 50),
    saved(VM_FIELD(item_hela), K, 0),
    saved(VM_FIELD(item_helb), K, 0),
    saved(VM_FIELD(item_helc), K, 0),
    saved(VM_FIELD(item_held), K, 0),
    saved(VM_FIELD(item_hele), K, 0),
    saved(VM_FIELD(item_helmaxa), K, 50),
    saved(VM_FIELD(item_helmaxb), K, 50),
    saved(VM_FIELD(item_helmaxc), K, 50),
    saved(VM_FIELD(item_helmaxd), K, 50),
    saved(VM_FIELD(item_helmaxe), K, 50),
    saved(VM_FIELD(quessa_atk), K, 5),
    saved(VM_FIELD(quessa_apd), K, 60),
    saved(VM_FIELD(quessa_skin), K, 10000),
    saved(VM_FIELD(quessa_lv), K, 0),
    saved(VM_FIELD(quessa_lv_max), K, 30),
    saved(VM_FIELD(pelloc_atk), K, 30, 10),
    saved(VM_FIELD(pelloc_apd), K, 150),
    saved(VM_FIELD(pelloc_skin), K, 10000),
    saved(VM_FIELD(pelloc_lv), K, 0),
    saved(VM_FIELD(pelloc_lv_max), K, 30),
    saved(VM_FIELD(pelloc_ground), K, 0),
    saved(VM_FIELD(tower_atk), K, 200),
    saved(VM_FIELD(tower_apd), K, 120),
    saved(VM_FIELD(tower), K, 0),
    saved(VM_FIELD(tower_lv), K, 0),
    saved(VM_FIELD(tower_lv_max), K, 30),
    saved(VM_FIELD(kbn_skin), K, 0),
    saved(VM_FIELD(kbn_skin_buy1), K, 0),
    saved(VM_FIELD(kbn_skin_buy2), K, 0),
    saved(VM_FIELD(kbn_skin_buy3), K, 0),
    saved(VM_FIELD(kbn_skin_buy4), K, 0),
    saved(VM_FIELD(kbn_skin_buy5), K, 0),
    saved(VM_FIELD(kbn_skin_buy6), K, 0),
    saved(VM_FIELD(kbn_skin_buy7), K, 0),
    saved(VM_FIELD(kbn_skin_buy8), K, 0),
    saved(VM_FIELD(kbn_skin_buy9), K, 0),
    saved(VM_FIELD(kbn_skin_buy10), K, 0),
    saved(VM_FIELD(quessa_skin_buy0), K, 0),
    saved(VM_FIELD(quessa_skin_buy1), K, 0),
    saved(VM_FIELD(quessa_skin_buy2), K, 0),
    saved(VM_FIELD(quessa_skin_buy3), K, 0),
    saved(VM_FIELD(quessa_skin_buy4), K, 0),
    saved(VM_FIELD(quessa_skin_buy5), K, 0),
    saved(VM_FIELD(quessa_skin_buy6), K, 0),
    saved(VM_FIELD(quessa_skin_buy7), K, 0),
    saved(VM_FIELD(quessa_skin_buy8), K, 0),
    saved(VM_FIELD(pelloc_buy), K, 0),
    saved(VM_FIELD(pelloc_skin_buy0), K, 0),
    saved(VM_FIELD(pelloc_skin_buy1), K, 0),
    saved(VM_FIELD(pelloc_skin_buy2), K, 0),
    saved(VM_FIELD(pelloc_skin_buy3), K, 0),
    saved(VM_FIELD(pelloc_skin_buy4), K, 0),
    saved(VM_FIELD(pelloc_skin_buy5), K, 0),
    saved(VM_FIELD(item_pos0), K, 0),
    saved(VM_FIELD(item_pos1), K, 0),
    saved(VM_FIELD(item_pos2), K, 0),
    saved(VM_FIELD(item_pos3), K, 0),
    saved(VM_FIELD(item_pos0_time), K, 0),
    saved(VM_FIELD(item_pos1_time), K, 0),
    saved(VM_FIELD(item_pos2_time), K, 0),
    saved(VM_FIELD(item_pos3_time), K, 0),
    saved(VM_FIELD(item_zek_time), K, 0),
    saved(VM_FIELD(item_exp_time), K, 0),
    saved(VM_FIELD(item_gold_time), K, 0),
    saved(VM_FIELD(heal), K, 3),
    saved(VM_FIELD(revive), K, 3),
    saved(VM_FIELD(barrier), K, 3),
    saved(VM_FIELD(dragon_count), K, 0),
    saved(VM_FIELD(dragon_level), K, 1),
    saved(VM_FIELD(dragon_kill), K, 0),
    saved(VM_FIELD(dragon_kind), K, 0),
    saved(VM_FIELD(dragon_red), K, 0),
    saved(VM_FIELD(dragon_cloud), K, 0),
    saved(VM_FIELD(dragon_ocean), K, 0),
    saved(VM_FIELD(dragon_moun), K, 0),
    saved(VM_FIELD(dragon_elder), K, 0),
    saved(VM_FIELD(dragon_red_time), K, 0),
    saved(VM_FIELD(dragon_cloud_time), K, 0),
    saved(VM_FIELD(dragon_ocean_time), K, 0),
    saved(VM_FIELD(dragon_moun_time), K, 0),
    saved(VM_FIELD(dragon_elder_time), K, 0),

    // "kobbin2.ini": the stage keys come first (the writers add them), then this.
    saved(VM_FIELD(devil), K2, 0),

    // "kobbin_etc.ini". The restore flag is read by the boot alone, from the main file.
    {VM_FIELD(backup_load), KE, 0, 0, Derived::None, nullptr, true, false},
    saved(VM_FIELD(google), KE, 0),
    saved(VM_FIELD(facebook), KE, 0),

    // "kobbin_mate.ini", in key order.
    saved(VM_FIELD(beam), KM, 1, 3),
    saved(VM_FIELD(storm), KM, 1, 3),
    saved(VM_FIELD(move), KM, 1, 3),
    saved(VM_FIELD(quorl), KM, 1, 3),
    saved(VM_FIELD(makezek1), KM, 10),
    saved(VM_FIELD(makezek2), KM, 10),
    saved(VM_FIELD(makezek3), KM, 10),
    saved(VM_FIELD(makezek4), KM, 10),
    saved(VM_FIELD(beam1), KM, 10),
    saved(VM_FIELD(beam2), KM, 10),
    saved(VM_FIELD(beam3), KM, 10),
    saved(VM_FIELD(beam4), KM, 10),
    saved(VM_FIELD(storm1), KM, 10),
    saved(VM_FIELD(storm2), KM, 10),
    saved(VM_FIELD(storm3), KM, 10),
    saved(VM_FIELD(storm4), KM, 10),
    saved(VM_FIELD(move1), KM, 10),
    saved(VM_FIELD(move2), KM, 10),
    saved(VM_FIELD(move3), KM, 10),
    saved(VM_FIELD(move4), KM, 10),
    saved(VM_FIELD(quorl1), KM, 10),
    saved(VM_FIELD(quorl2), KM, 10),
    saved(VM_FIELD(quorl3), KM, 10),
    saved(VM_FIELD(quorl4), KM, 10),

    // Not saved: set at every boot.
    unsaved(VM_FIELD(kb_exp_over), 0),
    unsaved_copy(VM_FIELD(kb_hp), &GameState::kb_hpmax, Derived::CopyOnLoad),
    unsaved_copy(VM_FIELD(kb_mana), &GameState::kb_mana_tt, Derived::CopyOnLoad),
    unsaved(VM_FIELD(kb_mushquantity), 0),
    unsaved(VM_FIELD(kb_mushmana), 10),
    unsaved_copy(VM_FIELD(kb_live_step), &GameState::kb_live_step_max),
    unsaved(VM_FIELD(kb_atk), 300),
    unsaved(VM_FIELD(kb_atkspd), 26),
    unsaved(VM_FIELD(kb_delaysk), 150),
    unsaved(VM_FIELD(kb_mushroom), 15),
    unsaved(VM_FIELD(kb_manain), 0.01),
    unsaved(VM_FIELD(kb_atk_crepmax), 100),
    unsaved(VM_FIELD(pointatk), 0),
    unsaved(VM_FIELD(pointatspd), 0),
    unsaved(VM_FIELD(pointap), 0),
    unsaved(VM_FIELD(pointcool), 0),
    unsaved(VM_FIELD(pointmana), 0),
    unsaved(VM_FIELD(pointmanain), 0),
    unsaved(VM_FIELD(all_max), 999),
    unsaved(VM_FIELD(atk_quessa), 0),
    unsaved(VM_FIELD(atk_tower), 0),
    unsaved(VM_FIELD(item_pos0_time_max), 5400),
    unsaved(VM_FIELD(item_pos1_time_max), 5400),
    unsaved(VM_FIELD(item_pos2_time_max), 5400),
    unsaved(VM_FIELD(item_pos3_time_max), 5400),
    unsaved(VM_FIELD(zek_per), 50),
    unsaved(VM_FIELD(zek_per_item), 0),
    unsaved(VM_FIELD(exp_item), 0),
    unsaved(VM_FIELD(gold_item), 0),
    unsaved(VM_FIELD(item_zek_time_max), 9000),
    unsaved(VM_FIELD(item_exp_time_max), 9000),
    unsaved(VM_FIELD(item_gold_time_max), 9000),
    unsaved(VM_FIELD(quorl_time), 60),
    unsaved(VM_FIELD(slow), 0),
    unsaved(VM_FIELD(dragon_stage), 0),
    unsaved(VM_FIELD(dragon_red_time_max), 9000),
    unsaved(VM_FIELD(dragon_cloud_time_max), 9000),
    unsaved(VM_FIELD(dragon_ocean_time_max), 9000),
    unsaved(VM_FIELD(dragon_moun_time_max), 9000),
    unsaved(VM_FIELD(dragon_elder_time_max), 9000),
    unsaved(VM_FIELD(stage_name), 0),
    unsaved(VM_FIELD(monlv), 0),
    unsaved(VM_FIELD(nexus_max), 0),
    unsaved_copy(VM_FIELD(nexus), &GameState::nexus_max),
    unsaved(VM_FIELD(clear), 0),
    unsaved(VM_FIELD(gold_draw), 0),
    unsaved(VM_FIELD(zek_draw), 0),
    unsaved(VM_FIELD(mongold), 0),
    unsaved(VM_FIELD(zek_add), 0),
    unsaved(VM_FIELD(step), 0),
    unsaved(VM_FIELD(atk_kbn), 0),
    unsaved(VM_FIELD(auto_btn), 0),
    unsaved(VM_FIELD(trans), 0),
    unsaved(VM_FIELD(sound), 1),
    unsaved(VM_FIELD(message), 0),
    // Which rewarded advert was asked for survives a boot: only the shop sets it.
    {VM_FIELD(ad_reward), SaveFile::None, 0, 0, Derived::None, nullptr, false, true},
};

#undef VM_FIELD

}  // namespace

// The span views the constant table, which lives as long as the program, so callers may keep it or
// pointers to its rows.
std::span<const FieldDef> game_state_fields() { return kFields; }

// The match is exact, including case, and runs through the table from the top. Array entries such
// as "stg[5]" have no row, so they give nullptr like any unknown name, and the caller has to test
// for it.
const FieldDef* find_field(std::string_view name) {
  for (const FieldDef& f : kFields)
    if (f.name == name) return &f;
  return nullptr;
}

// Grows with the square of the levels above 1: level 1 needs 100, level 2 needs 150, level 10
// needs 50 x 81 + 100 = 4150. Nothing is clamped, and because of the square a level of 0 gives
// 150, the same as level 2.
double exp_for_level(double lv) { return 50 * (lv - 1) * (lv - 1) + 100; }

// Works in memory only and overwrites whatever progress the record holds, so it has to run before
// the save files are read, as boot_load does. It makes two passes over the table, plain values
// first and derived ones second.
void global1(GameState& gs) {
  // Derived rows are left for the second pass, as their `initial` is only a placeholder. In
  // `gs.*f.member` the dot binds first, so the row's member pointer is fetched and then applied to
  // the record.
  for (const FieldDef& f : kFields)
    if (f.set_at_boot && f.derived == Derived::None) gs.*f.member = f.initial;
  // The stage array has no row in the table and must be cleared by hand; without this line, a
  // second boot in the same run would start with the stages of the first.
  gs.stg.fill(0);
  // Derived fields after every plain one, so each source already holds its boot value.
  for (const FieldDef& f : kFields) {
    // The set_at_boot test is repeated so that a derived row could opt out of the boot as a plain
    // one can.
    if (!f.set_at_boot || f.derived == Derived::None) continue;
    // Copy and CopyOnLoad are treated alike here: anything but ExpCurve is read through `source`,
    // so such a row must name one, as a null member pointer must not be applied. After a boot
    // kb_hp is 100 from kb_hpmax, and kb_expmax is 100 from the curve at kb_lv 1.
    gs.*f.member = f.derived == Derived::ExpCurve ? exp_for_level(gs.kb_lv) : gs.*f.source;
  }
}

// Reads the record without changing it and follows the table's order, so two dumps can be compared
// line by line.
std::string dump(const GameState& gs) {
  std::string out;
  // Appends to `out` by reference, so the stage entries and the table fields share one format,
  // each line closed by a newline.
  auto line = [&out](std::string_view name, double value) {
    out.append(name).append(" = ").append(format_number(value)).append("\n");
  };
  for (const FieldDef& f : kFields) {
    // The stage array is printed just before devil, the place its keys have in the stage file. The
    // test hangs on devil's row: without that row the stage lines would vanish from the dump.
    // Counting starts at 1 and includes kStageCount, giving stg[1] to stg[351] and leaving out the
    // unused entry 0.
    if (f.member == &GameState::devil)
      for (int n = 1; n <= kStageCount; ++n) line("stg[" + std::to_string(n) + "]", gs.stg[static_cast<std::size_t>(n)]);
    line(f.name, gs.*f.member);
  }
  return out;
}

}  // namespace vm
