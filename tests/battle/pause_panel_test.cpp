// The pause panel: opening freezes the battle and writes three files; its close, retry,
// select page and next-stage buttons; the sound and music switches; backup and restore
// through the question dialog (refusals included); the quit dialog over it.
#include "battle/stop_box.h"

#include <filesystem>

#include "platform/ini_store.h"
#include "platform/sdl_canvas.h"

#include "battle/bullet_sys.h"
#include "battle/clear.h"
#include "battle/clear_buttons.h"
#include "battle/dialog_pictures.h"
#include "battle/kb_bullet1.h"
#include "battle/display_pictures.h"
#include "battle/pause_controls.h"
#include "battle/pause_pictures.h"
#include "battle/ques_save.h"
#include "battle/result_pictures.h"
#include "battle/skicon_r.h"
#include "battle/stop_btn.h"
#include "frontend/backspace.h"
#include "frontend/quit_dialog.h"
#include "shop/point_menu.h"
#include "tests/battle/battle_ui_fixture.h"

namespace vm {
namespace {

// The tests act on the panel through canvas coordinates, as a finger would. The helpers below
// repeat the places that the layout and dialog tests check, so a button that moves has to be moved
// in both.
class PausePanel : public test::BattleUiFixture {
 protected:
  StopBtn& stop_btn() { return *first_of<StopBtn>(); }
  bool panel_open() { return world.exists<StopBox>(); }
  // Puts the state and the sound of a slowing field in place without making a field object. Once
  // the sound switch has stopped the loop, the slow flag is the only thing set here that still
  // says the field is up.
  void field_running() {
    gs().slow = 1;
    audio().play(snd::kFieldLoop, true);
  }
  void close_panel() { tap(518, 353); }
  // The backup and restore buttons share one class and differ only in their face, so they are told
  // apart by it. Returns null when no such button is in reach, for instance while the panel is
  // closed.
  Save* save_button(int face) {
    Save* found = nullptr;
    world.each<Save>([&](Save& s) {
      if (s.face == face) found = &s;
    });
    return found;
  }
  // The assertion leaves only this helper, not the test that called it, so a missing button is
  // followed by further failures in the caller. Tapping the button's own position serves both
  // faces.
  void open_backup_dialog_by(int face) {
    Save* s = save_button(face);
    ASSERT_NE(s, nullptr);
    tap(s->x, s->y);
  }
  // Both need the question dialog open; nothing here checks that a button stands under the tap.
  void yes() { tap(300, 690); }
  void no() { tap(420, 690); }
  // Gives -1 for a switch that is not there. The cast is unchecked, so pass only kinds whose class
  // derives from GuardedButton, as the sound and music switches do.
  int face_of_switch(const KindInfo& k) {
    const Entity* e = world.first(k);
    return e ? static_cast<const GuardedButton*>(e)->face : -1;
  }
};

TEST_F(PausePanel, OpeningFreezesTheBattleKeepsTheBackKeyAndWritesThreeFiles) {
  open_quiet();
  field_running();
  // Cleared after the battle has opened, so that the files found below can only come from the
  // pause.
  remove_saves();
  audio().clear_events();
  // Press and release are stepped apart because they do different things: the press makes the
  // sound, and only the release opens the panel.
  press(660, 60);
  step();
  EXPECT_EQ(audio().plays(snd::kEscape), 1);
  release(660, 60);
  step();
  ASSERT_TRUE(panel_open());
  EXPECT_EQ(stop_btn().pause, 1);
  EXPECT_TRUE(stop_btn().suspended()) << "the open panel cannot be opened again";
  // The display and the hero are out of reach while paused but not destroyed: the close test finds
  // the hero again at the same x.
  EXPECT_FALSE(world.exists<Ui>());
  EXPECT_FALSE(world.exists<Kobbin>());
  EXPECT_TRUE(world.exists<Backspace>());
  const StopBox* box = world.first<StopBox>();
  EXPECT_EQ(box->x, 360);
  EXPECT_EQ(box->y, 560);
  EXPECT_TRUE(file_on_disk(SaveFile::Main));
  EXPECT_TRUE(file_on_disk(SaveFile::Gold));
  EXPECT_TRUE(file_on_disk(SaveFile::Mate));
  // A pause with no win to record leaves the stage file unwritten. The countdown test further down
  // covers a pause with one.
  EXPECT_FALSE(file_on_disk(SaveFile::Stage));
  EXPECT_TRUE(audio().is_paused(snd::kFieldLoop));
}

TEST_F(PausePanel, ThePanelsControlsStandInTheirPlacesInTheirOrder) {
  // The order of the rows matters: they are matched one by one with the controls in the order in
  // which the panel made them.
  struct Place {
    const KindInfo* kind;
    double x, y;
  } places[] = {
      {&Exit2::info(), 518, 353},       {&PointMenu::info(), 360, 750},   {&ClearBtnMenu::info(), 250, 655},
      {&ClearBtnRe::info(), 360, 655},  {&ClearBtnNext::info(), 470, 655}, {&Sound::info(), 250, 540},
      {&Bgm::info(), 250, 430},         {&Save::info(), 360, 430},         {&Save::info(), 470, 430},
      {&GameendBtn::info(), 420, 540},
  };
  // The second argument makes the battle a hunt. The campaign pass expects all ten rows, the hunt
  // pass nine.
  for (double hunt : {0.0, 1.0}) {
    SCOPED_TRACE(hunt);
    open_quiet(3, hunt);
    open_pause();
    std::vector<Entity*> made;
    // Whatever has a higher serial than the panel was made after it, so this gathers the panel's
    // controls without naming their kinds. A control missing from the table is gathered too.
    for (Entity* e : world.members(Entity::info()))
      if (e->serial() > world.first<StopBox>()->serial()) made.push_back(e);
    std::size_t i = 0;
    for (const Place& p : places) {
      // Skipping the row without advancing i keeps the two lists in step: in a hunt the sound
      // switch, row 5 of the table, is compared with made[4].
      if (hunt == 1 && p.kind == &ClearBtnNext::info()) continue;  // campaign stages only
      ASSERT_LT(i, made.size());
      EXPECT_EQ(&made[i]->kind(), p.kind) << i;
      EXPECT_EQ(made[i]->x, p.x) << p.kind->name;
      EXPECT_EQ(made[i]->y, p.y) << p.kind->name;
      ++i;
    }
    // Catches a control that the panel made beyond those in the table.
    EXPECT_EQ(i, made.size());
    // The table holds two rows of the same kind, so it cannot tell which face stands where; these
    // two lines settle that.
    EXPECT_EQ(save_button(Save::kBackup)->x, 360);
    EXPECT_EQ(save_button(Save::kRestore)->x, 470);
  }
}

TEST_F(PausePanel, TheCloseButtonReturnsToTheBattleAsItStood) {
  open_quiet();
  field_running();
  step(5);
  // Remembered to show that the hero is neither moved nor made anew while the panel is open.
  const double x = world.first<Kobbin>()->x;
  open_pause();
  // With the banner taken down here, finding it shown after the close proves that the close itself
  // put it back.
  services.adverts().remove_banner();  // as the shop over the panel does
  audio().clear_events();
  // The close button sounds on the press and acts on the release, so the panel is still open
  // between the two steps.
  press(518, 353);
  step();
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  release(518, 353);
  step();
  EXPECT_FALSE(panel_open());
  for (const KindInfo* k : {&Exit2::info(), &PointMenu::info(), &ClearBtnMenu::info(), &ClearBtnRe::info(),
                            &ClearBtnNext::info(), &Sound::info(), &Bgm::info(), &Save::info(), &GameendBtn::info()})
    EXPECT_TRUE(world.members(*k).empty()) << k->name;
  EXPECT_TRUE(world.exists<Ui>());
  EXPECT_EQ(world.first<Kobbin>()->x, x);
  EXPECT_EQ(stop_btn().pause, 0);
  EXPECT_FALSE(stop_btn().suspended());
  EXPECT_TRUE(services.adverts().banner_shown()) << "the close brings the banner back";
  EXPECT_FALSE(audio().is_paused(snd::kFieldLoop));
  // The pause flag must be back at 0 for this. Left at 1, it would send the release down the pause
  // button's closing branch, as the spare control's test shows, and no panel would open.
  open_pause();
  EXPECT_TRUE(panel_open()) << "one release opens it again";
}

TEST_F(PausePanel, RetryRestartsTheStageAndTheMenuLeavesForTheSelectPage) {
  open_stage(3);
  step(20);
  // A value away from full health, so that the reset by the retry can be seen.
  gs().kb_hp = 40;
  // Kept only to compare addresses after the retry. It must not be dereferenced then, because the
  // restart replaces the controller.
  const Entity* controller_before = controller();
  open_pause();
  tap(360, 655);
  EXPECT_EQ(gs().stage_name, 3);
  EXPECT_NE(controller(), controller_before);
  // Twenty frames had been played before the pause, so a count of 0 or 1 can only belong to a new
  // play.
  EXPECT_LE(frame_of_play(), 1) << "a fresh play of the same stage";
  EXPECT_EQ(gs().kb_hp, gs().kb_hpmax) << "the battle reset";
  EXPECT_FALSE(panel_open());
  step(5);
  open_pause();
  audio().clear_events();
  press(250, 655);
  step();
  EXPECT_EQ(audio().plays(snd::kCancel), 1);
  release(250, 655);
  step();
  EXPECT_EQ(world.screen(), stage_select_screen_name(1));
  EXPECT_EQ(gs().stage_name, 0);
  EXPECT_FALSE(services.adverts().banner_shown());
}

TEST_F(PausePanel, InAHuntTheRetryFightsTheSameDragonAgainAndTheMenuLeavesForTheHuntsSelectScreen) {
  gs().dragon_count = 3;
  // The music has to be on for the last check of this test, that leaving the hunt stops it.
  gs().bgm = 1;
  open_hunt();
  step(20);
  const double kind = gs().dragon_kind;
  const Entity* controller_before = hunt();
  ASSERT_NE(dragon(), nullptr);
  // Copied into a string of its own, so that the comparison after the retry does not lean on the
  // old dragon object.
  const std::string dragon_before(dragon()->kind().name);
  gs().kb_hp = 40;
  open_pause();
  EXPECT_TRUE(world.members(ClearBtnNext::info()).empty()) << "no next stage in a hunt";
  tap(360, 655);
  step();
  EXPECT_EQ(world.screen(), kDragonScreen);
  EXPECT_NE(hunt(), controller_before) << "the hunt restarted";
  EXPECT_FALSE(panel_open());
  EXPECT_EQ(gs().kb_hp, gs().kb_hpmax) << "the battle reset";
  EXPECT_EQ(gs().dragon_kind, kind);
  ASSERT_NE(dragon(), nullptr);
  EXPECT_EQ(dragon()->kind().name, dragon_before) << "against the same dragon";
  step(5);
  // Without the music playing here, its silence after the menu button would prove nothing.
  ASSERT_TRUE(audio().is_playing(snd::kBattleMusic));
  open_pause();
  tap(250, 655);
  EXPECT_EQ(world.screen(), kSelectDragonScreen);
  EXPECT_EQ(gs().stage_name, 0);
  EXPECT_FALSE(audio().is_playing(snd::kBattleMusic));
}

TEST_F(PausePanel, TheNextStageButtonNeedsTheStageCleared) {
  open_stage(3);
  step(5);
  open_pause();
  audio().clear_events();
  tap(470, 655);
  EXPECT_EQ(gs().message, 14);
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  EXPECT_TRUE(panel_open()) << "a refusal changes nothing else";
  EXPECT_EQ(gs().stage_name, 3);
  // The record changes while the panel stays open and the same button then works, so the button
  // must read the record when it is used and not when the panel is made.
  gs().stg[3] = 15;
  tap(470, 655);
  EXPECT_EQ(gs().stage_name, 4);
  EXPECT_EQ(world.screen(), stage_screen_name(1));
  EXPECT_FALSE(panel_open());
}

TEST_F(PausePanel, EveryReleaseOverAResultButtonWritesTheCurrencyFileAndOverTheQuitButtonTheMainFile) {
  open_quiet();
  open_pause();
  // Opening the panel writes the main, currency and mate files itself, so they are removed after
  // it and before the releases under test.
  remove_saves();
  release(360, 655);  // no press before it: nothing acts
  step();
  EXPECT_TRUE(file_on_disk(SaveFile::Gold));
  EXPECT_TRUE(panel_open());
  EXPECT_FALSE(file_on_disk(SaveFile::Main));
  // Again without a press: the main file is written, yet the quit dialog does not open. Saving
  // happens on any release over the button, acting only on an armed one.
  release(420, 540);
  step();
  EXPECT_TRUE(file_on_disk(SaveFile::Main));
  EXPECT_FALSE(world.exists<Gameend>());
}

TEST_F(PausePanel, TheSoundSwitchShowsWhatItDoesAndDoesItAtOnce) {
  open_quiet();
  open_pause();
  EXPECT_EQ(face_of_switch(Sound::info()), Sound::kOn);
  audio().clear_events();
  tap(250, 540);
  EXPECT_EQ(gs().sound, 0);
  EXPECT_EQ(face_of_switch(Sound::info()), Sound::kOff);
  EXPECT_EQ(audio().plays(snd::kRefusal), 1) << "the switch's click, the last effect heard";
  EXPECT_FALSE(effects_heard()) << "silent at once, no 15 frames later";
  EXPECT_DOUBLE_EQ(audio().master_volume(), 1) << "music is the music switch's business";
  // The first tap's click is dropped from the record, so the counts below belong to the second tap
  // alone.
  audio().clear_events();
  tap(250, 540);
  EXPECT_EQ(gs().sound, 1);
  EXPECT_EQ(face_of_switch(Sound::info()), Sound::kOn);
  // Any one of the lines may be chosen, so the plays of all of them are added up. A total of 1
  // means that exactly one was spoken, whichever it was.
  int voices = 0;
  for (std::string_view line : snd::hero_voice(0, snd::HeroVoice::Victory)) voices += audio().plays(line);
  EXPECT_EQ(voices, 1) << "one of the classic victory lines";
  EXPECT_TRUE(effects_heard());
}

TEST_F(PausePanel, TheMusicSwitchStopsTheMusicOrStartsItLooping) {
  // Set before the battle opens, so that the music is running and the switch first shows its on
  // face.
  gs().bgm = 1;
  open_quiet();
  open_pause();
  EXPECT_EQ(face_of_switch(Bgm::info()), Bgm::kOn);
  tap(250, 430);
  EXPECT_EQ(gs().bgm, 0);
  EXPECT_EQ(face_of_switch(Bgm::info()), Bgm::kOff);
  EXPECT_FALSE(audio().is_playing(snd::kBattleMusic));
  EXPECT_EQ(saved(SaveFile::Main, "global.bgm"), 0) << "every release over it writes the main file";
  audio().clear_events();
  tap(250, 430);
  EXPECT_EQ(gs().bgm, 1);
  EXPECT_EQ(face_of_switch(Bgm::info()), Bgm::kOn);
  // The record holds every sound asked for since it was cleared, so a single event also means that
  // no click went with the music.
  ASSERT_EQ(audio().events().size(), 1u);
  EXPECT_EQ(audio().events()[0].what, "loop") << "the music loops, as at the start of a battle";
  EXPECT_EQ(audio().events()[0].name, snd::kBattleMusic);
  EXPECT_EQ(saved(SaveFile::Main, "global.bgm"), 1);
}

TEST_F(PausePanel, TheBackupButtonOpensTheQuestionDialogOverEverything) {
  open_quiet();
  open_pause();
  audio().clear_events();
  open_backup_dialog_by(Save::kBackup);
  const QuesSave* box = world.first<QuesSave>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x, 360);
  EXPECT_EQ(box->y, 640);
  const YesSave* yes_button = world.first<YesSave>();
  ASSERT_NE(yes_button, nullptr);
  EXPECT_EQ(yes_button->x, 300);
  EXPECT_EQ(yes_button->y, 690);
  EXPECT_EQ(yes_button->code, YesSave::kBackup);
  EXPECT_EQ(world.first<NoSave>()->x, 420);
  EXPECT_EQ(audio().plays(snd::kSelect), 1);
  EXPECT_FALSE(world.exists<StopBox>());
  EXPECT_FALSE(world.exists<Backspace>()) << "the back key does nothing while it is open";
  // The question can be looked up only in a recorded frame, so one is drawn first.
  draw_frame();
  EXPECT_NE(rec.find_text("Data Back Up.##Do you want to save the data?"), nullptr);
}

TEST_F(PausePanel, BackupWritesAllEightFilesWithTheFlagAndClosesThePanel) {
  open_quiet();
  step(5);
  gs().gold = 4321;
  open_pause();
  // Must follow the opening of the panel, which writes three of the ordinary files itself.
  // Otherwise they would be found below even if the backup had not written them.
  remove_saves();
  services.adverts().remove_banner();
  open_backup_dialog_by(Save::kBackup);
  yes();
  // Four kinds of file, each as the ordinary one and as its backup twin, make the eight.
  for (SaveFile f : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Mate})
    for (bool bu : {false, true}) EXPECT_TRUE(file_on_disk(f, bu)) << static_cast<int>(f) << bu;
  EXPECT_EQ(gs().backup, 1);
  // The flag is checked on disk as well as in memory: it has to be set before the main file is
  // written, or the saved record would deny that a backup exists.
  EXPECT_EQ(saved(SaveFile::Main, "global.backup"), 1);
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), 4321);
  EXPECT_FALSE(world.exists<QuesSave>() || world.exists<YesSave>() || world.exists<NoSave>());
  EXPECT_FALSE(panel_open());
  EXPECT_TRUE(world.exists<Ui>()) << "back to the battle";
  EXPECT_EQ(stop_btn().pause, 0);
  EXPECT_FALSE(services.adverts().banner_shown()) << "only the close button brings the banner back";
  open_pause();
  EXPECT_TRUE(panel_open());
}

