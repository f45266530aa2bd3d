// Crafting and the Mimbo: each recipe's cost and charge, the refusal, the files written, the
// Mimbo's 80 updates, its result box's Zek, and a box opening over another dialog.
#include "shop/crafting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/sounds.h"
#include "shop/craft_dialog.h"
#include "shop/elixir_dialog.h"
#include "shop/exit_shop.h"
#include "shop/mimbo.h"
#include "shop/shop_tables.h"
#include "tests/shop/shop_test_support.h"

namespace vm::test {
namespace {

// Drives the materials tab by taps at fixed screen points, or by calling material_yes and creating
// boxes directly, then checks the record, the sounds and the files on disk. A row tap opens the
// dialog and its Yes runs the craft. Rows 1 to 4 add a skill charge at once. Row 0 starts a
// MakezekEff1 and MakezekEff2 pair that runs on by itself for 80 updates and ends in a MateBox,
// whose MateOk holds and pays the Zek. The later tests follow which entities are suspended while
// such a box lies over the shop, a dialog or the bare screen.
class Crafting : public ShopTest {
 protected:
  // Needs the shop open at tab 5 with no dialog over it. Rows are 150 apart, so row 0 is tapped at
  // y 350 and row 2 at y 650.
  void craft_row(int set) {
    tap(140, 350 + 150.0 * set);
    yes();
  }
  // The index is the row's number too: tapping row 1 must spend the counts and raise the charge of
  // set(1).
  const shop::MaterialSetDef& set(int s) { return shop::material_sets()[static_cast<std::size_t>(s)]; }
};

TEST_F(Crafting, ANewGameCraftsEverySkillOnceFromItsTenOfEach) {
  // The empty first entry lets the row number index the array directly, as the loop starts at row
  // 1.
  const char* questions[] = {"", "Beam#Consumes 7 each#Make a Beam.", "Storm#Consumes 7 each#Make a Storm.",
                             "Entropy Field.#Consumes 5 each#Make a Entropy Field.",
                             "Quorl Portal.#Consumes 5 each#Make a Quorl Portal."};
  shop_at_tab(5);
  for (int s = 1; s <= 4; ++s) {
    const double charges = gs().*set(s).charge;
    tap(140, 350 + 150.0 * s);
    ASSERT_EQ(world.read(&QuesMate::btn, -1.0), s);
    TextRecorder question = frame_texts();
    EXPECT_TRUE(question.has(questions[s])) << question.all();
    // Cleared after the dialog has opened, so the purchase sound counted below comes from the Yes.
    audio().clear_events();
    yes();
    EXPECT_EQ(gs().*set(s).charge, charges + 1) << s;
    // Each row still finds ten of its own materials, whatever the rows before it spent: 7 units
    // leave 3, 5 units leave 5.
    for (shop::Field f : set(s).counts) EXPECT_EQ(gs().*f, 10 - set(s).units) << s;
    EXPECT_EQ(audio().plays(snd::kPurchase), 1) << s;
    // The file is read straight after the Yes, so the craft itself must have written it. Row 3,
    // the Entropy Field, keeps its charge under "move".
    EXPECT_EQ(on_disk(SaveFile::Mate, std::string(s == 1 ? "beam" : s == 2 ? "storm" : s == 3 ? "move" : "quorl")),
              charges + 1);
  }
  TextRecorder tab = frame_texts();
  // A new game holds 3 storm charges, so one craft shows 4. Ten materials less 7 leave "3 / 7".
  EXPECT_TRUE(tab.has("4 ea")) << tab.all();
  EXPECT_TRUE(tab.has("3 / 7")) << tab.all();
}

TEST_F(Crafting, ExactlyTheRecipeLeavesNothingAndOneShortRefusesEverything) {
  gs().beam1 = gs().beam2 = gs().beam3 = gs().beam4 = 7;
  EXPECT_EQ(material_yes(world, 1), 0);
  EXPECT_EQ(gs().beam1 + gs().beam2 + gs().beam3 + gs().beam4, 0);
  // Three counts are plentiful and the last is one short of 7. A craft that subtracted while still
  // checking would leave storm1 at 493.
  gs().storm1 = gs().storm2 = gs().storm3 = 500;
  gs().storm4 = 6;
  // With the files gone, whatever is found on disk below was written by the refused craft.
  remove_saves();
  audio().clear_events();
  EXPECT_EQ(material_yes(world, 2), 16);
  EXPECT_EQ(notice(), 16);
  EXPECT_EQ(audio().plays(snd::kShopRefusal), 1);
  EXPECT_EQ(gs().storm1, 500);
  EXPECT_EQ(gs().storm4, 6);
  EXPECT_EQ(gs().storm, 3);
  EXPECT_EQ(on_disk(SaveFile::Mate, "storm4"), 6) << "a refused craft writes its files too";
  EXPECT_TRUE(saved(SaveFile::Gold));
}

TEST_F(Crafting, TheRowsOpenTheDialogAndTheMaterialIconsNever) {
  shop_at_tab(5);
  remove_saves();
  tap(240, 335);  // a material icon
  EXPECT_EQ(members<QuesMate>(), 0);
  // Row 2, the storm recipe: 350 + 150 x 2.
  tap(140, 650);
  EXPECT_EQ(members<QuesMate>(), 1);
  EXPECT_TRUE(saved(SaveFile::Mate)) << "the row writes the materials file as the dialog opens";
  no();
  EXPECT_EQ(members<QuesMate>() + members<YesMate>() + members<NoMate>(), 0);
  EXPECT_EQ(gs().storm, 3);
}

// Follows one Mimbo by its counter: both layers at the start, the growth at 70, the box at 80. The
// grant is tied to the box opening, so the Zek is read before that and compared again after OK.
TEST_F(Crafting, TheMimboSpinsEightyUpdatesThenItsBoxGrantsAndSavesItsZek) {
  shop_at_tab(5);
  audio().clear_events();
  craft_row(0);
  ASSERT_EQ(members<MakezekEff1>(), 1);
  ASSERT_EQ(members<MakezekEff2>(), 1);
  EXPECT_EQ(audio().plays(snd::kMimbo1), 1);
  EXPECT_EQ(gs().makezek1 + gs().makezek2 + gs().makezek3 + gs().makezek4, 0);
  EXPECT_EQ(suspended_members<ShopControl>(), 0) << "the shop is live while the Mimbo eats";
  MakezekEff1* mimbo = world.first<MakezekEff1>();
  // The craft's release ran in the input phase, so the update of that frame counted one.
  EXPECT_EQ(mimbo->counter, 1);
  while (mimbo->counter < 70) step();
  // At 70 the first layer is at scale 4 and the second layer is gone.
  EXPECT_EQ(mimbo->xscale, 4);
  EXPECT_EQ(members<MakezekEff2>(), 0);
  EXPECT_EQ(audio().plays(snd::kMimbo2), 1);
  const double zek = gs().zek, tot = gs().tot_zek;
  // Counter 79, the last update without a box. The next step reaches 80 and removes the Mimbo, so
  // its pointer must not be used after that.
  step(9);
  EXPECT_EQ(members<MateBox>(), 0);
  step();
  ASSERT_EQ(members<MateBox>(), 1);
  EXPECT_EQ(members<MakezekEff1>(), 0);
  const double amount = world.first<MateOk>()->amount;
  EXPECT_GE(amount, 1);
  EXPECT_LE(amount, 10);
  EXPECT_EQ(gs().zek, zek + amount);
  EXPECT_EQ(gs().tot_zek, tot + amount);
  EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), zek + amount) << "granted and written as the box opens";
  // Equal counts mean that every shop control is suspended, however many the tab has.
  EXPECT_EQ(suspended_members<ShopControl>(), members<ShopControl>());
  EXPECT_TRUE(frame_texts().has("Mimbo made Zek."));
  audio().clear_events();
  tap(360, 710);
  EXPECT_EQ(members<MateBox>() + members<MateOk>(), 0);
  EXPECT_EQ(suspended_members<ShopControl>(), 0);
  EXPECT_EQ(plays_of(snd::kClassicVictory), 1);
  EXPECT_EQ(gs().zek, zek + amount) << "OK grants nothing more";
}

