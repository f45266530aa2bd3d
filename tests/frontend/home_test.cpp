// The home screen: status panels, hints, the information table, the menu buttons, help and
// the two entries, for a few save states.
#include <gtest/gtest.h>

#include "frontend/entry_buttons.h"
#include "frontend/final_boss.h"
#include "game/sounds.h"
#include "frontend/front_texts.h"
#include "frontend/help.h"
#include "frontend/home.h"
#include "frontend/home_load.h"
#include "frontend/social_dialog.h"
#include "frontend/quit_dialog.h"
#include "frontend/rank.h"
#include "frontend/front_art.h"
#include "frontend/home_scene.h"
#include "frontend/story.h"
#include "shop/exit_shop.h"
#include "shop/point_menu.h"
#include "shop/shop_tabs.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

// Checks what the home screen draws and what its buttons do, starting from the state of a new
// player. A test writes the fields it needs straight into gs(), calls home() to open the screen
// over that state and draw one frame, then taps at canvas positions and looks again. Drawing is
// checked through the canvas helpers, which see just the last frame stepped, and behaviour through
// entity counts, the open screen, the sounds played and the game services. Positions and texts are
// compared exactly, so moving a panel by one unit fails here.
class HomeTest : public test::FrontFixture {
 protected:
  // The test's save folder is still empty at this point, so the boot gives a new game. It leaves
  // the prologue open, which is why tests call home() themselves.
  void SetUp() override { boot(); }
  // Opening builds the screen from gs() as it stands, and the one step fills the canvas. Fields
  // that a panel should show therefore go in before this call.
  void home() {
    open(kHomeScreen);
    step();
  }
  // Gives the first button with this face, or nullptr if the open screen has none. The pointer
  // belongs to that screen, so look the button up again after another home().
  Home* menu(int face) {
    Home* found = nullptr;
    world.each<Home>([&](Home& h) {
      if (h.face == face && !found) found = &h;
    });
    return found;
  }
  // Only adds marks: stages above the given one keep theirs, and 0 marks nothing. A table of cases
  // must zero stg first if a smaller number may follow a larger one.
  void clear_through(int stage) {
    for (int n = 1; n <= stage; ++n) gs().stg[static_cast<std::size_t>(n)] = 15;
  }
  // A panel is recognised by its background box, which runs from x 15 to x 705; its top and bottom
  // tell which panel it is. The bands are 130 high with a gap of 5: hero 165 to 295, Quessa 300 to
  // 430, Pelloc 435 to 565, tower 570 to 700.
  bool band(double top, double bottom) const {
    for (const auto& b : canvas.boxes)
      if (b.r.x1 == 15 && b.r.x2 == 705 && b.r.y1 == top && b.r.y2 == bottom) return true;
    return false;
  }
  // Whether `text` was drawn at (x, y) in `colour`.
  bool drawn_at(std::string_view text, double x, double y, Color colour) const {
    for (const auto& t : canvas.texts)
      if (t.text == text && t.x == x && t.y == y && t.style.color == colour) return true;
    return false;
  }
  // The value drawn right-aligned on a row that starts at `y` in the column ending at `x`.
  std::string value_at(double x, double y) const {
    for (const auto& t : canvas.texts)
      if (t.x == x && t.y == y && t.style.halign == HAlign::Right) return t.text;
    // A missing value comes back as an empty string, so comparing it with the expected text fails
    // without a separate check for presence.
    return "";
  }
};

