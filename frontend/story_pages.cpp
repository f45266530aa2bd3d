/*
 * Ties one page number to everything the story needs: its words, its chapter, the stage-select
 * page after it and the run it is read in. That number indexes kTexts, becomes the entity's frame
 * in show_page and is the frame the page picture is painted from, so moving or inserting a table
 * entry shifts the text against the scenes and the page constants. The fade lives in the caller's
 * entity and counter: show_page clears both, then fade_in advances them once per frame. Nothing
 * here keeps state between calls.
 */
#include "frontend/story_pages.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "frontend/story_pictures.h"
#include "game/sounds.h"
#include "platform/draw.h"
#include "platform/entity.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm::story {

namespace {

// The story of Kobbin and the Nexus, one entry per page.
constexpr std::array<PageText, kPageCount> kTexts = {{
    // ---- prologue ----
    {"Vellmarch",
     "Beyond the northern hills lies Vellmarch,#a valley of meadows, mills and mushroom#woods. At its "
     "heart stands the Nexus,#a crystal whose glow keeps the#valley's seasons turning."},
    {"The Rift Opens",
     "One autumn night a rift tore open far#up the old north road. The Nexus#flickered, and out of "
     "the dark beyond#the hills the monsters began to march."},
    {"Kobbin",
     "Kobbin, the young warden of the#mushroom woods, heard the Nexus hum#in alarm. He took up his "
     "sling and a#satchel of spore traps, and he ran#to stand before it."},
    {"The Long Road",
     "Thirty-five lands lie between the Nexus#and the rift. Whatever walks down that#road must "
     "pass Kobbin first.#Hold the line, warden. The march begins."},
    // ---- the meadows ----
    {"Chapter 1  The Mill Meadows",
     "The first wave broke on Kobbin's traps#among the windmills. Word of the small#warden "
     "travelled fast, and Quessa,#a sharp-eyed huntress, came to offer#him her bow."},
    {"Chapter 2  Bramble Lane",
     "Along the hedgerows the monsters crept#in the shade of the thorns. Kobbin#learned to lay "
     "his traps where the lane#narrows, and not one of them slipped by."},
    {"Chapter 3  The Old Orchard",
     "In the orchard the raiders hid among#the fallen apples. Under the roots of#the oldest tree "
     "Kobbin found a pebble#that glowed like a shard of the Nexus."},
    {"Chapter 4  Millbrook Ford",
     "The brook ran high, and the monsters#waded across in long grey lines. Kobbin#held the far "
     "bank until the water#ran clear again."},
    {"Chapter 5  Watchstone Hill",
     "From the old watchstone Kobbin saw the#road wind north for ever. There he met#Pelloc, a "
     "grumbling alchemist whose#bombs shook the hill. \"I'll come along,\"#he said, \"if only to "
     "see this rift.\""},
    // ---- the woods ----
    {"Chapter 6  Mossdeep Wood",
     "Under the moss the ground was soft and#the nights were long. The creatures of#the rift "
     "slipped between the trunks like#shadows, but the traps found them."},
    {"Chapter 7  The Toadstool Ring",
     "Kobbin knew these woods. In the ring of#giant toadstools his spores grew twice#as thick, "
     "and the march stalled in#a cloud of golden dust."},
    {"Chapter 8  Hollow Oak",
     "An oak split by lightning sheltered#a nest of raiders. When it fell silent#the owls came "
     "back, and the three friends#slept there for one quiet night."},
    {"Chapter 9  Fernlight Glade",
     "The ferns of the glade shine at dusk.#By their light Kobbin counted the road:#nine lands "
     "behind him, and the rift#no nearer to closing."},
    {"Chapter 10  Thornheart Grove",
     "At the heart of the woods a great beast#guarded the path. It fell at last among#the thorns, "
     "and the woods of Vellmarch#breathed freely again."},
    // ---- the dunes ----
    {"Chapter 11  The Amber Dunes",
     "Past the woods the land turned to sand.#The dunes wandered by night, and the#monsters rose "
     "out of them at dawn,#hot and restless as the wind."},
    {"Chapter 12  The Glass Flats",
     "Where lightning had struck the sand the#ground was glass. Kobbin's traps could#not take "
     "root there, so he learned#to fight with his sling alone."},
    {"Chapter 13  The Sunken Caravan",
     "Half buried in the sand lay the wagons#of a lost caravan. Among them Kobbin#found maps of "
     "the north road, marked#in a hand that trembled."},
    {"Chapter 14  Mirage Wells",
     "Every well showed water, and most of#them lied. Quessa tested each one with#an arrow "
     "before they drank, and the#only true well was guarded."},
    {"Chapter 15  The Red Mesa",
     "On the red mesa the rift's creatures#had built a camp of bones. Pelloc's#blasts tumbled "
     "it into the canyon,#and the desert road lay open."},
    // ---- the peaks ----
    {"Chapter 16  Frostmere",
     "The air grew thin and cold. Across the#frozen mere the monsters slid out of#the mist, and "
     "the ice cracked under#every step of the battle."},
    {"Chapter 17  Windcut Pass",
     "In the pass the wind cut like a blade.#The three friends raised a stone tower#at its mouth, "
     "and from its top the#whole pass could be watched."},
    {"Chapter 18  The Ice Stair",
     "A stair of blue ice climbed the#mountain. Every step was won against#creatures that slid "
     "down from above,#hurling shards of frost."},
    {"Chapter 19  Whiteveil Lake",
     "Snow fell without a sound on the lake.#Under the ice something vast turned#over in its "
     "sleep, and Kobbin walked#very softly across."},
    {"Chapter 20  The Hoarfrost Crown",
     "On the summit the frost had a master.#When it shattered the snow stopped, and#far to the "
     "north Kobbin saw a dark#glow on the sky: the rift."},
    // ---- the deeps ----
    {"Chapter 21  The Lantern Mine",
     "The road dived under the mountains.#Old miners' lanterns still hung on the#walls, and "
     "Kobbin lit them one by one#while the creatures fled the light."},
    {"Chapter 22  The Echo Halls",
     "In the echo halls every footstep came#back a hundred times. Quessa listened#for the one "
     "that did not belong,#and loosed her arrow at it."},
    {"Chapter 23  The Crystal Vein",
     "The walls glittered with the stone of#the Nexus. Kobbin laid his hand on it#and felt, very "
     "faintly, the heartbeat#of the valley far behind him."},
    {"Chapter 24  The Drowned Gallery",
     "Black water filled the lower tunnels.#Strange things reached up out of it,#and "
     "Pelloc's bombs threw#columns of spray to the ceiling."},
    {"Chapter 25  Deepforge",
     "In the deepest hall a forge still burned,#hammering iron soldiers for the rift.#The friends "
     "put out its fire and#climbed back toward the daylight."},
    // ---- the marsh ----
    {"Chapter 26  Murkwater",
     "Beyond the mountains the land sank into#a marsh. In the murky water every log#might have "
     "teeth, and some of them#did."},
    {"Chapter 27  The Reedmaze",
     "Reeds taller than Kobbin hid a maze of#narrow paths. The swarms came from every#side at "
     "once, and his traps#never rested."},
    {"Chapter 28  The Bog of Lanterns",
     "Pale lights drifted over the bog,#calling travellers off the path. The#things that "
     "followed the lights#were not travellers."},
    {"Chapter 29  Rotroot Marsh",
     "The rift's poison had soaked into the#roots. Kobbin sowed healthy spores in#the mud as he "
     "went, so that the marsh#would heal behind him."},
    {"Chapter 30  The Sinking Shrine",
     "An old shrine was sinking into the#marsh, kept by a hulking warden of the#rift. When the "
     "warden fell, the shrine#rose a hand's breadth from the mud."},
    // ---- the ashlands ----
    {"Chapter 31  The Cinder Road",
     "The marsh dried into ash. The road ran#straight and black toward the rift, and#the sky above "
     "it burned a dull red#by day and by night."},
    {"Chapter 32  The Ash Fields",
     "Nothing grew in the ash fields, not even#Kobbin's spores. The monsters came in#thicker "
     "waves than ever, as if the rift#knew that he was near."},
    {"Chapter 33  The Magma Gate",
     "A gate of cooling rock barred the way,#with fire running in its cracks. Pelloc#found the "
     "weak stone, and the gate#came down with a roar."},
    {"Chapter 34  The Obsidian Spire",
     "From the black spire the whole rift#could be seen: a wound in the world,#breathing out "
     "monsters. Its master#waited at the bottom."},
    {"Chapter 35  The Rift's Edge",
     "At the edge of the rift the last of the#marching host turned to face Kobbin.#Behind them "
     "the dark boiled and#whispered a name."},
    {"Chapter 35  The Name in the Dark",
     "\"Vorgath,\" whispered the dark. The Devil#King of the rift had woken, and he would#not let "
     "his road be closed. Kobbin#gripped his sling and stepped down."},
    // ---- the ending ----
    {"The Devil King Falls",
     "Vorgath rose out of the rift, taller#than the mountains, and he fell like#a broken storm. "
     "His last roar shook#the ash from the sky."},
    {"The Rift Closes",
     "With its master gone, the rift began#to close. Kobbin, Quessa and Pelloc#ran ahead of the "
     "dark as it folded#in upon itself."},
    {"The Road Home",
     "They walked home through thirty-five#lands. Where they passed, grass grew#in the ash, the "
     "marsh ran clear and#the snow melted into streams."},
    {"Dawn over Vellmarch",
     "In Vellmarch the Nexus shone bright and#steady again. Kobbin sat down in its#light and, for "
     "the first time since#autumn, he slept until noon."},
}};

}  // namespace