// The Mimbo's gift is a whole 1 to 10, each as likely as the others, and each box pays its own.
TEST_F(Crafting, TheMimboGivesOneToTenZekEquallyOften) {
  constexpr int kRolls = 5000;
  std::map<int, int> seen;
  const double zek = gs().zek, tot = gs().tot_zek;
  double paid = 0;
  for (int i = 0; i < kRolls; ++i) {
    // Creating the box button rolls the amount and pays it. No step or tap is needed, so the loop
    // measures the roll alone.
    MateOk* ok = world.create<MateOk>(360, 710);
    ASSERT_EQ(ok->amount, std::floor(ok->amount));
    ++seen[static_cast<int>(ok->amount)];
    paid += ok->amount;
    ok->destroy();
  }
  // Must come before the loop below, since seen[v] would add a missing value and hide the gap.
  EXPECT_EQ(seen.size(), 10u);
  // About 500 of each value are expected. The standard deviation is near 21, so a margin of 100
  // rarely fails by chance yet shows a clear bias.
  for (int v = 1; v <= 10; ++v) EXPECT_NEAR(seen[v], kRolls / 10, 100) << v;
  EXPECT_EQ(gs().zek, zek + paid);
  EXPECT_EQ(gs().tot_zek, tot + paid);
}

TEST_F(Crafting, TwoMimbosEndInTwoBoxesAndTheFirstGrowthTakesBothLayers) {
  // Enough for two crafts; what a new game holds is used up by one.
  gs().makezek1 = gs().makezek2 = gs().makezek3 = gs().makezek4 = 20;
  shop_at_tab(5);
  craft_row(0);
  // Sets the second Mimbo at least ten updates behind, so the two reach 70 and 80 at different
  // times.
  step(10);
  craft_row(0);
  EXPECT_EQ(members<MakezekEff1>(), 2);
  EXPECT_EQ(members<MakezekEff2>(), 2);
  MakezekEff1* first = world.first<MakezekEff1>();
  while (first->counter < 70) step();
  // The second Mimbo has not reached 70 itself, yet its layer went with the first one's growth.
  EXPECT_EQ(members<MakezekEff2>(), 0);
  const double zek = gs().zek;
  step(10);
  ASSERT_EQ(members<MateBox>(), 1);
  const double a = world.first<MateOk>()->amount;
  while (members<MakezekEff1>() > 0) step();
  ASSERT_EQ(members<MateBox>(), 2);
  double b = 0;
  // Summing all the buttons and taking off the first amount gives the second without relying on
  // the order of the members.
  for (Entity* e : world.members(MateOk::info())) b += static_cast<MateOk*>(e)->amount;
  b -= a;
  EXPECT_EQ(gs().zek, zek + a + b);
  // Both boxes have their OK at this point, and one tap must close one box, not both.
  tap(360, 710);  // the newer box's OK
  EXPECT_EQ(members<MateBox>(), 1);
  EXPECT_EQ(suspended_members<ShopControl>(), members<ShopControl>()) << "the older box still holds the shop";
  tap(360, 710);
  EXPECT_EQ(members<MateBox>(), 0);
  EXPECT_EQ(suspended_members<ShopControl>(), 0);
}

