// The chapter controllers: Stage1 .. Stage35 run the ten stages of their chapter, Stage36 the
// final stage 351. Each is the StageController model with its chapter's number; what differs
// between chapters is their wave data (waves/chapterNN.txt and the chapters folders).
#pragma once

#include "waves/stage_controller.h"

namespace vm::waves {

// Gives each of the 36 chapters its own type over one shared stage model. The classes hold no
// state of their own: the frame hooks, wave slots and time bar values are all inherited from
// StageController. A class adds just a name and a chapter number, and the virtual chapter() is how
// code written against StageController gets that number. Class name, first Kind argument, kName
// and returned number have to agree in each block. The compiler does not compare the string or the
// number with the class, so a slip in either still builds.
class Stage1 final : public Kind<Stage1, StageController> {
 public:
  // Hides the kName that StageController declares. Static members are not virtual, so code holding
  // only a StageController reference would read the base's name through it.
  static constexpr std::string_view kName = "Stage1";
  // Replaces the base's 0, which is no valid chapter: chapter_file_path() returns an empty path
  // for anything outside 1 to 36.
  int chapter() const override { return 1; }
};

class Stage2 final : public Kind<Stage2, StageController> {
 public:
  static constexpr std::string_view kName = "Stage2";
  int chapter() const override { return 2; }
};

class Stage3 final : public Kind<Stage3, StageController> {
 public:
  static constexpr std::string_view kName = "Stage3";
  int chapter() const override { return 3; }
};

class Stage4 final : public Kind<Stage4, StageController> {
 public:
  static constexpr std::string_view kName = "Stage4";
  int chapter() const override { return 4; }
};

class Stage5 final : public Kind<Stage5, StageController> {
 public:
  static constexpr std::string_view kName = "Stage5";
  int chapter() const override { return 5; }
};

class Stage6 final : public Kind<Stage6, StageController> {
 public:
  static constexpr std::string_view kName = "Stage6";
  int chapter() const override { return 6; }
};

class Stage7 final : public Kind<Stage7, StageController> {
 public:
  static constexpr std::string_view kName = "Stage7";
  int chapter() const override { return 7; }
};

class Stage8 final : public Kind<Stage8, StageController> {
 public:
  static constexpr std::string_view kName = "Stage8";
  int chapter() const override { return 8; }
};

class Stage9 final : public Kind<Stage9, StageController> {
 public:
  static constexpr std::string_view kName = "Stage9";
  int chapter() const override { return 9; }
};

// The last chapter whose data file lies directly in waves/: chapter_file_path(10) gives
// waves/chapter10.txt.
class Stage10 final : public Kind<Stage10, StageController> {
 public:
  static constexpr std::string_view kName = "Stage10";
  int chapter() const override { return 10; }
};

// From here on the data files lie in folders of ten chapters: chapter_file_path(11) gives
// waves/chapters11_20/chapter11.txt.
class Stage11 final : public Kind<Stage11, StageController> {
 public:
  static constexpr std::string_view kName = "Stage11";
  int chapter() const override { return 11; }
};

class Stage12 final : public Kind<Stage12, StageController> {
 public:
  static constexpr std::string_view kName = "Stage12";
  int chapter() const override { return 12; }
};

class Stage13 final : public Kind<Stage13, StageController> {
 public:
  static constexpr std::string_view kName = "Stage13";
  int chapter() const override { return 13; }
};

class Stage14 final : public Kind<Stage14, StageController> {
 public:
  static constexpr std::string_view kName = "Stage14";
  int chapter() const override { return 14; }
};

class Stage15 final : public Kind<Stage15, StageController> {
 public:
  static constexpr std::string_view kName = "Stage15";
  int chapter() const override { return 15; }
};

class Stage16 final : public Kind<Stage16, StageController> {
 public:
  static constexpr std::string_view kName = "Stage16";
  int chapter() const override { return 16; }
};

class Stage17 final : public Kind<Stage17, StageController> {
 public:
  static constexpr std::string_view kName = "Stage17";
  int chapter() const override { return 17; }
};

class Stage18 final : public Kind<Stage18, StageController> {
 public:
  static constexpr std::string_view kName = "Stage18";
  int chapter() const override { return 18; }
};

class Stage19 final : public Kind<Stage19, StageController> {
 public:
  static constexpr std::string_view kName = "Stage19";
  int chapter() const override { return 19; }
};

class Stage20 final : public Kind<Stage20, StageController> {
 public:
  static constexpr std::string_view kName = "Stage20";
  // Still in the folder 11_20, since chapter_file_path() counts from (20 - 1) / 10 = 1; chapter 21
  // is the first in the next folder.
  int chapter() const override { return 20; }
};

class Stage21 final : public Kind<Stage21, StageController> {
 public:
  static constexpr std::string_view kName = "Stage21";
  int chapter() const override { return 21; }
};

class Stage22 final : public Kind<Stage22, StageController> {
 public:
  static constexpr std::string_view kName = "Stage22";
  int chapter() const override { return 22; }
};

class Stage23 final : public Kind<Stage23, StageController> {
 public:
  static constexpr std::string_view kName = "Stage23";
  int chapter() const override { return 23; }
};

class Stage24 final : public Kind<Stage24, StageController> {
 public:
  static constexpr std::string_view kName = "Stage24";
  int chapter() const override { return 24; }
};

class Stage25 final : public Kind<Stage25, StageController> {
 public:
  static constexpr std::string_view kName = "Stage25";
  int chapter() const override { return 25; }
};

class Stage26 final : public Kind<Stage26, StageController> {
 public:
  static constexpr std::string_view kName = "Stage26";
  int chapter() const override { return 26; }
};

class Stage27 final : public Kind<Stage27, StageController> {
 public:
  static constexpr std::string_view kName = "Stage27";
  int chapter() const override { return 27; }
};

class Stage28 final : public Kind<Stage28, StageController> {
 public:
  static constexpr std::string_view kName = "Stage28";
  int chapter() const override { return 28; }
};

class Stage29 final : public Kind<Stage29, StageController> {
 public:
  static constexpr std::string_view kName = "Stage29";
  int chapter() const override { return 29; }
};

class Stage30 final : public Kind<Stage30, StageController> {
 public:
  static constexpr std::string_view kName = "Stage30";
  int chapter() const override { return 30; }
};

// Opens the last folder, which is shorter than the others: chapters 31 to 36 share
// waves/chapters31_36.
class Stage31 final : public Kind<Stage31, StageController> {
 public:
  static constexpr std::string_view kName = "Stage31";
  int chapter() const override { return 31; }
};

class Stage32 final : public Kind<Stage32, StageController> {
 public:
  static constexpr std::string_view kName = "Stage32";
  int chapter() const override { return 32; }
};

class Stage33 final : public Kind<Stage33, StageController> {
 public:
  static constexpr std::string_view kName = "Stage33";
  int chapter() const override { return 33; }
};

class Stage34 final : public Kind<Stage34, StageController> {
 public:
  static constexpr std::string_view kName = "Stage34";
  int chapter() const override { return 34; }
};

// The last chapter of ten stages. With 35 chapters of ten, the numbering reaches 350, which leaves
// 351 to Stage36.
class Stage35 final : public Kind<Stage35, StageController> {
 public:
  static constexpr std::string_view kName = "Stage35";
  int chapter() const override { return 35; }
};

// Differs from its siblings only through its data, which holds one stage instead of ten. No code
// here treats it specially, so its stage range has the same first and last number.
class Stage36 final : public Kind<Stage36, StageController> {
 public:
  static constexpr std::string_view kName = "Stage36";
  // The highest number chapter_file_path() accepts. A further chapter needs that limit and the
  // name of the last folder changed as well as a class here.
  int chapter() const override { return 36; }
};

}  // namespace vm::waves
