// The local advert service: house adverts with load times and panels, counted in frames.
#include "platform/adverts.h"

#include <algorithm>
#include <string>

#include "platform/draw.h"
#include "platform/settings.h"

namespace vm {
namespace {

// Durations count calls of tick(), one a frame at about 30 frames a second, which makes 60 frames
// the 2 s and 150 the 5 s.
constexpr int kInterstitialLoadFrames = 30;
constexpr int kInterstitialShowFrames = 60;  // 2 s
constexpr int kRewardedLoadFrames = 60;
constexpr int kRewardedShowFrames = 150;     // the 5 s countdown
constexpr double kBannerWidth = 720;
constexpr double kBannerHeight = 100;
constexpr double kCanvasWidth = 720;
constexpr double kCanvasHeight = 1280;

constexpr Color kBackdrop{6, 24, 28, 255};
constexpr Color kPanel{18, 64, 70, 255};
constexpr Color kPanelTop{30, 92, 98, 255};
constexpr Color kBorder{104, 176, 172, 255};
constexpr Color kGold{236, 200, 110, 255};

TextStyle style(FontRole font, HAlign h, VAlign v, Color color = kWhite) {
  TextStyle s;
  s.font = font;
  s.halign = h;
  s.valign = v;
  s.color = color;
  return s;
}

// The opaque backdrop goes first and covers the whole canvas, so nothing of the game shows around
// the box. The box is centred: x 90 to 630 about 360, y 420 to 860 about 640. A null `line` leaves
// the third text out.
void house_panel(Draw& draw, const char* line) {
  draw.fill_rect({0, 0, kCanvasWidth, kCanvasHeight}, kBackdrop);
  Rect box{90, 420, 630, 860};
  draw.round_rect(box, 28, kPanel);
  draw.round_rect({box.x1, box.y1, box.x2, box.y1 + 90}, 28, kPanelTop, 0.6);
  draw.round_rect(box, 28, kBorder, 1, true);
  TextStyle title = style(FontRole::Title, HAlign::Center, VAlign::Middle, kGold);
  draw.text(360, 560, "Vellmarch", title);
  TextStyle small = style(FontRole::Small, HAlign::Center, VAlign::Middle);
  draw.text(360, 650, "house advert", small);
  if (line) draw.text(360, 760, line, small);
}

}  // namespace

// Keeps a reference, so the settings must outlive this object; enabled() asks them afresh at each
// call.
Adverts::Adverts(const Settings& settings) : m_settings(settings) {}

bool Adverts::enabled() const { return m_settings.flag("adverts"); }

void Adverts::init_interstitial(const std::string& unit) { m_unit = unit; }

void Adverts::load_interstitial() {
  // A repeated call neither restarts a running load nor replaces an advert that is waiting.
  if (!enabled() || m_interstitial_loaded || m_interstitial_load > 0) return;
  m_interstitial_load = kInterstitialLoadFrames;
}

bool Adverts::interstitial_ready() const { return enabled() && m_interstitial_loaded; }

void Adverts::show_interstitial() {
  // The refusal comes before the loaded advert is used up, so one asked for while a panel is open
  // stays ready. Both show methods make this check, which keeps the two panel counters from
  // running together.
  if (!interstitial_ready() || panel_open()) return;
  m_interstitial_loaded = false;  // an advert is shown once; the game loads the next one
  m_interstitial_panel = kInterstitialShowFrames;
}

void Adverts::add_banner(double x, double y) {
  if (!enabled()) return;
  // A second call moves the banner, since there is just one position.
  m_banner = Point{x, y};
}

void Adverts::remove_banner() { m_banner.reset(); }

double Adverts::banner_width() const { return m_banner ? kBannerWidth : 0; }
double Adverts::banner_height() const { return m_banner ? kBannerHeight : 0; }

void Adverts::init_rewarded(const std::string& game_id) {
  m_game_id = game_id;
  if (m_rewarded_initialised) return;  // a second initialisation does not restart the load
  m_rewarded_initialised = true;
  m_rewarded_load = kRewardedLoadFrames;
}

bool Adverts::rewarded_ready() const {
  return enabled() && m_rewarded_initialised && m_rewarded_load == 0 && m_rewarded_panel == 0 &&
         !m_answer_pending;
}

void Adverts::show_rewarded() {
  if (!rewarded_ready() || panel_open()) return;
  m_rewarded_panel = kRewardedShowFrames;
}

bool Adverts::panel_open() const { return m_interstitial_panel > 0 || m_rewarded_panel > 0; }

std::optional<int> Adverts::tick() {
  std::optional<int> answer;
  // The answer comes on the frame after the countdown closed the panel, as a network
  // service's callback would: never inside the call that showed the advert.
  if (m_answer_pending) {
    m_answer_pending = false;
    answer = kRewardFinished;
  }
  // A load asked for in frame 10 ends in the tick of frame 40, after 30 steps down. The counter
  // then goes back to -1, and the test for above 0 keeps an idle counter still.
  if (m_interstitial_load > 0 && --m_interstitial_load == 0) {
    m_interstitial_load = -1;
    m_interstitial_loaded = true;
  }
  if (m_interstitial_panel > 0) --m_interstitial_panel;
  if (m_rewarded_panel > 0) {
    // The tick that takes the countdown from 1 to 0 only marks the answer; the next call returns
    // it. The new load also takes its first step on that next call, because the else branch is
    // skipped this time.
    if (--m_rewarded_panel == 0) {
      m_answer_pending = true;
      m_rewarded_load = kRewardedLoadFrames;  // the next advert starts loading
    }
  } else if (m_rewarded_load > 0) {
    --m_rewarded_load;
  }
  return answer;
}

void Adverts::draw(Draw& draw) const {
  if (m_banner) {
    Rect strip{m_banner->x, m_banner->y, m_banner->x + kBannerWidth, m_banner->y + kBannerHeight};
    draw.round_rect(strip, 14, kPanel);
    draw.round_rect(strip, 14, kBorder, 1, true);
    TextStyle name = style(FontRole::Headline, HAlign::Left, VAlign::Middle, kGold);
    double mid = strip.y1 + kBannerHeight / 2;
    draw.text(strip.x1 + 32, mid, "Vellmarch", name);
    TextStyle small = style(FontRole::Small, HAlign::Right, VAlign::Middle);
    draw.text(strip.x2 - 32, mid, "house advert", small);
  }
  if (m_interstitial_panel > 0) house_panel(draw, nullptr);
  if (m_rewarded_panel > 0) {
    // Rounds up so that the text never shows 0: 150 gives 179 / 30 = 5, 121 still gives 5, 120
    // gives 4 and 1 gives 1.
    int seconds = (m_rewarded_panel + 29) / 30;
    std::string line = "reward in " + std::to_string(seconds) + " s";
    house_panel(draw, line.c_str());
    draw.health_bar({180, 800, 540, 820}, static_cast<double>(m_rewarded_panel) / kRewardedShowFrames,
                    kBorder, kGold, kBlack, kBackdrop);
  }
}

}  // namespace vm
