// The stage buttons of the select pages: one kind per chapter, Chapter1Btn to Chapter35Btn,
// the boss button StageBoss and the boss-cleared mark StageBossc. Every stage and boss button
// is a StageButton, so one suspension or loop reaches all of them. A button takes its purpose
// from its face, which the page builder sets:
//   chapter kinds: k (0 to 8) stage 10(c-1)+k+1 not cleared, 10+k the same cleared, 20 lock
//   StageBoss:     c the boss stage 10c of chapter c, 0 the boss lock face
// An armed release over an open stage sets `stage_name` and opens the chapter's battle
// screen; a lock face shows the locked notice; a closed stage does nothing by itself (the
// lock face over it answers the same touch).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

class StageButton : public Kind<StageButton, GuardedButton> {
 public:
  static constexpr std::string_view kName = "StageButton";
  static constexpr int kDepth = depth::kDisplay;

  void on_create() override;

  // The chapter of a chapter kind; 0 for the boss button.
  virtual int chapter() const { return 0; }
  // The stage the face stands for; 0 for a lock face.
  virtual int stage() const;
  // Whether that stage may be entered: stage 1 always, any other when the stage before it
  // is cleared.
  bool open() const;

 protected:
  void act() override;
};

// Lock faces and cleared marks lie over the button of their spot.
inline constexpr int kSpotOverlayDepth = depth::kDisplay - 10;

namespace detail {
// "Chapter7Btn" for chapter 7, made at compile time for the kind's name.
template <int C>
struct ChapterBtnName {
  static constexpr std::pair<std::array<char, 16>, std::size_t> make() {
    std::array<char, 16> s{};
    std::size_t n = 0;
    for (char ch : std::string_view("Chapter")) s[n++] = ch;
    if (C >= 10) s[n++] = static_cast<char>('0' + C / 10);
    s[n++] = static_cast<char>('0' + C % 10);
    for (char ch : std::string_view("Btn")) s[n++] = ch;
    return {s, n};
  }
  static constexpr auto made = make();
  static constexpr std::string_view value{made.first.data(), made.second};
};
}  // namespace detail

template <int C>
class ChapterBtn final : public Kind<ChapterBtn<C>, StageButton> {
  static_assert(C >= 1 && C <= 35);

 public:
  static constexpr std::string_view kName = detail::ChapterBtnName<C>::value;
  int chapter() const override { return C; }
};

using Chapter1Btn = ChapterBtn<1>;
using Chapter2Btn = ChapterBtn<2>;
using Chapter3Btn = ChapterBtn<3>;
using Chapter4Btn = ChapterBtn<4>;
using Chapter5Btn = ChapterBtn<5>;
using Chapter6Btn = ChapterBtn<6>;
using Chapter7Btn = ChapterBtn<7>;
using Chapter8Btn = ChapterBtn<8>;
using Chapter9Btn = ChapterBtn<9>;
using Chapter10Btn = ChapterBtn<10>;
using Chapter11Btn = ChapterBtn<11>;
using Chapter12Btn = ChapterBtn<12>;
using Chapter13Btn = ChapterBtn<13>;
using Chapter14Btn = ChapterBtn<14>;
using Chapter15Btn = ChapterBtn<15>;
using Chapter16Btn = ChapterBtn<16>;
using Chapter17Btn = ChapterBtn<17>;
using Chapter18Btn = ChapterBtn<18>;
using Chapter19Btn = ChapterBtn<19>;
using Chapter20Btn = ChapterBtn<20>;
using Chapter21Btn = ChapterBtn<21>;
using Chapter22Btn = ChapterBtn<22>;
using Chapter23Btn = ChapterBtn<23>;
using Chapter24Btn = ChapterBtn<24>;
using Chapter25Btn = ChapterBtn<25>;
using Chapter26Btn = ChapterBtn<26>;
using Chapter27Btn = ChapterBtn<27>;
using Chapter28Btn = ChapterBtn<28>;
using Chapter29Btn = ChapterBtn<29>;
using Chapter30Btn = ChapterBtn<30>;
using Chapter31Btn = ChapterBtn<31>;
using Chapter32Btn = ChapterBtn<32>;
using Chapter33Btn = ChapterBtn<33>;
using Chapter34Btn = ChapterBtn<34>;
using Chapter35Btn = ChapterBtn<35>;

// Creates a member of chapter c's stage-button kind (1 to 35) at (x, y).
StageButton* create_chapter_button(World& world, int chapter, double x, double y);

class StageBoss final : public Kind<StageBoss, StageButton> {
 public:
  static constexpr std::string_view kName = "StageBoss";

  void on_create() override;
  int stage() const override;  // 10c for face c, 0 for the lock face
};

// The mark on the boss spot of a cleared chapter; no behaviour of its own, so a touch on it
// reaches the boss button beneath.
class StageBossc final : public Kind<StageBossc> {
 public:
  static constexpr std::string_view kName = "StageBossc";
  static constexpr int kDepth = kSpotOverlayDepth;

  void on_create() override;
};

// Sets `stage_name`, asks for the stage's battle screen and plays the start sound.
void start_stage(World& world, int stage);

}  // namespace vm