// The scene of the three friends at the nexus lies in the band between the hero's panel and
// the menu, under everything else HomeLoad draws, in the land of the chapter in progress.
TEST_F(HomeTest, TheSceneFillsTheBandUnderThePanelsInTheLandOfTheChapterInProgress) {
  // The cases sit on both sides of a change: 49 and 50 cleared differ by one stage but go from
  // Meadow to Woods, and 350 and 351 go from Ash to Dawn.
  struct Case {
    int cleared;
    front_art::Land land;
  } cases[] = {{0, front_art::Land::Meadow},
               {49, front_art::Land::Meadow},
               {50, front_art::Land::Woods},
               {174, front_art::Land::Peaks},
               {350, front_art::Land::Ash},
               {351, front_art::Land::Dawn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    // clear_through never removes a mark, so each case starts from none and the table can be
    // reordered freely.
    gs().stg.fill(0);
    clear_through(c.cleared);
    gs().quessa_skin = 0;  // a panel over the scene
    home();
    const test::RecordingDraw::Sprite* scene = canvas.sprite_of(kHomeScenePicture);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->frame, static_cast<int>(c.land));
    const PictureDef& pic = PictureBook::game().get(kHomeScenePicture);
    EXPECT_EQ(scene->x, 15);
    EXPECT_EQ(scene->y, kHomeSceneTop);
    // The picture is placed by its top left corner and scaled from its own size, so the drawn
    // width must come to 705 - 15 = 690 whatever the size of the art.
    EXPECT_EQ(scene->x + pic.width * scene->xscale, 705);
    EXPECT_EQ(scene->y + pic.height * scene->yscale, kHomeSceneBottom) << "the band, to the menu's row";
    for (const auto& b : canvas.boxes)
      if (b.r.x1 == 15 && b.r.x2 == 705) {
        // Sprites and boxes draw their order from one counter that restarts with each frame, so
        // the two numbers compare directly and the larger one lies on top.
        EXPECT_GT(b.order, scene->order) << "the panels lie over the scene";
      }
  }
  tap(360, 745);  // the information table
  EXPECT_EQ(canvas.sprite_of(kHomeScenePicture), nullptr) << "the table stands alone";
}

TEST_F(HomeTest, ANewGameShowsTheHeroPanelAndTheWelcome) {
  home();
  EXPECT_TRUE(band(165, 295));
  // Nothing is owned in a new game, so the bands of Quessa, Pelloc and the tower are all absent.
  EXPECT_FALSE(band(300, 430));
  EXPECT_FALSE(band(435, 565));
  EXPECT_FALSE(band(570, 700));
  struct Cell {
    double x, y;
    const char* value;
  } cells[] = {{390, 170, "1 / 50"},  {685, 170, "100 / 100"}, {390, 195, "3"},    {685, 195, "0 %"},
               {390, 220, "1.15 / s"}, {685, 220, "1 % / s"},   {390, 245, "14"},  {685, 245, "3 s"},
               {390, 270, "5 s"},     {685, 270, "5"}};  // a count of charges, no unit
  for (const Cell& c : cells) EXPECT_EQ(value_at(c.x, c.y), c.value) << c.x << "," << c.y;
  const test::RecordingDraw::Text* welcome = canvas.find(front_text::kWelcome);
  ASSERT_NE(welcome, nullptr);
  // This height falls inside Quessa's band (300 to 430), which is empty here.
  EXPECT_EQ(welcome->y, 320);
  // Fragments are enough to rule out the three purchase hints: two begin with the first one and
  // the tower's ends with the second.
  EXPECT_FALSE(canvas.contains("Fight with") || canvas.contains("Tower!"));
  EXPECT_TRUE(canvas.find(" Achievement"));
  EXPECT_TRUE(canvas.find("Caution : Data deleted when game is deleted is also removed!"));
  EXPECT_EQ(world.count<Enter1>(), 2);
  EXPECT_EQ(world.count<Home>(), 7) << "five menu buttons and the two social buttons";
}

