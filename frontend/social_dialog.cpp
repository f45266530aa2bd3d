/*
 * Runs a two-button question over the home screen and pays a one-time bonus. The box holds which
 * question is asked, and the Yes button does most of the work: it reads that choice when drawing
 * and when tapped, opens the page and arms a timer whose number tells the later grant which flag
 * to use. Granting, setting the flag and closing belong to that timer, while No just resumes the
 * screen, saves and closes.
 */
#include "frontend/social_dialog.h"

#include "game/sounds.h"
#include "frontend/quit_pictures.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

namespace {

constexpr Color kText = {160, 155, 140, 255};
constexpr Color kYellow = {255, 255, 0, 255};

void close_dialog(World& w) {
  w.each<QuesHome>([](QuesHome& e) { e.destroy(); });
  w.each<HomeYes>([](HomeYes& e) { e.destroy(); });
  w.each<HomeNo>([](HomeNo& e) { e.destroy(); });
}

void save_flags(World& w) {
  save_gold(w);
  save_etc(w);
}

TextStyle centred(FontRole font, Color c) {
  TextStyle st = paint::label_style(font, c, HAlign::Center, VAlign::Middle);
  if (font == FontRole::Small) st.size = 24;
  return st;
}

}  // namespace

void QuesHome::on_create() {
  DialogBackdrop::on_create();  // the still picture of the screen
  // The question board of the game's dialogs.
  show(quit_pic::kBox, 0);
  // Suspending comes before the two buttons are created, so that it does not catch them.
  world().suspend_all_except({this});
  world().create<HomeYes>(260, 720);
  world().create<HomeNo>(460, 720);
  // This is only the starting value. The buttons ask the box for btn when they need it, so a later
  // write by the opener still counts.
  btn = kSocialPage;
}

void HomeYes::on_create() {
  show(quit_pic::kButtons, 0);
  set_face(0);
  // The shared picture holds the faces in pairs, resting then pressed: 0 and 1 for Yes, 2 and 3
  // for No.
  pressed_face = 1;
  chapter = static_cast<int>(random(world()).integer(1, 35));
  // Entry 0 stays unset so that a chapter number can be the index directly.
  for (int c = 1; c <= 35; ++c) goodbye[static_cast<std::size_t>(c)] = goodbye_picture(c);
}

void HomeYes::pressed() { play_sound(world(), snd::kSelect); }

void HomeYes::act() {
  World& w = world();
  GameState& gs = game_state(w);
  int which = w.read(&QuesHome::btn, QuesHome::kSocialPage);
  if (which == QuesHome::kSocialPage) {
    if (w.has_services()) w.services().device().open_url_setting("social_url");
    // With the bonus already taken no timer is set, so the page opens and the dialog stays up
    // until something else closes it.
    if (gs.facebook == 0) set_timer(kTimerSocial, kGrantFrames);
  } else {
    if (w.has_services()) w.services().device().open_url_setting("store_url");
    if (gs.google == 0) set_timer(kTimerStore, kGrantFrames);
  }
  save_flags(w);
  // The page is open in the browser; the screen runs again beneath the dialog, which still
  // takes every touch (the backdrop covers the menu).
  w.resume_all();
}

void HomeYes::on_timer(int n) {
  World& w = world();
  GameState& gs = game_state(w);
  // The timer number, not btn, picks the flag, and the reference lets one block test and set
  // either.
  double& flag = n == kTimerSocial ? gs.facebook : gs.google;
  // The bonus goes once, however often the timer was armed.
  if (flag == 0) {
    gs.zek += kBonusZek;
    gs.tot_zek += kBonusZek;
    flag = 1;
  }
  save_flags(w);
  // This destroys the Yes button itself along with the box and No, so it comes last, after the
  // save.
  close_dialog(w);
}

void HomeYes::on_draw(Draw& d) {
  World& w = world();
  const GameState& gs = game_state(w);
  int which = w.read(&QuesHome::btn, QuesHome::kSocialPage);
  PictureBook& book = PictureBook::game();
  auto offer = [&](std::string_view text) {
    d.text(360, 450, text, centred(FontRole::Small, kText));
    d.sprite(book.get("currency_icon"), 1, 360, 550, 2, 2);
    d.text(360, 610, "+10", centred(FontRole::Number, kText));
  };
  if (which == QuesHome::kSocialPage) {
    if (gs.facebook == 0) {
      offer("페이스북 '좋아요'를 눌러 주시면# Zek 10개를 드립니다.");
    } else {
      d.text(360, 500,
             "좋아요~ 감사합니다!#  #페이스북에서 새로운 소식을 확인하세요#  #  #오류 및 기타 의견 남겨 "
             "주시면#업데이트 때 반영할게요~",
             centred(FontRole::Small, kText));
    }
  } else if (gs.google == 0) {
    offer("플레이 스토어 평가 해주시면# Zek 10개를 드립니다.");
  } else {
    d.sprite(book.get(quit_pic::kBubble), 0, 360, 440, 2.5, 2);
    draw_goodbye(d, goodbye[static_cast<std::size_t>(chapter)]);
    TextStyle black = centred(FontRole::Small, kBlack);
    black.outline = false;
    d.text(360, 440, "평가해 주셔서 감사합니다!##", black);
  }
  d.text(360, 680, "웹사이트로 이동하실 건가요?", centred(FontRole::Small, kYellow));
  draw_self(d);
}

void HomeNo::on_create() {
  show(quit_pic::kButtons, 0);
  set_face(2);
  pressed_face = 3;
}

void HomeNo::pressed() { play_sound(world(), snd::kRefusal); }

void HomeNo::act() {
  World& w = world();
  w.resume_all();
  save_flags(w);
  close_dialog(w);
}

}  // namespace vm