TEST_F(PausePanel, RestoreAfterABackupOpensThePrologueWhoseBootLoadsTheBackup) {
  open_quiet();
  // Two amounts tell the files apart. 2222 goes into the backup, then 9999 into the ordinary file
  // when the panel opens again. After the restore 2222 shows that the backup was read; 9999 would
  // mean the ordinary file was.
  gs().gold = 2222;
  open_pause();
  open_backup_dialog_by(Save::kBackup);
  yes();
  gs().gold = 9999;  // play goes on after the backup
  open_pause();
  ASSERT_EQ(saved(SaveFile::Gold, "global.gold"), 9999);
  open_backup_dialog_by(Save::kRestore);
  draw_frame();
  EXPECT_NE(rec.find_text("Data Load.##Load saved data."), nullptr);
  press(300, 690);
  step();
  release(300, 690);
  world.step();  // the restore writes the flag and the prologue opens once the release is over
  EXPECT_EQ(world.screen(), kPrologueScreen);
  EXPECT_EQ(gs().gold, 2222) << "its boot loaded the backup";
  // ...and cleared the flag again in both etc files.
  SaveFiles files(dir.path());
  EXPECT_EQ(saved(SaveFile::Etc, "global.backup_load"), 0);
  IniFile twin;
  ASSERT_TRUE(twin.open(files.path(SaveFile::Etc, true)));
  // The default of -1 makes a missing key fail here instead of passing for a cleared flag.
  EXPECT_EQ(twin.read(SaveFiles::section(SaveFile::Etc), "global.backup_load", -1), 0);
}