TEST_F(HomeTest, EveryLabelCaptionAndTheCautionLineReadAndStandAsTheyShould) {
  // Skin 0 is an ally's classic look and counts as owned, so these three lines bring up every
  // panel and with it every label in the table below.
  gs().quessa_skin = 0;
  gs().pelloc_skin = 0;
  gs().tower = 1;
  home();
  const Color grey{160, 155, 140, 255};
  struct Label {
    const char* text;
    double x, y;
  } labels[] = {
      // the hero's two columns
      {"Level.", 150, 170}, {"Attack Damage", 150, 195}, {"Attack Speed", 150, 220},
      {"Ability Power", 150, 245}, {"Trap Cooltime", 150, 270},
      {"HP / Mana", 425, 170}, {"Critical Chance", 425, 195}, {"Mana Regen", 425, 220},
      {"Slow Down Time", 425, 245}, {"Trap Charge", 425, 270},
      // Quessa, Pelloc, the tower
      {"Level.", 150, 330}, {"Attack Damage", 150, 355}, {"Attack Speed", 150, 380},
      {"Level.", 150, 455}, {"Ability Power", 150, 480}, {"Cooltime", 150, 505}, {"Attack Range", 150, 530},
      {"Level.", 150, 600}, {"Attack Damage", 150, 625}, {"Attack Speed", 150, 650},
      // the captions under the menu, each with its leading blank, and the caution line
      {" Rank", 120, 785}, {" Achievement", 240, 785}, {" Inform", 360, 785}, {" Story", 480, 785},
      {" Help", 600, 785}, {"Caution : Data deleted when game is deleted is also removed!", 360, 1230},
  };
  // Labels share their y with the values to their right, in rows 25 apart. The captions stand 40
  // below the centres of their buttons, which are tapped at y 745.
  for (const Label& l : labels) EXPECT_TRUE(drawn_at(l.text, l.x, l.y, grey)) << l.text << " at " << l.x << "," << l.y;
}

TEST_F(HomeTest, TheInformationTableReadsItsElevenRows) {
  home();
  tap(360, 745);
  // Stops here if the tap did not open the table; otherwise every row below would fail as well and
  // hide the cause.
  ASSERT_EQ(world.read(&HomeLoad::menu), 2);
  EXPECT_TRUE(drawn_at("= INFORMATION =", 360, 205, {250, 240, 100, 255}));
  const std::string boss = std::string(kFinalBossName) + ": ";
  const std::string labels[] = {"Total experience :", boss, "Total Monster : ", "Total Gold : ", "Total Zek : ",
                                "Kobbin's Attack Damage: ", "Kobbin's Ability Power : ", "Quessa's Attack Power : ",
                                "Pelloc's Ability Power : ", "Tower's Attack Damage : ", "Dragon Hunt : "};
  // Rows are 40 apart, from y 260 for row 0 to y 660 for row 10.
  for (int r = 0; r < 11; ++r) {
    EXPECT_TRUE(drawn_at(labels[r], 30, 260 + 40 * r, {160, 155, 140, 255})) << labels[r];
    // All rows are 0 for a new player, even Kobbin's attack damage, where the hero's panel shows
    // 3: the table's figure is a different one. Since equal zeros cannot reveal swapped values,
    // the toggle test below fills some rows with distinct numbers.
    EXPECT_TRUE(drawn_at("0", 690, 260 + 40 * r, {174, 147, 83, 255})) << labels[r];
  }
}