// Adding 3 steps over the prologue, whose last page is 3: chapter 1 gives 4 and chapter 34 gives
// 37. The cap matters above 35, where the plain sum would turn 36 into page 39 and 37 into the
// first ending page. Pass 1 or more, since chapter 0 gives prologue page 3.
int chapter_page(int chapter) { return chapter >= 35 ? kChapter35First : 3 + chapter; }

// Goes the other way from chapter_page, but not one to one: page 39 gives chapter 35, and chapter
// 35 gives page 38. A page outside the book gets 0 too, just like the prologue and the ending.
int chapter_of_page(int page) {
  if (page >= 4 && page <= 37) return page - 3;
  // Subtracting 3 from page 39 would give 36, so chapter 35's two pages are tested apart from the
  // range above.
  if (page == kChapter35First || page == kChapter35Second) return 35;
  return 0;
}

int select_page_of_chapter(int chapter) {
  // This has to come before the division, which would put chapter 35 on page (35 + 4) / 5 = 7
  // together with 31 to 34.
  if (chapter >= 35) return 8;
  // Chapter 0 would otherwise give 4 / 5 = 0, which is below the first page.
  if (chapter < 1) return 1;
  // Adding 4 makes the integer division round up: 5 gives 9 / 5 = 1, 6 gives 10 / 5 = 2 and 34
  // gives 38 / 5 = 7.
  return (chapter + 4) / 5;
}

