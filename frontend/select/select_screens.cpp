/*
 * Turns a page number into a screen definition: a name, a layout that places the entities and a
 * background painter. The layout picks the page's builder by number, and the chapter rows or the
 * final stage's contents then come from that builder's own creation code. The painter works apart
 * from the entities and takes its colours from the page's theme.
 */
#include "frontend/select/select_screens.h"

#include <string>

#include "frontend/backspace.h"
#include "frontend/home.h"
#include "frontend/rank.h"
#include "frontend/select/page_arrows.h"
#include "frontend/select/select_layout.h"
#include "frontend/select/select_pictures.h"
#include "frontend/select/stage_btn_load.h"
#include "game/screens.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "shop/point_menu.h"

namespace vm {

namespace sl = select_layout;

namespace {

// Page 3 gives first = 5 * 2 + 1 = 11 and so "CHAPTERS 11 - 15"; page 7 ends at 35. Page 8 holds
// no chapters, so it is answered before the sum.
std::string page_title(int page) {
  if (page == 8) return "FINAL STAGE";
  int first = 5 * (page - 1) + 1;
  return "CHAPTERS " + std::to_string(first) + " - " + std::to_string(first + 4);
}

void draw_backdrop(Draw& d, int page) {
  const PageTheme& t = page_theme(page);
  d.gradient_rect({0, 0, 720, 1280}, t.backdrop_top, t.backdrop_bottom);
  // The top bar: the page's title and where it stands among the eight.
  d.gradient_rect({0, 0, 720, 138}, paint::shade(t.backdrop_top, 0.55),
                  paint::shade(t.backdrop_top, 0.8));
  d.fill_rect({0, 136, 720, 139}, paint::shade(t.sky_bottom, 0.8), 0.6);
  TextStyle title = paint::label_style(FontRole::Headline, {255, 236, 170, 255});
  title.size = 26;
  title.gradient_to = Color{236, 180, 80, 255};
  d.text(sl::kTitlePoint.x, sl::kTitlePoint.y, page_title(page), title);
}

template <class Builder>
void place_builder(Placements& p) {
  p.add<Builder>(0, 0);
}

}  // namespace

ScreenDef stage_select_screen(int page) {
  ScreenDef s;
  s.name = stage_select_screen_name(page);
  // The page is captured by value here and in the background painter, because both can run after
  // this function has returned.
  s.layout = [page](Placements& p) {
    p.add<Backspace>(0, 0);
    switch (page) {
      case 1: place_builder<StageBtnLoad>(p); break;
      case 2: place_builder<StageBtnLoad2>(p); break;
      case 3: place_builder<StageBtnLoad3>(p); break;
      case 4: place_builder<StageBtnLoad4>(p); break;
      case 5: place_builder<StageBtnLoad5>(p); break;
      case 6: place_builder<StageBtnLoad6>(p); break;
      case 7: place_builder<StageBtnLoad7>(p); break;
      // Page 8 lands here, and so would a number outside 1 to 8, so the caller has to keep to that
      // range.
      default: place_builder<StageBtnLoad8>(p); break;
    }
    p.add<Rank>(sl::kRankPoint.x, sl::kRankPoint.y);
    p.add<Home>(sl::kHomePoint.x, sl::kHomePoint.y, [](Home& h) {
      h.set_face(Home::kHome);
      h.xscale = h.yscale = sl::kHomeScale;
    });
    p.add<PointMenu>(sl::kShopPoint.x, sl::kShopPoint.y);
    p.add<Pre>(sl::kPrePoint.x, sl::kPrePoint.y, [](Pre& a) {
      a.xscale = -sl::kArrowScale;  // mirrored
      a.yscale = sl::kArrowScale;
    });
    if (page < 8)
      p.add<Next>(sl::kNextPoint.x, sl::kNextPoint.y, [](Next& a) { a.xscale = a.yscale = sl::kArrowScale; });
  };
  s.background = [page](Draw& d) { draw_backdrop(d, page); };
  return s;
}

}  // namespace vm