TEST_F(HomeTest, TheHelpPanelReadsItsFiveSections) {
  home();
  tap(600, 745);
  ASSERT_EQ(world.count<Help>(), 1);
  const Color yellow{250, 240, 100, 255}, grey{160, 155, 140, 255};
  struct Section {
    double y;
    const char* heading;
    double heading_x;
    const char* body;
  } sections[] = {
      {287, "Gold", 70, "You can get gold by killing enemies or clearing the stage.#Upgrade items to gold."},
      {357, "Zek", 70,
       "You can get the Zek by clearing the stage or watching the#ad.  If you kill a champion, you get a Zek.#"
       "With Zek, you can get colleagues, upgrade and buy skins."},
      {462, "How to#Play", 30,
       "1.Defeat the descending enemies with attacks and trap!#2.If Kobbin's HP is zero, Kobbin will die.#"
       "3.When Kobbin is dead, enemies break into the nexus.#4.Nexus HP is reduced by 1 per enemy.#"
       "5.When the Nexus HP is 0, it will be defeated.##■Level Up allows you to upgrade your Stats."},
      {672, "Material##Item", 30,
       "Destroying enemies randomly obtains a material item.#You can make powerful weapons by synthesizing "
       "materials.#If you give the cute Mimbo the cake, give Zek."},
      {777, "Dragon#Hunt", 30, "If you hunt a dragon, you get gold, Zek, and buff effects."},
  };
  for (const Section& s : sections) {
    EXPECT_TRUE(drawn_at(s.heading, s.heading_x, s.y, yellow)) << s.heading;
    // The canvas keeps a text as it was passed, with its # marks, so a body of several lines is
    // compared as one string at the position of its first line.
    EXPECT_TRUE(drawn_at(s.body, 120, s.y, grey)) << s.heading;
  }
  const test::RecordingDraw::Text* title = canvas.find("HELP");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 360);
  EXPECT_EQ(title->y, 220);
  // The contact line is taken from the settings, so this check follows a change of the address.
  EXPECT_TRUE(drawn_at(services.settings().text("help_contact"), 360, 840, {174, 147, 83, 255}));
}

TEST_F(HomeTest, TheShopButtonOpensTheShopAndTheBackKeyWaitsForItToClose) {
  home();
  ASSERT_EQ(world.count<PointMenu>(), 1);
  const PointMenu* shop = world.first<PointMenu>();
  ASSERT_NE(shop, nullptr);
  // The button's place is checked by outlines and not by fixed numbers: it may move as long as it
  // touches neither the rank bar's texts nor another button, where one release could act on both.
  Rect r = shop->outline();
  EXPECT_FALSE(r.overlaps({150, 40, 340, 140})) << "clear of the rank bar's texts";
  world.each<Home>([&](Home& h) { EXPECT_FALSE(r.overlaps(h.outline())) << h.face; });
  world.each<Enter1>([&](Enter1& e) { EXPECT_FALSE(r.overlaps(e.outline())) << e.face; });
  tap(shop->x, shop->y);
  ASSERT_TRUE(world.exists<Shop1>());
  EXPECT_EQ(world.count<Home>() + world.count<Enter1>(), 0) << "the shop covers the home screen's buttons";
  // While the shop is open the back key must not reach the home screen and open the quit dialog
  // over it.
  back();
  step();
  EXPECT_FALSE(world.exists<Gameend>());
  const ExitShop* close = world.first<ExitShop>();
  ASSERT_NE(close, nullptr);
  tap(close->x, close->y);
  // All seven are back once the shop closes, so the back key can open the quit dialog again.
  EXPECT_EQ(world.count<Home>(), 7);
  back();
  step();
  EXPECT_TRUE(world.exists<Gameend>());
}