TEST_F(PausePanel, RestoreIsRefusedWithoutAWholeBackup) {
  struct Case {
    const char* name;
    double backup;
    bool files;  // a backup written before, then its main backup file removed when false
  } cases[] = {{"never backed up", 0, false}, {"flag set, files gone", 1, false}};
  // The second case shows that the flag alone is not enough: with its files gone, a backup is
  // refused just like one never made.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remove_saves();
    gs().backup = c.backup;
    open_quiet();
    open_pause();
    open_backup_dialog_by(Save::kRestore);
    draw_frame();
    EXPECT_NE(rec.find_text("Data Load.##No backed up data.#Please press Save button to save"), nullptr);
    yes();
    // A restore that went through would have opened the prologue, so staying on this screen is the
    // refusal.
    EXPECT_EQ(world.screen(), test::kQuietBattle);
    EXPECT_FALSE(file_on_disk(SaveFile::Etc)) << "no restore flag written";
    EXPECT_EQ(gs().backup_load, 0);
    EXPECT_FALSE(panel_open()) << "Yes closes the dialog and the panel all the same";
    EXPECT_TRUE(world.exists<Ui>());
  }
}

TEST_F(PausePanel, EachQuestionOfTheBackupDialogFitsInsideItsBoxAboveTheButtons) {
  // Measured with the game's fonts on the headless canvas.
  std::unique_ptr<SdlCanvas> canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  const PictureDef& box = PictureBook::game().get(kDialogBoxLowerPicture);
  const PictureDef& buttons = PictureBook::game().get(kDialogButtonsPicture);
  constexpr double kRim = 16;  // the box's rim and its inner border
  struct Case {
    int code;
    double backup;
  } cases[] = {{YesSave::kBackup, 0}, {YesSave::kRestore, 0}, {YesSave::kRestore, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.backup));
    remove_saves();
    open_quiet();
    // The restore question depends on the backup files as well as on the flag, so this case makes
    // a real backup through the dialog instead of setting the flag.
    if (c.backup == 1) {
      open_pause();
      open_backup_dialog_by(Save::kBackup);
      yes();
    }
    open_pause();
    open_backup_dialog_by(c.code == YesSave::kBackup ? Save::kBackup : Save::kRestore);
    draw_frame();
    const YesSave* yes_button = world.first<YesSave>();
    const QuesSave* backdrop = world.first<QuesSave>();
    ASSERT_NE(yes_button, nullptr);
    const test::FrameRecord::Text* q = rec.find_text(yes_button->question());
    ASSERT_NE(q, nullptr);
    // The sums below take the text's position as its centre and go half its size each way, which
    // holds only for this alignment. A text 400 wide at x 360 would reach from 160 to 560.
    ASSERT_EQ(q->style.halign, HAlign::Center);
    ASSERT_EQ(q->style.valign, VAlign::Middle);
    const Size size = canvas->draw().text_size(q->text, q->style);
    // The box is drawn with its origin on the backdrop's position, so subtracting the origin gives
    // its top left corner.
    const double left = backdrop->x - box.origin_x, top = backdrop->y - box.origin_y;
    EXPECT_GE(q->x - size.w / 2, left + kRim) << q->text;
    EXPECT_LE(q->x + size.w / 2, left + box.width - kRim) << q->text;
    EXPECT_GE(q->y - size.h / 2, top + kRim) << q->text;
    // The lower limit is the top edge of the buttons and not the rim of the box, since the buttons
    // stand inside it.
    EXPECT_LE(q->y + size.h / 2, yes_button->y - buttons.origin_y) << "clear of the buttons: " << q->text;
    tap(420, 690);  // No
  }
}

