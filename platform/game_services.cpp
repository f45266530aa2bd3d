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

constexpr const char* kAchievements = "achievements";
constexpr const char* kLeaderboards = "leaderboards";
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
  ini.close();
  return v;
}

void GameServices::post_achievement(const std::string& id, double percent) {
  if (!usable_id(id, "achievement") || std::isnan(percent)) return;
  percent = std::clamp(percent, 0.0, 100.0);
  auto it = m_achievements.find(id);
  double have = it != m_achievements.end() ? it->second : stored(kAchievements, id);
  if (!std::isnan(have) && percent <= have) {
    m_achievements[id] = have;
    return;
  }
  m_achievements[id] = percent;
  save();
}

void GameServices::post_score(const std::string& board, double score) {
  if (!usable_id(board, "leaderboard") || !std::isfinite(score)) return;
  auto it = m_scores.find(board);
  double best = it != m_scores.end() ? it->second : stored(kLeaderboards, board);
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
  Rect panel{40, 60, 680, 1220};
  draw.round_rect(panel, 24, kPanel);
  draw.round_rect(panel, 24, kBorder, 1, true);
  TextStyle head = style(FontRole::Headline, HAlign::Center, VAlign::Middle, kGold);
  draw.text(360, 110, achievements ? "Achievements" : "Leaderboards", head);

  double top = 160, bottom = 1150;
  double row_h = rows.empty() ? 0 : std::min(56.0, (bottom - top) / static_cast<double>(rows.size()));
  int size = std::max(12, static_cast<int>(row_h * 0.6));
  TextStyle left = style(FontRole::Small, HAlign::Left, VAlign::Middle);
  TextStyle right = style(FontRole::Number, HAlign::Right, VAlign::Middle);
  left.size = right.size = size;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    double y = top + row_h * static_cast<double>(i);
    if (i % 2 == 0) draw.fill_rect({60, y, 660, y + row_h}, kRow, 0.7);
    const auto& [id, v] = rows[i];
    draw.text(76, y + row_h / 2, id, left);
    std::string value = achievements ? shown_number(v) + " %" : shown_number(v);
    if (achievements) {
      draw.health_bar({470, y + row_h * 0.3, 560, y + row_h * 0.7}, v / 100.0, kBorder, kGold, kBlack, kBackdrop);
    }
    draw.text(644, y + row_h / 2, value, right);
  }
  TextStyle hint = style(FontRole::Small, HAlign::Center, VAlign::Middle);
  hint.alpha = 0.8;
  draw.text(360, 1185, "tap to close", hint);
}

}  // namespace vm