TEST_F(HomeTest, AllyAndTowerPanelsKeepTheirBandsAndShowTheirSkins) {
  // A skin field holds 10000 while the ally is not bought, 0 for the classic look and a small
  // number for a bought skin. Quessa's skin picture stands at x 630 when alone and moves to 535
  // when the hero wears a skin too.
  struct Case {
    const char* name;
    double quessa, pelloc, tower, hero_skin;
    bool quessa_band, pelloc_band, tower_band;
    double quessa_skin_x;  // 0: no Quessa skin picture
  } cases[] = {
      {"Quessa in her classic look", 0, 10000, 0, 0, true, false, false, 0},
      {"Quessa in skin 3", 3, 10000, 0, 0, true, false, false, 630},
      {"Quessa in skin 3 beside a hero skin", 3, 10000, 0, 4, true, false, false, 535},
      {"the tower alone keeps its own band", 10000, 10000, 1, 0, false, false, true, 0},
      {"everything bought", 2, 5, 1, 1, true, true, true, 535},
  };
  // Each case sets all four fields, so nothing carries over from the case before.
  for (const Case& c : cases) {
    gs().quessa_skin = c.quessa;
    gs().pelloc_skin = c.pelloc;
    gs().tower = c.tower;
    gs().kbn_skin = c.hero_skin;
    home();
    EXPECT_EQ(band(300, 430), c.quessa_band) << c.name;
    EXPECT_EQ(band(435, 565), c.pelloc_band) << c.name;
    EXPECT_EQ(band(570, 700), c.tower_band) << c.name;
    const test::RecordingDraw::Sprite* q = canvas.sprite_of("skin_quessa");
    if (c.quessa_skin_x == 0) {
      EXPECT_EQ(q, nullptr) << c.name;
    } else {
      ASSERT_NE(q, nullptr) << c.name;
      EXPECT_EQ(q->x, c.quessa_skin_x) << c.name;
      // The skin number is also the frame of the picture: skin 3 is frame 3.
      EXPECT_EQ(q->frame, c.quessa) << c.name;
    }
    const test::RecordingDraw::Sprite* k = canvas.sprite_of("skin_kobbin");
    EXPECT_EQ(k != nullptr, c.hero_skin > 0) << c.name;
    const test::RecordingDraw::Sprite* p = canvas.sprite_of("skin_pelloc");
    // Owned is not enough for a picture: 5 shows one, while 0 (classic look) and 10000 (not
    // bought) show none.
    EXPECT_EQ(p != nullptr, c.pelloc > 0 && c.pelloc < 5000) << c.name;
  }
}

TEST_F(HomeTest, TheAllyRowsShowTheirStats) {
  gs().quessa_skin = 0;
  gs().quessa_lv = 12;
  gs().quessa_atk = 41;
  gs().quessa_apd = 48;
  gs().pelloc_skin = 0;
  gs().pelloc_ground = 0.9;
  gs().tower = 1;
  gs().tower_apd = 120;
  home();
  EXPECT_EQ(value_at(390, 330), "12 / 30");
  EXPECT_EQ(value_at(390, 355), "41");
  // The field is a delay, so a larger value means a slower attack: 30 / 48 = 0.625, which prints
  // as 0.62. The tower's 120 gives 30 / 120 = 0.25 below.
  EXPECT_EQ(value_at(390, 380), "0.62 / s");
  EXPECT_TRUE(canvas.find("Ability Power"));
  // The range shown is 3 more than the field: 0.9 reads as 3.90.
  EXPECT_EQ(value_at(390, 530), "3.90");
  EXPECT_EQ(value_at(390, 650), "0.25 / s");
}

TEST_F(HomeTest, OneHintShowsAtATime) {
  // When several purchases are open, the one offered latest in the game wins. At stage 50 Pelloc
  // goes before Quessa, and at stage 170 the tower goes before both; once it is built, the hint
  // falls back to Pelloc although Quessa is missing too.
  struct Case {
    const char* name;
    int cleared;
    double quessa, pelloc, tower;
    const char* hint;  // "" none
  } cases[] = {
      {"chapter 1 cleared, Quessa not bought", 10, 10000, 10000, 0, "Fight with Quessa!"},
      {"chapter 1 cleared, Quessa bought", 10, 0, 10000, 0, ""},
      {"stage 50 cleared, no ally bought", 50, 10000, 10000, 0, "Fight with Pelloc!"},
      {"stage 170 cleared, nothing bought", 170, 10000, 10000, 0, "Build a Tower!"},
      {"stage 170 cleared, the tower built", 170, 10000, 10000, 1, "Fight with Pelloc!"},
  };
  for (const Case& c : cases) {
    gs().stg.fill(0);
    clear_through(c.cleared);
    gs().quessa_skin = c.quessa;
    gs().pelloc_skin = c.pelloc;
    gs().tower = c.tower;
    home();
    // Summing over all three texts catches a second hint drawn beside the right one, which looking
    // for the expected text alone would miss.
    int hints = canvas.count("Fight with Quessa!") + canvas.count("Fight with Pelloc!") + canvas.count("Build a Tower!");
    EXPECT_EQ(hints, std::string(c.hint).empty() ? 0 : 1) << c.name;
    if (*c.hint) {
      const test::RecordingDraw::Text* t = canvas.find(c.hint);
      ASSERT_NE(t, nullptr) << c.name;
      EXPECT_EQ(t->y, 650);
    }
    EXPECT_EQ(canvas.find(front_text::kWelcome), nullptr) << "the welcome goes with chapter 1";
  }
}

