// The battle display's pictures: the top bar with its gauges and status panel, the hero's
// face and its experience shade, the tutorial's pointing hand, the nexus, the buff icons and
// auras, the spell buttons and the pause button. Sizes here are
// the layout the display draws against (the gauge widths, the nexus cut, the icon cut) and
// the outline boxes of the buttons are their touch areas.
#pragma once

namespace vm {

class PictureBook;

inline constexpr const char* kDisplayFramePicture = "ui_frame";        // 720 x 144, at (0, 0)
inline constexpr const char* kGaugeBackPicture = "ui_gauge_back";      // behind both gauges
// Its size is also the full fill of the stage controller's time bar, which finds it by name.
inline constexpr const char* kHealthGaugePicture = "hp_gauge";         // 306 x 26
inline constexpr const char* kHealthLossPicture = "ui_hp_loss";        // the red bar, same size
inline constexpr const char* kManaGaugePicture = "ui_mana_gauge";      // 306 x 18
inline constexpr const char* kManaLossPicture = "ui_mana_loss";        // the red bar, same size
inline constexpr const char* kStatusPanelPicture = "ui_status_panel";  // stats column and level badge
inline constexpr const char* kFacePicture = "ui_face";                 // 0 the rim (over), 1 the face (under)
inline constexpr const char* kExpShadePicture = "ui_exp_shade";        // the unfilled share of the face
inline constexpr const char* kHandPicture = "ui_hand";                 // origin at the fingertip
inline constexpr const char* kNexusPicture = "nexus";                  // 0 bright, 1 dark; 100 x 100
inline constexpr const char* kElixirIconsPicture = "elixir_icons";     // 0-3 bright, 4-7 dim; 50 x 50
inline constexpr const char* kBoostIconsPicture = "boost_icons";       // 0-2 bright, 3-5 dim; 50 x 50
inline constexpr const char* kElixirAurasPicture = "elixir_auras";     // 0 and 1, origin at the centre
inline constexpr const char* kSpellButtonsPicture = "spell_buttons";   // 3 heal, 4 revive, 5 barrier
inline constexpr const char* kPauseButtonPicture = "pause_button";     // 0 normal, 1 pressed
// The plate of the revive countdown, centred under its number: frames 0 to 4 a campaign's
// (seconds left 0 to 4), 5 to 9 a hunt's, where the countdown runs out in the defeat.
inline constexpr const char* kCountdownPicture = "ui_countdown";

// Layout the display draws against.
inline constexpr double kGaugeWidth = 306;
inline constexpr double kHealthGaugeHeight = 26;
inline constexpr double kManaGaugeHeight = 18;
inline constexpr double kBuffIconSize = 50;
inline constexpr double kNexusSize = 100;
// The level badge by the face: its centre (where the level is written) and the radius of its
// face inside the rim.
inline constexpr double kLevelBadgeX = 249, kLevelBadgeY = 118, kLevelBadgeRadius = 17;
inline constexpr int kCountdownSeconds = 5;  // frames of one kind of countdown plate

void add_display_pictures(PictureBook& book);

}  // namespace vm