// A page's place in its run is page - first + 1, which is what draw_page_marks expects: page 41
// has the run {40, 4}, so it is 2 of 4. The first and last pages both belong to a run, hence the +
// 1 in the counts. A number outside the book comes back as a run of one, so it gets no counter.
PageRun page_run(int page) {
  if (page >= 0 && page <= kPrologueLast) return {0, kPrologueLast + 1};
  if (page == kChapter35First || page == kChapter35Second) return {kChapter35First, 2};
  if (page >= kEndingFirst && page <= kLastPage) return {kEndingFirst, kLastPage - kEndingFirst + 1};
  return {page, 1};
}

// Draws over the page at full size, in screen coordinates, and takes the page's opacity so that
// the marks fade in along with it. The cue is drawn for a run of one as well; only the counter
// depends on `count`.
void draw_page_marks(Draw& d, int page, int count, int bob, double alpha) {
  if (alpha <= 0) return;
  if (count > 1) {
    TextStyle st;
    st.font = FontRole::Small;
    st.size = 22;
    st.color = {214, 190, 120, 255};
    st.halign = HAlign::Left;
    st.valign = VAlign::Middle;
    st.alpha = alpha;
    d.text(52, 1226, std::to_string(page) + " / " + std::to_string(count), st);
  }
  // The cue swings 4 pixels either way around y 1222: at bob 10 the sine is 1 and it sits at 1218,
  // at bob 30 it sits at 1226. The remainder lets the caller's counter run on without wrapping it.
  // The product is already a double when it is divided, so the steps stay smooth.
  const double lift = 4 * std::sin(2 * std::numbers::pi * (bob % kCueBobFrames) / kCueBobFrames);
  d.sprite(PictureBook::game().get(kStoryTapPicture), 0, 640, 1222 - lift, 1, 1, 0, kWhite, alpha);
}

// The reference points into the constant table, so it stays valid for the whole run of the
// program.
const PageText& page_text(int page) {
  // Tested while the number is still signed, because a negative page cast to size_t would become a
  // huge index. Any page outside the table reads as page 0.
  if (page < 0 || page >= kPageCount) page = 0;
  return kTexts[static_cast<std::size_t>(page)];
}

// The caller's `page` and the entity's frame are set together, so the text, the marks and the
// picture agree on the page. `to` is stored as given, without a range check. Clearing the opacity
// alone would not be enough: with an old counter at 60 or above, fade_in would leave the page
// invisible.
void show_page(Entity& e, int& page, int& fade, int to) {
  page = to;
  e.frame = to;
  e.alpha = 0;
  fade = 0;
}

// Call once per frame after show_page. The counter goes up first and keeps counting once the page
// is opaque, while the opacity can rise only on calls 1 to 59. Fifty steps of 0.02 make 1, so 25
// calls give about half opacity, and the spare calls absorb rounding in the sum. The cap keeps the
// last step from passing 1.
void fade_in(Entity& e, int& fade) {
  ++fade;
  if (fade < kFadeFrames && e.alpha < 1) e.alpha = std::min(1.0, e.alpha + kFadeStep);
}

// Other timer numbers play nothing, so a caller can pass on its timer events without sorting them
// first.
void voice_timer(World& w, int timer) {
  if (timer == kTimerVoiceA) {
    play_sound(w, snd::kStoryVoiceA);
  } else if (timer == kTimerVoiceB) {
    play_sound(w, snd::kStoryVoiceC);
    play_sound(w, snd::kTitleMusic, true);
  }
}

}  // namespace vm::story