TEST_F(HomeTest, TheInformationToggleSwitchesTheTableAndItsHighlight) {
  // The fraction is there on purpose: the table must cut it and show 1500, where display_number
  // alone would write 1500.70.
  gs().tot_gold = 1500.7;
  gs().devil = 3;
  gs().dragon_kill = 7;
  home();
  Home* info = menu(Home::kInformation);
  ASSERT_NE(info, nullptr);
  tap(info->x, info->y);
  EXPECT_EQ(world.read(&HomeLoad::menu), 2);
  EXPECT_EQ(info->tint, Home::kHighlight);
  ASSERT_TRUE(canvas.find("= INFORMATION ="));
  EXPECT_FALSE(band(165, 295)) << "the table takes the place of the panels";
  // Row 3 is the total gold, row 1 the final boss and row 10 the dragon hunts, each given its own
  // number so that a mix-up shows.
  EXPECT_EQ(value_at(690, 260 + 40 * 3), "1500");
  EXPECT_EQ(value_at(690, 260 + 40 * 1), "3");
  EXPECT_TRUE(canvas.find(std::string(kFinalBossName) + ": "));
  EXPECT_EQ(value_at(690, 260 + 40 * 10), "7");
  // A press on the toggle released elsewhere keeps its state and its highlight.
  press(info->x, info->y);
  step();
  // The pressed tint replaces the highlight while the button is held, so the button has to restore
  // the highlight itself when the release lands elsewhere.
  EXPECT_EQ(info->tint, TintButton::kPressedTint);
  release(360, 1000);
  step();
  EXPECT_EQ(info->tint, Home::kHighlight);
  EXPECT_EQ(world.read(&HomeLoad::menu), 2);
  tap(info->x, info->y);
  EXPECT_EQ(world.read(&HomeLoad::menu), 0);
  EXPECT_EQ(info->tint, kWhite);
  EXPECT_TRUE(band(165, 295));
  tap(info->x, info->y);
  home();  // leaving and reopening
  // The table is not remembered: a reopened home screen starts with the panels, and its new button
  // starts switched off.
  EXPECT_EQ(world.read(&HomeLoad::menu), 0);
  EXPECT_EQ(menu(Home::kInformation)->btn, 0);
}

TEST_F(HomeTest, EveryActingMenuReleaseClearsTheHuntFlag) {
  // The loop relies on the faces being consecutive values from kLeaderboards to kStore. A face
  // added between them is tested too and must have a button on the home screen.
  for (int face = Home::kLeaderboards; face <= Home::kStore; ++face) {
    // Reopened for each face, because the button before may have left the table or the help panel
    // open.
    home();
    gs().dragon_stage = 1;
    Home* b = menu(face);
    ASSERT_NE(b, nullptr) << face;
    press(b->x, b->y);
    step();
    release(b->x + 200, b->y + 200);
    step();
    EXPECT_EQ(gs().dragon_stage, 1) << "a press released elsewhere does nothing: " << face;
    // Drops the sounds so far, so that the single select sound counted below comes from this tap.
    audio().clear_events();
    tap(b->x, b->y);
    EXPECT_EQ(gs().dragon_stage, 0) << face;
    EXPECT_EQ(audio().plays(snd::kSelect), 1) << face;
    services.game_services().take_press();  // closes an overlay the button opened
  }
}