TEST_F(PausePanel, ALostStillPictureGivesWayToTheDarkRectangleUnderTheBoard) {
  // No canvas here, so every still picture is lost: the panel, the backup dialog and the
  // stage result each draw the full-screen rectangle in its place, then their own board.
  enum class Over { Panel, Dialog, Result };
  struct Case {
    Over over;
    const char* board;
  } cases[] = {
      {Over::Panel, kPauseBoardPicture},
      {Over::Dialog, kDialogBoxLowerPicture},
      {Over::Result, kResultBoardPicture},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    open_quiet();
    // The result is made directly, with the win flag set first, instead of playing a stage to its
    // end.
    if (c.over == Over::Result) {
      gs().clear = 1;
      world.create<Clear>(0, 0);
    } else {
      open_pause();
      if (c.over == Over::Dialog) open_backup_dialog_by(Save::kBackup);
    }
    draw_frame();
    auto board = rec.of(c.board);
    ASSERT_EQ(board.size(), 1u);
    // Found by its extent, the full 720 by 1280 screen. It stays null when nothing covers the
    // screen.
    const test::FrameRecord::RoundRect* cover = nullptr;
    for (const auto& r : rec.round_rects)
      if (r.r.x1 == 0 && r.r.y1 == 0 && r.r.x2 == 720 && r.r.y2 == 1280) cover = &r;
    ASSERT_NE(cover, nullptr) << "the whole screen is covered";
    EXPECT_EQ(cover->colour, (Color{20, 35, 38, 255}));
    EXPECT_FALSE(cover->outline_only);
    // A lower order means drawn earlier and so lying beneath; the other way round the rectangle
    // would hide the board.
    EXPECT_LT(cover->order, board[0].order) << "the board stands on it";
    EXPECT_TRUE(rec.of(kDisplayFramePicture).empty()) << "nothing of the frozen battle shows";
  }
}

