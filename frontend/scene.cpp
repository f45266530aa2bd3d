/*
 * Runs the story as a small state machine whose state is `page`: a release picks the branch for
 * the current page, and that branch either turns to another page or leaves for another screen.
 * Page turns go through story::show_page with `page` and `fade`, the update advances the fade, and
 * the draw reads the page and alpha that result. Voice timers started on two of the ending's pages
 * come back through on_timer.
 */
#include "frontend/scene.h"

#include "game/sounds.h"
#include "frontend/story_pages.h"
#include "game/screens.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/achievements.h"
#include "state/game_access.h"
#include "state/services_achievement_platform.h"

namespace vm {

void Scene::on_create() {
  World& w = world();
  if (w.has_services()) w.services().adverts().remove_banner();
  // This entity must be the exception, or it would suspend itself along with the rest.
  w.suspend_all_except({this});
  show("story_page", 0);
  xscale = yscale = 2;
  x = 360;
  y = 640;
  story::show_page(*this, page, fade, 0);
}

void Scene::on_update() { story::fade_in(*this, fade); }

void Scene::on_draw(Draw& draw) {
  draw.fill_rect({0, 0, 720, 1280}, kBlack);
  // The page number is the picture's frame and is read on each draw, so a page set by the creator
  // after on_create appears without another call.
  if (picture) draw.sprite(*picture, page, x, y, xscale, yscale, 0, kWhite, alpha);
  const story::PageRun run = story::page_run(page);
  // The position handed over counts from 1: the first page of a run gives 1.
  story::draw_page_marks(draw, page - run.first + 1, run.count, fade, alpha);
}

void Scene::on_timer(int n) { story::voice_timer(world(), n); }

void Scene::turn_to(int to) { story::show_page(*this, page, fade, to); }

void Scene::on_release(double, double) {
  World& w = world();
  // The sound comes before the services test, so it is asked for even where no milestone can be
  // posted.
  auto post = [&](int stage) {
    play_sound(w, snd::kCancel);
    if (!w.has_services()) return;
    ServicesAchievementPlatform platform(w.services());
    post_milestone(game_state(w), platform, stage);
  };
  auto open_select = [&](int select_page) { w.open_screen(stage_select_screen_name(select_page)); };
  if (page < story::kPrologueLast) {
    play_sound(w, snd::kRefusal);
    turn_to(page + 1);
  } else if (page == story::kPrologueLast) {
    play_sound(w, snd::kRefusal);
    w.next_screen();
  } else if (int chapter = story::chapter_of_page(page); chapter >= 1 && chapter <= 34) {
    post(10 * chapter);
    open_select(story::select_page_of_chapter(chapter));
  } else if (page == story::kChapter35First) {
    play_sound(w, snd::kRefusal);
    turn_to(story::kChapter35Second);
  } else if (page == story::kChapter35Second) {
    post(350);
    open_select(8);
  } else if (page == 40) {
    play_sound(w, snd::kRefusal);
    turn_to(41);
  } else if (page == 41) {
    play_sound(w, snd::kRefusal);
    turn_to(42);
    set_timer(story::kTimerVoiceA, story::kVoiceDelay);
  } else if (page == 42) {
    play_sound(w, snd::kStoryVoiceB);
    turn_to(story::kLastPage);
    set_timer(story::kTimerVoiceB, story::kVoiceDelay);
  } else {
    // Reached by the ending's last page, since the branches above take the pages before it.
    post(351);
    if (w.has_services()) w.services().audio().stop(snd::kTitleMusic);
    open_select(8);
  }
}

}  // namespace vm