TEST_F(HomeTest, TheLeaderboardsAndAchievementsButtonsReachTheGameServices) {
  services.settings().set("online", "1");
  ASSERT_TRUE(services.game_services().signed_in()) << "the boot signed in";
  gs().kb_lv = 23;
  gs().tot_mon = 6120;
  gs().devil = 2;
  // Nineteen stages pass stage 5 and the ten of chapter 1 but stop one short of chapter 2, so the
  // first two achievements stand at 100 and the third at 0.
  clear_through(19);
  home();
  Home* boards = menu(Home::kLeaderboards);
  tap(boards->x, boards->y);
  EXPECT_EQ(services.game_services().overlay(), GameServices::Overlay::Leaderboards);
  EXPECT_EQ(services.game_services().score(services.settings().text("lb_level")), 23);
  EXPECT_EQ(services.game_services().score(services.settings().text("lb_monsters")), 6120);
  EXPECT_EQ(services.game_services().score(services.settings().text("lb_final")), 2);
  // Closes the leaderboards first, so that the overlay seen after the next tap is the one that tap
  // opened.
  services.game_services().take_press();
  Home* ach = menu(Home::kAchievements);
  tap(ach->x, ach->y);
  EXPECT_EQ(services.game_services().overlay(), GameServices::Overlay::Achievements);
  EXPECT_EQ(services.game_services().achievement(services.settings().text("ach_stage5")), 100);
  EXPECT_EQ(services.game_services().achievement(services.settings().text("ach_chapter1")), 100);
  EXPECT_EQ(services.game_services().achievement(services.settings().text("ach_chapter2")), 0);
}

// A run that opens on the home screen skips the boot, which is what signs in.
class SignedOutHomeTest : public test::FrontFixture {};

// One tap has to sign in, post the scores and open the overlay; a player who is signed out must
// not have to tap twice.
TEST_F(SignedOutHomeTest, TheMenuAsksForASignInAndGoesOnAtOnce) {
  services.settings().set("online", "1");
  start(kHomeScreen);
  step();
  // Without this check the test would also pass for a player who was signed in from the start, and
  // prove nothing.
  ASSERT_FALSE(services.game_services().signed_in());
  gs().kb_lv = 7;
  tap(120, 745);  // the leaderboards
  EXPECT_TRUE(services.game_services().signed_in());
  EXPECT_EQ(services.game_services().overlay(), GameServices::Overlay::Leaderboards);
  EXPECT_EQ(services.game_services().score(services.settings().text("lb_level")), 7)
      << "the scores are posted in the same tap";
}

TEST_F(HomeTest, HelpOpensAndTheNextPressClosesIt) {
  home();
  Home* help = menu(Home::kHelp);
  tap(help->x, help->y);
  ASSERT_EQ(world.count<Help>(), 1);
  EXPECT_TRUE(canvas.find("HELP"));
  EXPECT_TRUE(canvas.find("Contact: support@vellmarch.example"));
  EXPECT_TRUE(world.exists<HomeLoad>()) << "help suspends nothing";
  // The spot is far from the panel and the buttons. The count is checked before the release,
  // because the press itself closes the panel.
  press(700, 1270);
  step();
  EXPECT_EQ(world.count<Help>(), 0) << "a press anywhere closes it";
  release(700, 1270);
  step();
  tap(help->x, help->y);
  ASSERT_EQ(world.count<Help>(), 1);
  // A press on the help button closes the panel and arms the button; the release opens a new one.
  press(help->x, help->y);
  step();
  EXPECT_EQ(world.count<Help>(), 0);
  release(help->x, help->y);
  step();
  EXPECT_EQ(world.count<Help>(), 1);
}