TEST_F(PausePanel, NoClosesWithoutActingAndAPressOnYesReleasedOnNoDoesNothing) {
  open_quiet();
  open_pause();
  remove_saves();
  open_backup_dialog_by(Save::kBackup);
  // A press arms only the button under it. Yes shows itself pressed with frame 1, and a release
  // elsewhere must disarm it without acting.
  press(300, 690);
  step();
  EXPECT_EQ(world.first<YesSave>()->frame, 1);
  release(420, 690);
  step();
  ASSERT_TRUE(world.exists<YesSave>()) << "a release over No that No did not arm";
  EXPECT_EQ(world.first<YesSave>()->frame, 0);
  // The backup twin is the file to look for, as only a confirmed backup would have written it.
  EXPECT_FALSE(file_on_disk(SaveFile::Main, true));
  audio().clear_events();
  press(420, 690);
  step();
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  release(420, 690);
  step();
  EXPECT_FALSE(world.exists<QuesSave>());
  EXPECT_FALSE(file_on_disk(SaveFile::Main, true));
  EXPECT_EQ(gs().backup, 0);
  EXPECT_FALSE(panel_open());
  EXPECT_TRUE(world.exists<Ui>());
  EXPECT_EQ(stop_btn().pause, 0);
}

// Here No leads straight to the battle and the panel is gone for good. On the hunt, where the back
// key opens the dialog, the panel stays, as the last test shows.
TEST_F(PausePanel, TheQuitDialogOverThePanelClosesBackToTheBattle) {
  open_stage(3);
  step(5);
  open_pause();
  tap(420, 540);
  ASSERT_TRUE(world.exists<Gameend>());
  EXPECT_FALSE(panel_open());
  tap(kQuitNoX, kQuitButtonY);
  EXPECT_FALSE(world.exists<Gameend>());
  EXPECT_TRUE(world.members(StopBox::info()).empty()) << "not back to the panel";
  EXPECT_TRUE(world.exists<Ui>());
  EXPECT_EQ(stop_btn().pause, 0);
  open_pause();
  EXPECT_TRUE(panel_open());
}

