// The page builders, one placed on each select page: StageBtnLoad on page 1 and
// StageBtnLoad2 to StageBtnLoad7 build five chapter rows each from the stage progress of the
// moment the page opens (covers first, then per row the lock faces, the buttons and the
// cleared mark) and draw the rows' background pictures; StageBtnLoad8 places the final
// stage's entry and the level-cap buttons and draws the final page. They keep no hold on what they create.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

// The builder of a page of chapter rows (pages 1 to 7).
class RowPageBuilder : public Kind<RowPageBuilder> {
 public:
  static constexpr std::string_view kName = "RowPageBuilder";
  static constexpr int kDepth = depth::kField;  // its pictures lie under everything

  virtual int page() const = 0;

  void on_create() override;
  void on_draw(Draw& draw) override;
};

class StageBtnLoad final : public Kind<StageBtnLoad, RowPageBuilder> {
 public:
  static constexpr std::string_view kName = "StageBtnLoad";
  int page() const override { return 1; }
};
class StageBtnLoad2 final : public Kind<StageBtnLoad2, RowPageBuilder> {
 public:
  static constexpr std::string_view kName = "StageBtnLoad2";
  int page() const override { return 2; }
};
class StageBtnLoad3 final : public Kind<StageBtnLoad3, RowPageBuilder> {
 public:
  static constexpr std::string_view kName = "StageBtnLoad3";
  int page() const override { return 3; }
};
class StageBtnLoad4 final : public Kind<StageBtnLoad4, RowPageBuilder> {
 public:
  static constexpr std::string_view kName = "StageBtnLoad4";
  int page() const override { return 4; }
};
class StageBtnLoad5 final : public Kind<StageBtnLoad5, RowPageBuilder> {
 public:
  static constexpr std::string_view kName = "StageBtnLoad5";
  int page() const override { return 5; }
};
class StageBtnLoad6 final : public Kind<StageBtnLoad6, RowPageBuilder> {
 public:
  static constexpr std::string_view kName = "StageBtnLoad6";
  int page() const override { return 6; }
};
class StageBtnLoad7 final : public Kind<StageBtnLoad7, RowPageBuilder> {
 public:
  static constexpr std::string_view kName = "StageBtnLoad7";
  int page() const override { return 7; }
};

// The final stage's page. It creates the final stage's entry and the eight level-cap
// buttons, which are the shop's, and draws their labels.
class StageBtnLoad8 final : public Kind<StageBtnLoad8> {
 public:
  static constexpr std::string_view kName = "StageBtnLoad8";
  static constexpr int kDepth = depth::kField;

  void on_create() override;
  void on_draw(Draw& draw) override;
};

}  // namespace vm