TEST_F(Crafting, AMimboOutlivesTheShop) {
  shop_at_tab(5);
  craft_row(0);
  // The shop's exit button. The Mimbo must not be removed with the shop controls.
  tap(634, 178);
  EXPECT_EQ(members<ShopControl>(), 0);
  step(80);
  ASSERT_EQ(members<MateBox>(), 1);
  EXPECT_EQ(suspended_members<PointMenu>(), 1) << "the box takes the touches over the screen";
  tap(360, 710);  // over the shop button too
  EXPECT_EQ(members<MateBox>(), 0);
  EXPECT_EQ(members<ShopTab>(), 0) << "the OK's tap opens no shop";
  EXPECT_EQ(suspended_members<PointMenu>(), 0);
}

TEST_F(Crafting, AResultBoxOverAnotherDialogTakesTheTouchesAndGivesTheDialogBack) {
  // Enough for the elixir bought at the end, after the box has closed.
  gs().gold = 5000;
  shop_at_tab(5);
  craft_row(0);
  // Changing tab leaves the Mimbo running, so its box opens over a dialog of another tab.
  tab(2);
  tap(140, 950);  // the elixir dialog, open when the Mimbo is done
  ASSERT_EQ(members<QuesPos>(), 1);
  step(80);
  ASSERT_EQ(members<MateBox>(), 1);
  // One each of Yes, No and the question: the whole dialog is suspended.
  EXPECT_EQ(suspended_members<YesPos>() + suspended_members<NoPos>() + suspended_members<QuesPos>(), 3);
  tap(300, 690);  // where the elixir's Yes stands: suspended, it buys nothing
  EXPECT_EQ(gs().item_pos0, 0);
  tap(360, 710);  // OK
  EXPECT_EQ(members<MateBox>(), 0);
  EXPECT_EQ(suspended_members<QuesPos>() + suspended_members<YesPos>() + suspended_members<NoPos>(), 0);
  // Closing the box wakes what the box suspended and no more. The shop was already held by the
  // dialog, and waking it here would let taps through underneath.
  EXPECT_EQ(suspended_members<ShopControl>(), members<ShopControl>()) << "the elixir dialog still holds the shop";
  yes();
  EXPECT_EQ(gs().item_pos0, 0.25);
  EXPECT_EQ(suspended_members<ShopControl>(), 0);
}

}  // namespace
}  // namespace vm::test
