// The monster fixture screens (see monster_gallery_screen.h). The monsters here are the real
// kinds made through the monster table; the screens only hold them still in a pose, and give
// the stand-in hero and the damage sources a picture of their own.
#include "game/monster_gallery_screen.h"

#include <string>
#include <vector>

#include "battle/beam1.h"
#include "battle/chmp1_quessa_bullet.h"
#include "battle/chmp2_pelloc_r.h"
#include "battle/hpbody.h"
#include "battle/kb_bullet1.h"
#include "battle/kobbin.h"
#include "battle/monster.h"
#include "battle/monster_factory.h"
#include "battle/mushroom.h"
#include "battle/quorl_atk.h"
#include "battle/storm.h"
#include "battle/tower_bullet.h"
#include "game/character_looks.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

namespace {

// The page count lives on the world and not on the pager, because a tap restarts the screen and
// the pager is made anew. It only counts up; GalleryPager takes it modulo kPages when it builds.
struct GalleryPage {
  int page = 0;
};
// Must agree with the switch in GalleryPager::on_create: four campaign pages, the boss, then the
// dragons under the default case. A larger count with no new case would show the dragon page
// again.
constexpr int kPages = 6;

void field_background(Draw& d) {
  d.gradient_rect({0, 0, 720, 1280}, {46, 96, 52, 255}, {30, 70, 40, 255});
  d.gradient_rect({250, 0, 470, 1280}, {150, 124, 82, 255}, {120, 96, 60, 255}, 0.45);
  for (int i = 0; i < 40; ++i) {
    const double x = (i * 197) % 720, y = (i * 331) % 1280;
    d.ellipse(x, y, 18, 6, {20, 50, 26, 255}, 0.35);
  }
}

// A monster held in one pose, for looking at.
Monster* pose_monster(World& w, int kind, double x, double y, int pose, double health) {
  auto* m = static_cast<Monster*>(create_monster(w, kind, x, y));
  // A kind the table cannot make gives nullptr, and the page is simply left with a gap.
  if (!m) return nullptr;
  m->speed = 0;
  // Pose 0 is the walk, 1 the attack, and every other value the hurt picture.
  const PictureDef* pic = pose == 0 ? m->monwalk : pose == 1 ? m->monattk : m->mondmag;
  m->show(*pic, pose == 1 ? 0 : 0.1);
  // Neighbouring kinds and poses start on different frames, so a page does not move in step: kind
  // 14 in pose 1 with 4 frames starts on 15 % 4 = 3. The max keeps a picture with no frames from
  // dividing by zero.
  m->frame = static_cast<double>((kind + pose) % std::max(1, pic->frames));
  // Health is a fraction of the kind's own maximum, so 0.15 leaves the same share of the bar on a
  // weak monster as on a strong one.
  m->monhp = m->monhpmax * health;
  return m;
}

class GalleryLabel final : public Kind<GalleryLabel> {
 public:
  static constexpr std::string_view kName = "GalleryLabel";
  static constexpr int kDepth = depth::kBanner;
  std::string text;
  FontRole font = FontRole::Small;
  Color colour = kWhite;
  void on_draw(Draw& d) override {
    paint::label(d, x, y, text, font, colour, HAlign::Left, VAlign::Middle);
  }
};

// The text is filled in after create() returns, so GalleryLabel may read it when drawing but could
// not in an on_create.
void label(World& w, double x, double y, std::string text, FontRole font = FontRole::Small,
           Color colour = kWhite) {
  auto* l = w.create<GalleryLabel>(x, y);
  l->text = std::move(text);
  l->font = font;
  l->colour = colour;
}

std::string kind_caption(int kind) {
  const KindInfo* k = monster_kind_info(kind);
  // Looks one level up only: a kind counts as ranged when its direct parent is AdParent. An
  // unknown kind or one without a parent gets the plain caption.
  const bool ranged = k && k->parent && k->parent->name == "AdParent";
  return "Mon" + std::to_string(kind) + (ranged ? " · ranged" : "");
}

// Pages 1 to 4: two kinds a row, walk / attack / hurt side by side.
void campaign_page(World& w, int first, int last) {
  int slot = 0;
  for (int kind = first; kind <= last; ++kind, ++slot) {
    // Even slots go left and odd ones right, and slot / 2 is whole-number division, so both share
    // a row. Kind 16 on the page from 14 has slot 2: left column, cy = 150 + 165 = 315. Fourteen
    // kinds fill seven rows, the last at cy = 1140; an eighth would fall below the 1280 high
    // field.
    const double cx = slot % 2 == 0 ? 0 : 360;
    const double cy = 150 + 165.0 * (slot / 2);
    label(w, cx + 14, cy - 68, kind_caption(kind));
    // Health falls from full to 0.6 to 0.15 across the poses, so one row shows the bar at three
    // lengths.
    pose_monster(w, kind, cx + 62, cy + 30, 0, 1.0);
    pose_monster(w, kind, cx + 180, cy + 30, 1, 0.6);
    pose_monster(w, kind, cx + 298, cy + 30, 2, 0.15);
  }
}

class GalleryPortrait final : public Kind<GalleryPortrait> {
 public:
  static constexpr std::string_view kName = "GalleryPortrait";
  void on_create() override { show("mon53_portrait", 0); }
};

void boss_page(World& w) {
  label(w, 20, 110, "Mon53 · final boss", FontRole::Headline, {255, 210, 80, 255});
  pose_monster(w, 53, 190, 330, 0, 1.0);
  pose_monster(w, 53, 530, 330, 1, 0.6);
  pose_monster(w, 53, 190, 720, 2, 0.1);
  w.create<GalleryPortrait>(530, 720);
  label(w, 430, 870, "portrait");
  label(w, 80, 1000, "walk · attack · hurt", FontRole::Small, {220, 220, 220, 255});
}

void dragon_page(World& w) {
  for (int i = 0; i < 5; ++i) {
    // The dragons are kinds 1001 to 1005, one to a row, the rows running from y = 200 to 200 + 4 *
    // 228 = 1112.
    const int kind = 1001 + i;
    const double y = 200 + 228.0 * i;
    label(w, 14, y - 95, kind_caption(kind));
    pose_monster(w, kind, 120, y, 0, 1.0);
    pose_monster(w, kind, 360, y, 1, 0.6);
    pose_monster(w, kind, 600, y, 2, 0.15);
  }
}

// Builds the page the gallery is on and turns it on a tap.
class GalleryPager final : public Kind<GalleryPager> {
 public:
  static constexpr std::string_view kName = "GalleryPager";
  static constexpr int kDepth = depth::kBanner;
  void on_create() override {
    World& w = world();
    // The stored count is never wound back, so the seventh page asked for (count 6) comes out as
    // page 0 again.
    const int page = w.attachment<GalleryPage>().page % kPages;
    switch (page) {
      case 0: campaign_page(w, 1, 13); break;
      case 1: campaign_page(w, 14, 27); break;
      case 2: campaign_page(w, 28, 40); break;
      case 3: campaign_page(w, 41, 52); break;
      case 4: boss_page(w); break;
      default: dragon_page(w); break;
    }
    label(w, 20, 40, "Monsters " + std::to_string(page + 1) + " / " + std::to_string(kPages) + "  (tap: next)",
          FontRole::Headline, {255, 236, 160, 255});
  }
  void on_press_anywhere(double, double) override {
    // The count must move before the restart, since the new pager picks its page from it in
    // on_create.
    ++world().attachment<GalleryPage>().page;
    world().restart_screen();
  }
};

// ---- shots and effects ----

// A stand-in for the hero's picture, so the shots have someone to hit.
void add_gallery_pictures(PictureBook& book) {
  // The book outlives the screen, so a second visit finds the pictures there. The hero's picture
  // answers for all three: they are added together or not at all.
  if (book.find("gallery_hero")) return;
  PictureDef hero;
  hero.name = "gallery_hero";
  hero.width = hero.height = 120;
  hero.origin_x = hero.origin_y = 60;
  hero.box = {30, 20, 90, 112};
  // The look is fetched at each paint and the frame number is ignored, so the picture is the same
  // on every frame.
  hero.paint = [](Draw& d, int) {
    const CharacterLook& kobbin = character_look(Character::Kobbin, 0);
    paint::FigureStyle st;
    st.plate = kobbin.plate;
    paint::emoji_figure(d, kobbin.glyph, {0, 0, 120, 120}, {}, st);
  };
  book.add(std::move(hero));
  PictureDef source;
  source.name = "gallery_source";
  source.width = source.height = 24;
  source.origin_x = source.origin_y = 12;
  source.box = {0, 0, 24, 24};
  source.paint = [](Draw& d, int) {
    d.circle(12, 12, 10, {255, 255, 255, 255}, 0.9);
    d.circle(12, 12, 6, {255, 240, 120, 255});
  };
  book.add(std::move(source));
  PictureDef line;
  line.name = "gallery_line";
  line.width = 10;
  line.height = 10;
  line.box = {0, 0, 10, 10};
  line.paint = [](Draw& d, int) { d.fill_rect({0, 0, 10, 10}, {255, 255, 255, 255}, 0.35); };
  book.add(std::move(line));
}

// Has no behaviour of its own. It is placed so that its set-up callback can reach the world and
// run shots_layout.
class GalleryHero final : public Kind<GalleryHero> {
 public:
  static constexpr std::string_view kName = "GalleryHero";
};

// Sets damage sources on monsters in turn, so every hit shows its figure and burst.
class HitDirector final : public Kind<HitDirector> {
 public:
  static constexpr std::string_view kName = "HitDirector";
  // Handles and not pointers, because the hits kill some of these monsters while the director
  // still lists them.
  std::vector<Handle> targets;
  // One counter picks both the target and the source. With six targets and nine sources the pairs
  // repeat after 18 turns, and each target meets three sources: the first one gets cases 0, 6 and
  // 3.
  int next = 0;
  void on_create() override { set_timer(0, 2); }
  template <class Source>
  void drop_on(Monster& m) {
    // Created right on the monster, so that the two overlap at once.
    auto* s = world().create<Source>(m.x, m.y);
    s->show("gallery_source", 0);
  }
  void on_timer(int) override {
    // Guards the modulo below. It also leaves the timer unset, so a director with no targets at
    // its first turn stops for good.
    if (targets.empty()) return;
    const std::size_t i = static_cast<std::size_t>(next) % targets.size();
    // A target that is gone is passed over, but its turn still counts and the timer is set again
    // below.
    if (auto* m = world().get<Monster>(targets[i])) {
      switch (next % 9) {
        case 0: drop_on<KbBullet1>(*m); break;
        case 1: drop_on<Mushroom>(*m); break;
        case 2: drop_on<TowerBullet>(*m); break;
        case 3: drop_on<Chmp1QuessaBullet>(*m); break;
        case 4: drop_on<Storm>(*m); break;
        case 5: drop_on<Chmp1QuessaBullet1>(*m); break;
        case 6: drop_on<QuorlAtk>(*m); break;
        case 7: drop_on<MushroomAdd>(*m); break;
        default: drop_on<Chmp2PellocR>(*m); break;
      }
    }
    ++next;
    set_timer(0, 2);
  }
};

void shots_layout(World& w) {
  // Comes before everything else here, because the line, the hero and later the damage sources
  // show these pictures by name.
  add_gallery_pictures(PictureBook::game());
  GameState& gs = game_state(w);
  gs.kb_atk_crep = 30;  // some hero hits come out critical
  gs.quessa_atk = 40;
  gs.pelloc_atk = 60;
  gs.tower_atk = 25;
  w.create<Hpbody>(0, 0)->show("gallery_line", 0);
  auto* hero = w.create<Kobbin>(Kobbin::kX, Kobbin::kY);
  hero->show("gallery_hero", 0);
  label(w, 20, 40, "Monster shots and hits", FontRole::Headline, {255, 236, 160, 255});

  // Twelve ranged kinds, one of each shot's shape, in two rows within range of the line.
  const int ranged[] = {3, 44, 16, 19, 25, 28, 30, 31, 33, 43, 46, 47};
  for (int i = 0; i < 12; ++i) {
    // Six to a row: i = 7 lands in the second row at x = 65 + 118 = 183, y = 710.
    const double x = 65 + 118.0 * (i % 6);
    const double y = 590 + 120.0 * (i / 6);
    if (auto* m = static_cast<Monster*>(create_monster(w, ranged[i], x, y))) m->speed = 0;
  }
  // The final boss and a dragon, within their range of the line.
  if (auto* m = static_cast<Monster*>(create_monster(w, 53, 520, 360))) m->speed = 0;
  if (auto* m = static_cast<Monster*>(create_monster(w, 1001, 160, 380))) m->speed = 0;
  // Made before the melee loop, which hands it each target as it is created.
  auto* director = w.create<HitDirector>(0, 0);
  // Melee targets along the top, weak enough that some hits kill (coin burst and gold).
  const int melee[] = {2, 15, 7, 22, 13, 20};
  for (int i = 0; i < 6; ++i) {
    auto* m = static_cast<Monster*>(create_monster(w, melee[i], 70 + 116.0 * i, 150));
    if (!m) continue;
    m->speed = 0;
    // Only monsters that were really made are listed; a kind that fails leaves the list shorter.
    director->targets.push_back(m->handle());
  }
}

}  // namespace

void add_monster_gallery_screens(World& world) {
  ScreenDef gallery;
  gallery.name = std::string(kMonsterGalleryScreen);
  gallery.layout = [](Placements& p) { p.add<GalleryPager>(0, 0); };
  gallery.background = field_background;
  world.add_screen(std::move(gallery));

  ScreenDef shots;
  shots.name = std::string(kMonsterShotsScreen);
  shots.layout = [](Placements& p) {
    // The layout is given placements, so the world is reached through the placed entity.
    p.add<GalleryHero>(0, 0, [](GalleryHero& h) { shots_layout(h.world()); });
  };
  shots.background = field_background;
  world.add_screen(std::move(shots));
}

}  // namespace vm