TEST_F(PausePanel, TheSpareCloseControlNeedsNoArmingAndFlipsThePauseFlag) {
  open_quiet();
  Exit* spare = world.create<Exit>(100, 100);  // no screen places one
  press(100, 100);
  step();
  EXPECT_EQ(spare->frame_index(), 1);
  EXPECT_FALSE(world.exists<BulletSys>()) << "a press holds the attack and trap buttons";
  EXPECT_FALSE(world.exists<SkiconR>());
  EXPECT_TRUE(world.exists<Ui>());
  // A release elsewhere resets the picture but does not act: the control stays and the attack and
  // trap buttons remain held.
  release(600, 1000);
  step();
  EXPECT_EQ(spare->frame_index(), 0);
  EXPECT_FALSE(world.exists<BulletSys>());
  release(100, 100);  // a release over it acts without a press
  step();
  // The control is gone now, so the test asks the world for its kind and no longer uses the
  // pointer.
  EXPECT_TRUE(world.members(Exit::info()).empty());
  EXPECT_TRUE(world.exists<BulletSys>());
  EXPECT_TRUE(world.exists<SkiconR>());
  // The flag was 0, since no panel was ever opened, so the flip sets it to 1. The pause button's
  // tap then takes it back to 0 without showing a panel.
  EXPECT_EQ(stop_btn().pause, 1) << "it flips the pause button's flag";
  tap(660, 60);  // so the pause button's next release takes the closing branch
  EXPECT_EQ(stop_btn().pause, 0);
  EXPECT_FALSE(panel_open());
  EXPECT_TRUE(world.exists<Ui>());
}

