// The local game-services platform: achievement progress and best scores kept in an ini
// file, and an overlay that lists them.
#include "platform/game_services.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/draw.h"
#include "platform/ini_store.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace vm {
namespace {

// Keeps the highest value posted for each identifier in two maps, achievements and scores, and
// mirrors them in an ini file. The constructor loads the listed identifiers; a post for one not in
// its map looks in the file first, so that a higher value stored there is not lost. A post that
// raises a value goes into the map and then through save(). The overlay is separate state: draw()
// lists the maps while it is set, and take_press() clears it.
constexpr const char* kAchievements = "achievements";
constexpr const char* kLeaderboards = "leaderboards";
// Stands for "no entry", so that a stored 0 can be told from none; the store gives back only
// finite numbers, so a NaN from it can only be this fallback.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

constexpr Color kBackdrop{6, 24, 28, 255};
constexpr Color kPanel{18, 64, 70, 255};
constexpr Color kRow{26, 82, 88, 255};
constexpr Color kBorder{104, 176, 172, 255};
constexpr Color kGold{236, 200, 110, 255};

bool usable_id(const std::string& id, const char* what) {
  if (is_identifier(id)) return true;
  log::warn(std::string("game services: ") + what + " identifier \"" + id + "\" refused");
  return false;
}

TextStyle style(FontRole font, HAlign h, VAlign v, Color color = kWhite) {
  TextStyle s;
  s.font = font;
  s.halign = h;
  s.valign = v;
  s.color = color;
  return s;
}

std::string shown_number(double v) {
  // Whole values print without decimals, 1500 as "1500"; the bound keeps the cast within long
  // long. A value such as 33.5 goes from "33.500000" to "33.5" below.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  std::string s = std::to_string(v);  // six decimals; trim the zeros
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

}  // namespace

GameServices::GameServices(std::filesystem::path file, std::vector<std::string> achievements,
                           std::vector<std::string> boards)
    : m_file(std::move(file)), m_listed_achievements(std::move(achievements)), m_listed_boards(std::move(boards)) {
  IniFile ini;
  ini.open(m_file);
  for (const std::string& id : m_listed_achievements) {
    double v = ini.read(kAchievements, id, kNone);
    // Without a stored value no map entry is made, so save() does not write a 0 for something
    // never posted.
    if (!std::isnan(v)) m_achievements[id] = v;
  }
  for (const std::string& board : m_listed_boards) {
    double v = ini.read(kLeaderboards, board, kNone);
    if (!std::isnan(v)) m_scores[board] = v;
  }
  ini.close();
}

void GameServices::sign_in() { m_signed_in = true; }

double GameServices::stored(const char* section, const std::string& key) const {
  IniFile ini;
  ini.open(m_file);
  double v = ini.read(section, key, kNone);
  // Nothing was written, so this close() leaves the file alone.
  ini.close();
  return v;
}

void GameServices::post_achievement(const std::string& id, double percent) {
  // NaN must go before the clamp, which would let it through; as "percent <= have" is false for
  // it, it would then replace the kept value.
  if (!usable_id(id, "achievement") || std::isnan(percent)) return;
  percent = std::clamp(percent, 0.0, 100.0);
  auto it = m_achievements.find(id);
  double have = it != m_achievements.end() ? it->second : stored(kAchievements, id);
  // Progress never goes down: with 40 kept, a post of 25 is dropped without a save. Putting the
  // kept value in the map spares the next post the file lookup.
  if (!std::isnan(have) && percent <= have) {
    m_achievements[id] = have;
    return;
  }
  m_achievements[id] = percent;
  save();
}

void GameServices::post_score(const std::string& board, double score) {
  // A score has no range to clamp to, so infinity is refused too: the store would not write it,
  // yet in memory it would beat every later score.
  if (!usable_id(board, "leaderboard") || !std::isfinite(score)) return;
  auto it = m_scores.find(board);
  double best = it != m_scores.end() ? it->second : stored(kLeaderboards, board);
  // A board without a best takes its first score whatever it is, zero and negative ones included.
  if (!std::isnan(best) && score <= best) {
    m_scores[board] = best;
    return;
  }
  m_scores[board] = score;
  save();
}

double GameServices::achievement(const std::string& id) const {
  if (auto it = m_achievements.find(id); it != m_achievements.end()) return it->second;
  if (!is_identifier(id)) return 0;
  double v = stored(kAchievements, id);
  // The value is not kept in the map, so each further call for such an identifier opens the file
  // again.
  return std::isnan(v) ? 0 : v;
}

double GameServices::score(const std::string& board) const {
  if (auto it = m_scores.find(board); it != m_scores.end()) return it->second;
  if (!is_identifier(board)) return 0;
  double v = stored(kLeaderboards, board);
  return std::isnan(v) ? 0 : v;
}

void GameServices::save() const {
  IniFile ini;
  // Opening loads what can be read of the file, so entries in neither map are written back on
  // close() beside the ones set here.
  ini.open(m_file);
  for (const auto& [id, v] : m_achievements) ini.write(kAchievements, id, v);
  for (const auto& [board, v] : m_scores) ini.write(kLeaderboards, board, v);
  // A failed write is logged by the store; the values stay in memory for this run.
  ini.close();
}

bool GameServices::take_press() {
  if (m_overlay == Overlay::None) return false;
  m_overlay = Overlay::None;
  return true;
}

void GameServices::describe(const std::string& id, std::string name, std::string description) {
  m_descriptions[id] = {std::move(name), std::move(description)};
}

const GameServices::Description* GameServices::description(const std::string& id) const {
  auto it = m_descriptions.find(id);
  return it == m_descriptions.end() ? nullptr : &it->second;
}

// Each entry is a cell: its name, its description under it, its value at the right and, for
// an achievement, its progress along the bottom. The achievements fill two columns.
void GameServices::draw(Draw& draw) const {
  if (m_overlay == Overlay::None) return;
  bool achievements = m_overlay == Overlay::Achievements;
  const std::vector<std::string>& listed = achievements ? m_listed_achievements : m_listed_boards;
  const std::map<std::string, double>& values = achievements ? m_achievements : m_scores;

  std::vector<std::pair<std::string, double>> rows;
  for (const std::string& id : listed) {
    auto it = values.find(id);
    rows.emplace_back(id, it == values.end() ? 0.0 : it->second);
  }
  for (const auto& [id, v] : values)
    if (std::find(listed.begin(), listed.end(), id) == listed.end()) rows.emplace_back(id, v);

  draw.fill_rect({0, 0, 720, 1280}, kBackdrop, 0.9);
  Rect panel{30, 50, 690, 1230};
  draw.round_rect(panel, 24, kPanel);
  draw.round_rect(panel, 24, kBorder, 1, true);
  TextStyle head = style(FontRole::Headline, HAlign::Center, VAlign::Middle, kGold);
  draw.text(360, 100, achievements ? "Achievements" : "Leaderboards", head);

  const double top = 145, bottom = 1160, left_x = 46, right_x = 674, gap = 10;
  const int columns = rows.size() > 12 ? 2 : 1;
  // Rounds up, so an odd count puts the extra row on the left: 13 rows make 7 and 6.
  const std::size_t per_column = (rows.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
  const double cell_w = (right_x - left_x - gap * (columns - 1)) / columns;
  // The rows of a column share 1015 pixels, up to 110 each: 10 rows get 101.5, while 7 would get
  // 145 and are capped. The zero case avoids a division by zero when nothing is listed.
  const double cell_h = per_column == 0 ? 0 : std::min(110.0, (bottom - top) / static_cast<double>(per_column));
  TextStyle name = style(FontRole::Small, HAlign::Left, VAlign::Middle);
  TextStyle line = style(FontRole::Small, HAlign::Left, VAlign::Middle, {178, 206, 200, 255});
  TextStyle value = style(FontRole::Number, HAlign::Right, VAlign::Middle, kGold);
  name.size = std::max(12, static_cast<int>(cell_h * (columns == 2 ? 0.33 : 0.26)));
  line.size = std::max(10, static_cast<int>(cell_h * (columns == 2 ? 0.25 : 0.19)));
  value.size = name.size;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Fills the left column downward first: with 7 per column, i = 8 lands in column 1, row 1.
    const std::size_t col = i / per_column, row = i % per_column;
    const double x = left_x + static_cast<double>(col) * (cell_w + gap);
    const double y = top + cell_h * static_cast<double>(row);
    if (row % 2 == 0) draw.round_rect({x, y + 1, x + cell_w, y + cell_h - 1}, 8, kRow, 0.7);
    const auto& [id, v] = rows[i];
    const Description* d = description(id);
    const std::string shown = achievements ? shown_number(v) + " %" : shown_number(v);
    const double pad = 10, value_room = draw.text_size(shown, value).w + pad;
    auto fit = [&](TextStyle st, const std::string& text, double room) {
      const double w = draw.text_size(text, st).w;
      // Only shrinks: text 300 wide in a room of 200 gets a scale of about 0.67, and text that
      // fits keeps its own.
      if (w > room && w > 0) st.scale = room / w;
      return st;
    };
    const double text_room = cell_w - 2 * pad - value_room;
    draw.text(x + pad, y + cell_h * 0.32, d ? d->name : id, fit(name, d ? d->name : id, text_room));
    if (d) draw.text(x + pad, y + cell_h * 0.64, d->description, fit(line, d->description, cell_w - 2 * pad));
    draw.text(x + cell_w - pad, y + cell_h * 0.32, shown, value);
    if (achievements) {
      const double by = y + cell_h * 0.86;
      draw.health_bar({x + pad, by - 2, x + cell_w - pad, by + 2}, v / 100.0, kBorder, kGold, kBlack, kBackdrop);
    }
  }
  TextStyle hint = style(FontRole::Small, HAlign::Center, VAlign::Middle);
  hint.alpha = 0.8;
  draw.text(360, 1195, "tap to close", hint);
}

}  // namespace vm