// The shop button stands on the help panel's lower edge, by its contact line: the panel must
// lie over it while it shows, or the button hides the address.
TEST_F(HomeTest, TheHelpPanelLiesOverTheShopButton) {
  home();
  Home* help = menu(Home::kHelp);
  tap(help->x, help->y);
  ASSERT_EQ(world.count<Help>(), 1);
  const test::RecordingDraw::Box* panel = nullptr;
  for (const auto& b : canvas.boxes)
    if (b.r.x1 == 20 && b.r.y1 == 200 && b.r.x2 == 700 && b.r.y2 == 880) panel = &b;
  ASSERT_NE(panel, nullptr);
  const test::RecordingDraw::Sprite* shop = canvas.sprite_of("shop_point_menu");
  ASSERT_NE(shop, nullptr);
  // Makes sure the two really overlap, at a point 40 above the button's own position. If they
  // stood apart, the order checked next would not matter.
  ASSERT_TRUE(panel->r.contains(shop->x, shop->y - 40)) << "the button reaches into the panel";
  EXPECT_LT(shop->order, panel->order);
}

TEST_F(HomeTest, TheBackKeyOpensTheQuitDialogOverTheHelpPanel) {
  home();
  tap(600, 745);
  ASSERT_EQ(world.count<Help>(), 1);
  back();
  step();
  ASSERT_TRUE(world.exists<Gameend>()) << "the help panel suspends nothing, the back key's entity neither";
  EXPECT_EQ(world.count<Help>(), 0) << "the dialog freezes the panel with the rest";
  // Frozen entities are left out of world.count but still exist, so closing the dialog gives back
  // the same open panel.
  tap(kQuitNoX, kQuitButtonY);
  EXPECT_FALSE(world.exists<Gameend>());
  EXPECT_EQ(world.count<Help>(), 1) << "and No brings it back";
}

TEST_F(HomeTest, TheAdventureEntryOpensTheProgressPageAndTheHuntEntryTheHuntScreen) {
  // A page covers 50 stages: 50 cleared gives 50 / 50 + 1 = page 2, and 350 gives page 8. Stage
  // 351 stays on page 8. With only stage 100 marked the page is 3, so the marks below it are not
  // required.
  struct Case {
    const char* name;
    std::vector<int> cleared_tenths;  // chapters' tenth stages marked cleared
    int page;
  } cases[] = {{"new game", {}, 1},
               {"stage 50 cleared", {50}, 2},
               {"stage 350 cleared", {50, 100, 150, 200, 250, 300, 350}, 8},
               {"stage 351 too", {50, 100, 150, 200, 250, 300, 350, 351}, 8},
               {"inconsistent progress", {100}, 3}};
  for (const Case& c : cases) {
    gs().stg.fill(0);
    // Marks just the listed stages and not those before them, unlike clear_through; the last case
    // depends on that.
    for (int s : c.cleared_tenths) gs().stg[static_cast<std::size_t>(s)] = 15;
    home();
    tap(190, 1069);
    EXPECT_EQ(screen(), stage_select_screen_name(c.page)) << c.name;
  }
  home();
  gs().dragon_stage = 1;
  audio().clear_events();
  tap(530, 1069);
  EXPECT_EQ(screen(), kSelectDragonScreen);
  // The entry leaves the hunt flag alone; the hunt's select panel clears it as its screen opens.
  EXPECT_EQ(gs().dragon_stage, 0) << "cleared by the hunt's select panel";
  EXPECT_EQ(audio().plays(snd::kSelect), 1);
}

TEST_F(HomeTest, TheStandAloneEntryAndTheHomeButtonOfOtherScreens) {
  gs().stg[50] = 15;
  open(kLegalScreen);  // a screen without touch handlers of its own
  StageSelectEnter* e = world.create<StageSelectEnter>(360, 600);
  tap(e->x, e->y);
  EXPECT_EQ(screen(), stage_select_screen_name(2));
  // The first tap has left for the stage select screen, so the plain screen is opened again before
  // the second button is placed.
  open(kLegalScreen);
  Home* h = world.create<Home>(80, 1200);
  gs().dragon_stage = 1;
  tap(h->x, h->y);
  // Outside the home screen a Home button leads back to it, and like the menu buttons it clears
  // the hunt flag on the way.
  EXPECT_EQ(screen(), kHomeScreen);
  EXPECT_EQ(gs().dragon_stage, 0);
}

}  // namespace
}  // namespace vm