// ---- the faults mended ----

TEST_F(PausePanel, PausedDuringAWinsCountdownTheStageFileKeepsTheClearThatTheRewardWasPaidFor) {
  // The first-clear reward is paid on the win's first outcome frame; the panel writes the
  // currency file, so the stage file must hold the clear too, or a game ended while paused
  // (or left through the panel's menu) boots with the reward and without the clear.
  open_stage(1);
  // Taken before the win, to measure the reward. The loop below plays on until the record of stage
  // 1 reaches 3 or the result opens; the check after it rejects the second ending.
  const double gold = gs().gold;
  while (gs().stg[1] < 3 && !result_open()) play_and_clear();
  ASSERT_FALSE(result_open());
  ASSERT_EQ(gs().clear, 1);
  open_pause();
  ASSERT_TRUE(panel_open());
  // The reward of 100 counted exactly once, in the file that the panel writes.
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), gold + 100);
  EXPECT_EQ(saved(SaveFile::Stage, stage_key(1)), gs().stg[1]);
  tap(250, 655);  // the menu: the run is abandoned mid-countdown
  EXPECT_EQ(world.screen(), stage_select_screen_name(1));
  EXPECT_GE(saved(SaveFile::Stage, stage_key(1)), 1) << "stage 1 stays cleared on disk";
}

TEST_F(PausePanel, SoundOffHoldsWhenThePanelClosesWithinFifteenFrames) {
  open_quiet();
  open_pause();
  tap(250, 540);  // sound off
  close_panel();  // two frames later
  // Sixty frames go well past the fifteen, so a late change of volume would have shown itself by
  // then.
  step(60);
  EXPECT_EQ(gs().sound, 0);
  EXPECT_FALSE(effects_heard());
  open_pause();
  EXPECT_EQ(face_of_switch(Sound::info()), Sound::kOff);
}

TEST_F(PausePanel, MusicOnLeavesTheEffectsSilentWhileTheSoundIsOff) {
  // Starts with the music off, so that the tune heard later can only come from the switch.
  gs().bgm = 0;
  open_quiet();
  open_pause();
  tap(250, 540);  // sound off
  tap(250, 430);  // music on
  EXPECT_TRUE(audio().is_playing(snd::kBattleMusic));
  EXPECT_EQ(face_of_switch(Sound::info()), Sound::kOff);
  EXPECT_FALSE(effects_heard()) << "the switch that shows off keeps the effects off";
  close_panel();
  step(600);
  EXPECT_TRUE(audio().is_playing(snd::kBattleMusic)) << "looping, long after one run of the tune";
}

TEST_F(PausePanel, AfterARestoreTheSoundSwitchShowsOnAndTheSoundIsOn) {
  open_quiet();
  open_pause();
  tap(250, 540);  // sound off
  ASSERT_FALSE(effects_heard());
  // The restore's boot: the record's initial values (sound on) and the saved ones.
  global1(gs());
  // Has to come after the initial values, so that what was saved wins over them. In the opposite
  // order they would wipe out what was loaded.
  load0(gs(), save_files(world));
  open_quiet();
  // Checked before the panel opens, so the sound is back by itself and not because the switch was
  // drawn or touched.
  EXPECT_TRUE(effects_heard());
  EXPECT_DOUBLE_EQ(audio().master_volume(), 1);
  open_pause();
  EXPECT_EQ(face_of_switch(Sound::info()), Sound::kOn);
}

