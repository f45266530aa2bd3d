// Game services, local: a signed-in test, sign in, achievement progress in percent (kept at
// its highest), leaderboard scores (best kept), and an overlay that lists them. Kept in
// "services.ini" in the save folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vm {

class Draw;

class GameServices {
 public:
  // `achievements` and `boards` are the identifiers the overlay lists (in that order, then
  // any other posted one); their values are read from `file`.
  explicit GameServices(std::filesystem::path file, std::vector<std::string> achievements = {},
                        std::vector<std::string> boards = {});

  bool signed_in() const { return m_signed_in; }
  void sign_in();

  void post_achievement(const std::string& id, double percent);
  void post_score(const std::string& board, double score);
  double achievement(const std::string& id) const;  // 0 when never posted
  double score(const std::string& board) const;     // 0 when never posted

  // The name and the one-line description the overlay shows for an identifier (the game's
  // content); an identifier without them is listed as it is.
  void describe(const std::string& id, std::string name, std::string description);
  struct Description {
    std::string name, description;
  };
  const Description* description(const std::string& id) const;

  enum class Overlay { None, Achievements, Leaderboards };
  void show_achievements() { m_overlay = Overlay::Achievements; }
  void show_leaderboards() { m_overlay = Overlay::Leaderboards; }
  Overlay overlay() const { return m_overlay; }
  // A press (or the back key) while the overlay shows closes it; returns true when it took
  // the press.
  bool take_press();
  void draw(Draw& draw) const;

 private:
  void save() const;
  double stored(const char* section, const std::string& key) const;  // NaN when absent

  std::filesystem::path m_file;
  std::vector<std::string> m_listed_achievements, m_listed_boards;
  bool m_signed_in = false;
  std::map<std::string, double> m_achievements;
  std::map<std::string, double> m_scores;
  std::map<std::string, Description> m_descriptions;
  Overlay m_overlay = Overlay::None;
};

}  // namespace vm
