/*
 * Runs the question whether to leave the game, from the freeze of the screen to its release.
 * Creating the backdrop suspends the rest of the world and then creates both buttons; the Yes
 * button also paints the bubble, monster, taunt and question. Either answer saves the progress
 * files: No then closes the dialog at once, while Yes goes on from a timer. Closing depends on its
 * order, since the backdrop holds the list that the battle needs and must be read before it is
 * destroyed.
 */
#include "frontend/quit_dialog.h"

#include "game/sounds.h"
#include "frontend/monster_looks.h"
#include "frontend/quit_lines.h"
#include "frontend/quit_pictures.h"
#include "frontend/quit_rules.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"
#include "state/monster_table.h"

namespace vm {

namespace {

constexpr Color kQuestionColour{255, 255, 0, 255};
constexpr double kBubbleX = 360, kBubbleY = 440;
// The bubble's body without its tail spans y 386 to 478, so the text sits a little above the
// bubble's own centre at 440.
constexpr double kLineY = 430;
constexpr double kMonsterFootY = 660;
constexpr double kQuestionY = 680;

bool on_ios(World& w) { return w.has_services() && w.services().device().os() == OsKind::Ios; }

void resume_slowing_field(World& w) {
  if (w.has_services()) w.services().audio().resume(snd::kFieldLoop);
}

}  // namespace

int chapter_of_stage(double stage_name) {
  // Stage 350 still belongs to chapter 35 (341 to 350) and 351 gives 36. Zero, negative numbers
  // and fractions between two chapters, such as 10.5, match no range and give 0.
  if (stage_name > 350) return 36;
  for (int c = 1; c <= 35; ++c)
    if (stage_name >= 10 * c - 9 && stage_name <= 10 * c) return c;
  return 0;
}

GoodbyePicture goodbye_picture(int chapter) {
  PictureBook& book = PictureBook::game();
  const PictureDef* idle =
      chapter >= 1 && chapter <= 35 ? book.find(monster1(chapter_monster(chapter)).idle) : nullptr;
  if (idle) return {idle, 0};
  return {&book.get(quit_pic::kMonsters), chapter};
}

void draw_goodbye(Draw& d, const GoodbyePicture& g) {
  if (!g.picture) return;
  // Centred on x 360, its middle half its height above y 660: it stands on that line.
  const PictureDef& p = *g.picture;
  // The terms add up to a top edge at 660 less the height. The 190 x 190 portrait with origin 95,
  // 95 is drawn at (360, 565) and covers y 470 to 660.
  d.sprite(p, g.frame, 360 + p.origin_x - p.width / 2.0, kMonsterFootY - p.height / 2.0 + p.origin_y - p.height / 2.0);
}

void close_quit_dialog(World& w) {
  QuitClose close;
  if (const Gameend* box = w.first<Gameend>()) close.suspended_before = box->suspended_before();
  // Resume first: a suspended entity cannot be reached for removal.
  w.resume_all();
  // A pause panel or a stage result stands only on a battle screen, the hunt's included;
  // what stands decides what the close puts back.
  close_over_battle(w, close);
  for (Entity* e : w.members(Gameend::info())) e->destroy();
  for (Entity* e : w.members(GameYes::info())) e->destroy();
  for (Entity* e : w.members(GameNo::info())) e->destroy();
}

// ---- Gameend ----

void Gameend::on_create() {
  picture = &PictureBook::game().get(quit_pic::kBox);
  DialogBackdrop::on_create();  // the still picture, before anything is suspended
  // This list must be taken before the suspension below, after which earlier suspended entities
  // could no longer be told from those the dialog stopped.
  for (Entity* e : world().members(Entity::info()))
    if (e->suspended()) m_suspended_before.push_back(e->handle());
  world().suspend_all_except({this});
  // The buttons are created after the suspension, so it cannot take them in.
  world().create<GameYes>(kQuitYesX, kQuitButtonY);
  world().create<GameNo>(kQuitNoX, kQuitButtonY);
  play_sound(world(), snd::kSelect);
}

// ---- GameYes ----

void GameYes::on_create() {
  PictureBook& book = PictureBook::game();
  picture = &book.get(quit_pic::kButtons);
  set_face(0);
  pressed_face = 1;
  // Picked once here, so the monster and its taunt do not change from frame to frame.
  random_chapter = static_cast<int>(random(world()).integer(1, 35));
  stage_chapter = chapter_of_stage(game_state(*this).stage_name);
  // Entry 0 keeps its null picture, which draw_goodbye skips.
  for (int c = 1; c <= 36; ++c) goodbye[static_cast<std::size_t>(c)] = goodbye_picture(c);
}

int GameYes::shown_chapter() const {
  // Both tests are needed: stage_name alone does not tell that its battle is on screen. Stage 25
  // shows chapter 3 there and the random chapter elsewhere.
  if (stage_chapter > 0 && is_chapter_battle_screen(world().screen())) return stage_chapter;
  return random_chapter;
}

void GameYes::on_draw(Draw& d) {
  PictureBook& book = PictureBook::game();
  d.sprite(book.get(quit_pic::kBubble), 0, kBubbleX, kBubbleY, 2.5, 2);
  int c = shown_chapter();
  draw_goodbye(d, goodbye[static_cast<std::size_t>(c)]);
  TextStyle line;
  line.font = FontRole::Small;
  line.size = 26;
  line.color = kBlack;
  line.outline = false;
  line.halign = HAlign::Center;
  line.valign = VAlign::Middle;
  d.text(kBubbleX, kLineY, quit_line(c), line);
  TextStyle question = paint::label_style(FontRole::Small, kQuestionColour);
  question.size = 26;
  d.text(360, kQuestionY, on_ios(world()) ? kQuitQuestionIos : kQuitQuestion, question);
  draw_self(d);
}

void GameYes::pressed() { play_sound(world(), snd::kCancel); }

void GameYes::act() {
  // Saving comes before the timer, so the files are dealt with before the application is told to
  // end.
  save_progress_files(world());
  set_timer(0, kQuitDelayFrames);
}

void GameYes::on_timer(int n) {
  if (n != 0) return;
  if (on_ios(world())) {
    close_quit_dialog(world());  // the slowing field stays paused
    return;
  }
  if (world().has_services()) world().services().device().end_application();
}

// ---- GameNo ----

void GameNo::on_create() {
  picture = &PictureBook::game().get(quit_pic::kButtons);
  set_face(2);
  pressed_face = 3;
}

void GameNo::pressed() { play_sound(world(), snd::kRefusal); }

void GameNo::act() {
  resume_slowing_field(world());
  save_progress_files(world());
  close_quit_dialog(world());
}

}  // namespace vm