TEST_F(PausePanel, SoundOffSilencesTheSlowingFieldUntilTheSoundIsBack) {
  open_quiet();
  field_running();
  open_pause();
  tap(250, 540);  // sound off
  close_panel();
  EXPECT_FALSE(audio().is_playing(snd::kFieldLoop)) << "no close brings the loop back while the sound is off";
  open_pause();
  // The switch only lifts the silence; the loop is looked for after the close, which is what
  // brings it back.
  tap(250, 540);  // sound on, the field still up
  close_panel();
  EXPECT_TRUE(audio().is_playing(snd::kFieldLoop));
  EXPECT_FALSE(audio().is_paused(snd::kFieldLoop));
}

TEST_F(PausePanel, EitherCloseOfTheBackupDialogBringsBackTheSlowingFieldsLoop) {
  for (bool by_yes : {false, true}) {
    SCOPED_TRACE(by_yes ? "Yes" : "No");
    open_quiet();
    // Ends the loop left running by the first pass, so that the second one starts from silence.
    audio().stop_all();
    field_running();
    open_pause();
    // Makes sure there is a paused loop to bring back; otherwise the checks after the dialog could
    // pass without any resuming.
    ASSERT_TRUE(audio().is_paused(snd::kFieldLoop));
    open_backup_dialog_by(Save::kBackup);
    if (by_yes) yes();
    else no();
    EXPECT_FALSE(panel_open());
    EXPECT_TRUE(audio().is_playing(snd::kFieldLoop));
    EXPECT_FALSE(audio().is_paused(snd::kFieldLoop));
  }
}

TEST_F(PausePanel, OnTheHuntTheQuitDialogClosesOverThePanelAndLeavesItOpenWithLiveControls) {
  open_hunt();
  step(60);  // past the hero's first permission to fire
  field_running();
  open_pause();
  ASSERT_TRUE(audio().is_paused(snd::kFieldLoop));
  // The back key still works over the open panel, and on the hunt it brings up the quit dialog.
  back();
  step();
  ASSERT_TRUE(world.exists<Gameend>());
  tap(kQuitNoX, kQuitButtonY);
  EXPECT_FALSE(world.exists<Gameend>());
  // The panel stays on screen, every control of it live, and the hunt runs again beneath it.
  ASSERT_TRUE(panel_open());
  for (const KindInfo* k : {&Exit2::info(), &PointMenu::info(), &ClearBtnMenu::info(), &ClearBtnRe::info(),
                            &Sound::info(), &Bgm::info(), &Save::info(), &GameendBtn::info()}) {
    // Asserted because front() on an empty list is undefined. The next-stage button is left out of
    // the list, as a hunt has none.
    ASSERT_FALSE(world.members(*k).empty()) << k->name;
    EXPECT_FALSE(world.members(*k).front()->suspended()) << k->name;
  }
  // The loop looks only at the first member of each kind, so the second save button is counted
  // here.
  EXPECT_EQ(world.members(Save::info()).size(), 2u);
  // The flag still says paused although the hunt runs again. The panel is open, and its close
  // button is what clears the flag.
  EXPECT_EQ(stop_btn().pause, 1);
  EXPECT_FALSE(hunt()->suspended());
  // Counting frames shows that the hunt really advances, one frame for each step, and is not
  // merely marked as awake.
  const int frame = hunt_frame();
  step(3);
  EXPECT_EQ(hunt_frame(), frame + 3);
  EXPECT_FALSE(audio().is_paused(snd::kFieldLoop)) << "No brings the slowing field's loop back on every screen";
  // A tap on a control of the panel reaches the control and not the field hidden beneath it.
  const double sound = gs().sound;
  // The switch may turn either way, so the test asks only that the value changed, which proves
  // that the tap reached it.
  tap(250, 540);
  EXPECT_NE(gs().sound, sound);
  EXPECT_EQ(world.count<KbBullet1>(), 0) << "no shot fired at the tap";
  // Its close button then returns to the hunt, and the pause button opens the panel again.
  close_panel();
  EXPECT_FALSE(panel_open());
  EXPECT_TRUE(world.members(Exit2::info()).empty());
  EXPECT_EQ(stop_btn().pause, 0);
  open_pause();
  EXPECT_TRUE(panel_open());
}

}  // namespace
}  // namespace vm
