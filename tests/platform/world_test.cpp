// The runtime's rules, each checked with small fixture kinds.
#include "platform/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/picture_book.h"

namespace vm {
namespace {

// A 20x20 picture with its origin in the middle: the outline is x-10..x+10, y-10..y+10.
const PictureDef& square() {
  // Kinds store the address of this definition in picture, so it has to outlive every entity. A
  // function-local static is built on the first call and keeps one address for the whole run.
  static PictureDef def = [] {
    PictureDef d;
    d.name = "test_square";
    // Four frames let a test make the animation wrap on every step with anim_speed 4, or stop part
    // way at a fraction.
    d.frames = 4;
    d.width = 20;
    d.height = 20;
    d.origin_x = 10;
    d.origin_y = 10;
    // The box spans the whole picture, counted from its corner and not from the origin. With the
    // origin at 10,10 an entity at 100,100 therefore has the outline 90..110 both ways, and the
    // positions in the tests below are chosen from that.
    d.box = {0, 0, 20, 20};
    return d;
  }();
  return def;
}

// The one log that handlers write to and tests compare. It outlives a single test and a single
// World, so it has to be emptied before a frame whose entries are to be compared exactly.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}
void note(const std::string& s) { journal().push_back(s); }

// ---- fixture kinds ----

class Thing : public Kind<Thing> {
 public:
  static constexpr std::string_view kName = "Thing";
  std::string tag;
  int value = 0;
  int updates = 0;
  void on_create() override {
    picture = &square();
    anim_speed = 0;
    // Differs from the member's initial 0, so a test can tell that the creation handler ran and
    // not just the constructor.
    value = 7;
  }
  void on_update() override { ++updates; }
};

// A parent kind. Dog, Cat and Prey name it as the second argument of Kind and inherit this
// on_create, which gives them the picture and so the outline that contacts and queries need.
class Animal : public Kind<Animal> {
 public:
  static constexpr std::string_view kName = "Animal";
  int legs = 4;
  void on_create() override {
    picture = &square();
    anim_speed = 0;
  }
};
class Dog final : public Kind<Dog, Animal> {
 public:
  static constexpr std::string_view kName = "Dog";
};
class Cat final : public Kind<Cat, Animal> {
 public:
  static constexpr std::string_view kName = "Cat";
};

// Logs every handler with its tag, to check the frame order.
class Recorder final : public Kind<Recorder> {
 public:
  static constexpr std::string_view kName = "Recorder";
  // Creators change the tag after create() has returned, so with several recorders in a test the
  // entries can be told apart.
  std::string tag = "r";
  void on_create() override {
    picture = &square();
    anim_speed = 0;
  }
  void on_timer(int n) override { note(tag + ".timer" + std::to_string(n)); }
  // Logged under another name than the anywhere variant below, because a press on the outline
  // reaches both handlers and the tests check which of them ran, and in what order.
  void on_press(double, double) override { note(tag + ".press"); }
  void on_release(double, double) override { note(tag + ".release"); }
  void on_press_anywhere(double, double) override { note(tag + ".press_any"); }
  void on_release_anywhere(double, double) override { note(tag + ".release_any"); }
  void on_update() override { note(tag + ".update"); }
  void on_draw(Draw&) override { note(tag + ".draw"); }
  void on_animation_end() override { note(tag + ".anim_end"); }
  void on_outside() override { note(tag + ".outside"); }
  void on_destroy() override { note(tag + ".destroy"); }
  void on_back_press() override { note(tag + ".back_press"); }
  void on_back_key() override { note(tag + ".back"); }
  void on_key(char letter) override { note(tag + ".key." + std::string(1, letter)); }
};

// Touches Animals: logs the pair, optionally removes the other.
class Hunter final : public Kind<Hunter> {
 public:
  static constexpr std::string_view kName = "Hunter";
  bool eats = false;
  int touches = 0;
  // Registered for the parent kind, so a Dog, Cat or Prey also lands in touch(). The handler gets
  // an Animal& and kind_name() still tells the actual kind, which is what the log shows.
  static void contacts(ContactTable<Hunter>& t) { t.on<Animal>(&Hunter::touch); }
  void on_create() override {
    picture = &square();
    anim_speed = 0;
  }
  void touch(Animal& a) {
    ++touches;
    note("hunter touches " + std::string(a.kind_name()));
    // Comes after the note, so the journal shows the contact even when the prey is removed within
    // it.
    if (eats) a.destroy();
  }
};

// Touches Hunters back.
class Prey final : public Kind<Prey, Animal> {
 public:
  static constexpr std::string_view kName = "Prey";
  bool bites = false;
  // A Prey is an Animal, so the Hunter's table matches it while this table matches the Hunter. One
  // overlapping pair then has a handler on both sides, which the tests on the order of the two
  // sides rely on.
  static void contacts(ContactTable<Prey>& t) { t.on<Hunter>(&Prey::touch); }
  void touch(Hunter& h) {
    note("prey touches hunter");
    if (bites) h.destroy();
  }
};

class Counter final : public Kind<Counter> {
 public:
  static constexpr std::string_view kName = "Counter";
  int hits = 0;
  // Counts one hit for every run of the handler, so hits tells in how many frames, and with how
  // many Things, this entity was in contact.
  static void contacts(ContactTable<Counter>& t) { t.on<Thing>(&Counter::touch); }
  void on_create() override {
    picture = &square();
    anim_speed = 0;
  }
  void touch(Thing&) { ++hits; }
};

class WorldTest : public ::testing::Test {
 protected:
  // The World is new for every test but the journal is shared, so entries of an earlier test would
  // otherwise be compared here.
  void SetUp() override { journal().clear(); }
  World world;
};

// ---------------------------------------------------------------- creation

class Spawner final : public Kind<Spawner> {
 public:
  static constexpr std::string_view kName = "Spawner";
  int seen_value = -1;
  // One-shot switches. Each handler clears its switch before it creates anything, so arming it
  // once gives one new entity however many frames follow.
  bool in_update = false, in_press = false, in_contact = false;
  static void contacts(ContactTable<Spawner>& t) { t.on<Thing>(&Spawner::touch); }
  void on_create() override {
    picture = &square();
    anim_speed = 0;
  }
  void on_update() override {
    if (in_update) {
      in_update = false;
      // Placed right on the Spawner, so the two overlap from then on. The contact part of the
      // creation test uses this same Thing to set off touch().
      world().create<Thing>(x, y)->tag = "from update";
    }
  }
  void on_press_anywhere(double, double) override {
    if (in_press) {
      in_press = false;
      // Offset by 100, which leaves a wide gap between the 20 px outlines: this Thing does not
      // touch the Spawner.
      world().create<Thing>(x + 100, y)->tag = "from press";
    }
  }
  void touch(Thing&) {
    if (in_contact) {
      in_contact = false;
      // The Counter lands on the Thing that is being touched. It would score a hit in this very
      // frame if it joined the contact phase already running.
      world().create<Counter>(x, y);
    }
  }
};

TEST_F(WorldTest, CreationRunsTheHandlerInsideTheCallAndTheCreatorOverwritesAfter) {
  Thing* t = world.create<Thing>(50, 60);
  EXPECT_EQ(t->value, 7);  // set by on_create before create() returned
  t->value = 9;            // the creator's later assignment wins
  EXPECT_EQ(world.read(&Thing::value), 9);
  EXPECT_EQ(t->x, 50);
  EXPECT_EQ(t->y, 60);
}

TEST_F(WorldTest, EntityCreatedDuringAPhaseJoinsFromTheNextPhase) {
  Spawner* s = world.create<Spawner>(100, 100);
  // Created during input: updated in the same frame.
  s->in_press = true;
  // The press is far from the Spawner at 100,100 and still reaches it, because the Spawner listens
  // with the anywhere handler.
  world.push_input({InputEvent::Type::Press, 600, 600});
  world.step();
  Thing* from_press = world.first<Thing>();
  ASSERT_NE(from_press, nullptr);
  EXPECT_EQ(from_press->tag, "from press");
  EXPECT_EQ(from_press->updates, 1);
  // first() gives the oldest member, so this Thing has to go before the next part can find the one
  // created in the update phase.
  from_press->destroy();

  // Created during the update phase: not updated in that frame.
  s->in_update = true;
  world.step();
  Thing* from_update = world.first<Thing>();
  ASSERT_NE(from_update, nullptr);
  EXPECT_EQ(from_update->updates, 0);
  world.step();
  EXPECT_EQ(from_update->updates, 1);

  // Created in a contact handler: takes part in contacts from the next frame.
  s->in_contact = true;
  world.step();  // Spawner touches the Thing, creates a Counter over it
  Counter* c = world.first<Counter>();
  ASSERT_NE(c, nullptr);
  // The Counter already overlaps the Thing here; zero hits shows that it was left out of the phase
  // that created it.
  EXPECT_EQ(c->hits, 0);
  world.step();
  EXPECT_EQ(c->hits, 1);
}

// ---------------------------------------------------------------- frame order

TEST_F(WorldTest, FrameRunsTimersInputUpdateMoveOutsideContactsAnimationDraw) {
  Recorder* r = world.create<Recorder>(100, 100);
  // One frame is the shortest wait, so the timer fires in the single step below and its entry
  // shows that timers come before input.
  r->set_timer(3, 1);
  r->anim_speed = 4;  // 4 frames: wraps every frame
  world.push_input({InputEvent::Type::Press, 100, 100});
  world.push_input({InputEvent::Type::Release, 100, 100});
  world.step();
  // Moving logs nothing, and an entity standing at 100,100 is on the screen and alone, so there is
  // no entry for leaving or for a contact. The two inputs are handled in the order they were
  // pushed, each one completely before the next.
  std::vector<std::string> want = {"r.timer3",    "r.press",   "r.press_any", "r.release",
                                   "r.release_any", "r.update", "r.anim_end",  "r.draw"};
  EXPECT_EQ(journal(), want);
}

TEST_F(WorldTest, ReleaseOverEntitiesComesBeforeReleasesAnywhere) {
  Recorder* a = world.create<Recorder>(100, 100);
  a->tag = "a";
  Recorder* b = world.create<Recorder>(400, 400);
  b->tag = "b";
  // Only b lies under the release, and b is the younger. Its entry still comes before that of a,
  // which shows that the handlers for a hit run for everyone before the first anywhere handler,
  // and not entity by entity.
  world.push_input({InputEvent::Type::Release, 400, 400});
  world.step();
  std::vector<std::string> want = {"b.release", "a.release_any", "b.release_any"};
  // The same frame goes on to log updates and drawing, so just the first three entries are
  // compared.
  std::vector<std::string> got(journal().begin(), journal().begin() + 3);
  EXPECT_EQ(got, want);
}

class Hider final : public Kind<Hider> {
 public:
  static constexpr std::string_view kName = "Hider";
  void on_create() override {
    picture = &square();
    anim_speed = 0;
  }
  bool suspends = false;
  void on_press(double, double) override {
    // Hides every Recorder and creates a new one under the finger, or suspends them.
    if (suspends) {
      world().suspend_kind<Recorder>();
      return;
    }
    world().each<Recorder>([](Recorder& r) { r.visible = false; });
    // The new Recorder is visible and lies under the finger, so it would qualify if the recipients
    // were looked up again after this handler.
    world().create<Recorder>(x, y)->tag = "late";
  }
};

TEST_F(WorldTest, RecipientsOfAPressAreFixedBeforeAnyHandlerRuns) {
  // Created first, so it gets the press before the Recorder at the same spot and can interfere
  // with it.
  world.create<Hider>(200, 200);
  world.create<Recorder>(200, 200)->tag = "under";
  world.push_input({InputEvent::Type::Press, 200, 200});
  world.step();
  // Hidden by an earlier recipient, still receives the press; the new one does not.
  EXPECT_EQ(journal().front(), "under.press");
  // The late Recorder may well log later phases of this frame, so its press entries are counted by
  // name. The second count shows that the recipients of the anywhere handler are fixed at the
  // start too.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "late.press"), 0);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "late.press_any"), 0);
}

TEST_F(WorldTest, RecipientSuspendedByAnEarlierHandlerReceivesNothingMoreOfThatPress) {
  world.create<Hider>(200, 200)->suspends = true;
  world.create<Recorder>(200, 200)->tag = "under";
  world.push_input({InputEvent::Type::Press, 200, 200});
  world.step();
  // Nothing at all is logged: besides the press, the suspended Recorder also misses the update and
  // the drawing of this frame, and the Hider writes no entries.
  EXPECT_TRUE(journal().empty());
}

TEST_F(WorldTest, HiddenEntityTakesNoTouchAndIsNotDrawnButStillUpdates) {
  Recorder* r = world.create<Recorder>(100, 100);
  r->visible = false;
  world.push_input({InputEvent::Type::Press, 100, 100});
  world.step();
  // Of the handlers tied to what can be seen, r.press and r.draw are missing; the press anywhere
  // and the update remain.
  std::vector<std::string> want = {"r.press_any", "r.update"};
  EXPECT_EQ(journal(), want);
}

TEST_F(WorldTest, ACoverTakesTheTouchFromWhatItIsDrawnOverButNotTheAnywhereHandlers) {
  // Recorders stand under the press point at 200,200 unless given another x. A greater depth is
  // further back, and at equal depth the one created later is drawn in front.
  auto make = [&](const char* tag, int depth, double x = 200) {
    Recorder* r = world.create<Recorder>(x, 200);
    r->tag = tag;
    r->depth = depth;
    return r;
  };
  make("behind", 10);
  make("level_before", 0);
  Recorder* ahead_older = make("ahead_older", -10);
  Recorder* cover = make("cover", 0, 600);  // its own outline is elsewhere: it covers all the same
  cover->covers_screen = true;
  make("level_after", 0);
  // Presses at 200,200, runs one frame and returns the tags whose on_press ran. The suffix test
  // leaves out .press_any, and cutting 6 characters takes off ".press". The journal is cleared on
  // entry, so afterwards it holds that frame alone for further checks.
  auto pressed = [&] {
    journal().clear();
    world.push_input({InputEvent::Type::Press, 200, 200});
    world.step();
    std::vector<std::string> got;
    for (const std::string& j : journal())
      if (j.ends_with(".press")) got.push_back(j.substr(0, j.size() - 6));
    return got;
  };
  // Depth -10 is in front of the cover at 0, and level_after shares the cover's depth but is
  // younger. level_before has the same depth and is older, so it counts as behind.
  EXPECT_EQ(pressed(), (std::vector<std::string>{"ahead_older", "level_after"}));
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "behind.press_any"), 1) << "still hears anywhere";
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "behind.update"), 1) << "and runs";

  // A second cover in front of the first decides alone.
  Recorder* front_cover = make("front_cover", -10, 600);
  front_cover->covers_screen = true;
  EXPECT_TRUE(pressed().empty()) << "ahead_older is drawn behind the newer cover at its depth";
  // Removed again so that the checks below depend on the first cover alone.
  front_cover->destroy();

  // A hidden or suspended cover covers nothing.
  const std::vector<std::string> all = {"behind", "level_before", "ahead_older", "level_after"};
  cover->visible = false;
  // The list is in creation order, not depth order: ahead_older is drawn in front of the others
  // but comes third.
  EXPECT_EQ(pressed(), all);
  cover->visible = true;
  world.suspend(*cover);
  EXPECT_EQ(pressed(), all);
  world.resume(*cover);
  ahead_older->depth = 0;  // now created before the cover at its depth: covered
  EXPECT_EQ(pressed(), (std::vector<std::string>{"level_after"}));
  // The cover itself takes a touch on its own outline.
  journal().clear();
  // A release at 600,200 hits the outline of the cover and of no other entity. Handlers for a hit
  // run before the anywhere handlers, so the cover's entry must be the first.
  world.push_input({InputEvent::Type::Release, 600, 200});
  world.step();
  EXPECT_EQ(journal().front(), "cover.release");
}

// ---------------------------------------------------------------- removal

TEST_F(WorldTest, RemovalRunsTheHandlerAtOnceAndTheRemovedTakesNoFurtherPart) {
  Recorder* a = world.create<Recorder>(100, 100);
  a->tag = "a";
  Recorder* b = world.create<Recorder>(100, 100);
  b->tag = "b";
  // Taken while the entity lives, so that its absence can be checked afterwards without going
  // through the old pointer.
  Handle hb = b->handle();
  b->destroy();
  // Checked before any step: the handler has already run inside destroy().
  EXPECT_EQ(journal().back(), "b.destroy");
  EXPECT_FALSE(world.exists(hb));
  journal().clear();
  world.step();
  // rfind with position 0 can match nowhere but at the start, so this is a prefix test. Every
  // entry of the frame has to come from a.
  for (const std::string& s : journal()) EXPECT_EQ(s.rfind("a.", 0), 0u) << s;
}

TEST_F(WorldTest, RemovalDuringALoopIsSafe) {
  for (int i = 0; i < 6; ++i) world.create<Thing>(i * 30.0, 0)->value = i;
  std::vector<int> seen;
  // At value 0 the visitor removes 1 and then 0 itself, at 2 it removes 3 and 2, at 4 it removes 5
  // and 4. The loop must skip the odd ones it has not reached yet and carry on past a current
  // member that is gone, and a second loop over the same kind runs inside it.
  world.each<Thing>([&](Thing& t) {
    seen.push_back(t.value);
    // Remove the next one and yourself.
    if (t.value % 2 == 0) {
      world.each<Thing>([&](Thing& u) {
        if (u.value == t.value + 1) u.destroy();
      });
      t.destroy();
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(world.count<Thing>(), 0);
}

TEST_F(WorldTest, RemovalInsideAContactEndsTheOthersPart) {
  Hunter* h = world.create<Hunter>(100, 100);
  h->eats = true;
  // A handle and not a pointer, since the prey is removed during the step and only a handle can
  // still be asked about.
  Handle prey = world.create<Prey>(105, 100)->handle();
  world.step();
  // The hunter runs first (created first) and removes the prey: the prey's own handler for
  // the same pair never runs.
  EXPECT_EQ(journal(), (std::vector<std::string>{"hunter touches Prey"}));
  EXPECT_FALSE(world.exists(prey));
}

TEST_F(WorldTest, HandlesNeverDangleWhenSlotsAreReused) {
  Thing* a = world.create<Thing>(0, 0);
  Handle ha = a->handle();
  a->destroy();
  world.step();  // frees the memory
  Thing* b = world.create<Thing>(0, 0);
  EXPECT_EQ(b->handle().index, ha.index);  // the slot is reused ...
  EXPECT_FALSE(world.exists(ha));          // ... but the old handle stays dead
  EXPECT_TRUE(world.exists(b->handle()));
  EXPECT_EQ(world.get<Thing>(b->handle()), b);
  // The typed lookup checks the kind as well as the life of the handle: b exists, but a Thing is
  // not an Animal.
  EXPECT_EQ(world.get<Animal>(b->handle()), nullptr);  // wrong kind
}

// ---------------------------------------------------------------- timers

class Clock final : public Kind<Clock> {
 public:
  static constexpr std::string_view kName = "Clock";
  std::vector<std::pair<int, std::uint64_t>> fired;  // timer, frame
  // Timers are numbered from 0, so -1 matches none and a Clock does not re-arm unless a test asks
  // for it.
  int rearm_timer = -1, rearm_frames = 0;
  void on_timer(int n) override {
    // The frame number is read inside the handler, so it is the number of the frame being run: the
    // first step of a new World is frame 1.
    fired.push_back({n, world().frame()});
    if (n == rearm_timer) set_timer(n, rearm_frames);
  }
};

TEST_F(WorldTest, TimerArmedForNOnFrameTFiresOnFrameTPlusN) {
  struct Case {
    int armed_on, frames;
    std::uint64_t fires_on;
  } cases[] = {{0, 1, 1}, {0, 5, 5}, {3, 1, 4}, {3, 10, 13}};
  for (const Case& c : cases) {
    // Frame numbers start again with each World, so every case gets its own and the expected
    // frames need no offset.
    World w;
    Clock* k = w.create<Clock>(0, 0);
    for (int f = 0; f < c.armed_on; ++f) w.step();
    k->set_timer(2, c.frames);
    // Thirty steps go well past the latest due frame, 13, so a timer that fired a second time
    // would show up in the size check.
    for (int f = 0; f < 30; ++f) w.step();
    ASSERT_EQ(k->fired.size(), 1u) << c.armed_on << "+" << c.frames;
    EXPECT_EQ(k->fired[0].second, c.fires_on);
  }
}

// Arms a timer of another entity from its own timer handler.
class Starter final : public Kind<Starter> {
 public:
  static constexpr std::string_view kName = "Starter";
  Handle target;
  int frames = 0;
  void on_timer(int) override {
    // The lookup gives null for a target that is suspended or no longer exists, and then nothing
    // is armed.
    if (Entity* e = world().get(target)) e->set_timer(4, frames);
  }
};

TEST_F(WorldTest, TimerArmedByAnotherEntitysTimerFiresNFramesLaterWhicheverIsOlder) {
  struct Case {
    bool target_older;
    int frames;
  } cases[] = {{true, 3}, {false, 3}, {false, 1}};
  for (const Case& c : cases) {
    World w;
    // The age of the target decides whether its own timers were counted before or after the
    // Starter's in the arming frame. A younger target has its turn still to come, and that turn
    // must not use up one of the new frames: with 1 frame it has to fire on frame 3, not on frame
    // 2.
    Clock* older = c.target_older ? w.create<Clock>(0, 0) : nullptr;
    Starter* s = w.create<Starter>(0, 0);
    Clock* k = older ? older : w.create<Clock>(0, 0);
    s->target = k->handle();
    s->frames = c.frames;
    s->set_timer(0, 2);  // fires on frame 2 and arms the clock there
    for (int f = 0; f < 10; ++f) w.step();
    ASSERT_EQ(k->fired.size(), 1u) << "older " << c.target_older << " +" << c.frames;
    EXPECT_EQ(k->fired[0].second, 2u + static_cast<std::uint64_t>(c.frames))
        << "older " << c.target_older << " +" << c.frames;
  }
}

TEST_F(WorldTest, RearmingRestartsAndAllTwelveTimersRun) {
  Clock* k = world.create<Clock>(0, 0);
  // Timer i gets i + 1 frames, so each of them is due on a frame of its own, from 1 to 12.
  for (int i = 0; i < Entity::kTimers; ++i) k->set_timer(i, i + 1);
  world.step();
  world.step();
  k->set_timer(5, 10);  // running (due on frame 6): restart from frame 2 -> fires on 12
  for (int f = 0; f < 20; ++f) world.step();
  ASSERT_EQ(k->fired.size(), 12u);
  // Timer 5 was armed again after two steps with 10 frames, so it is due on 12 together with timer
  // 11. The others keep n + 1. The count above also rules out a firing at the old time, frame 6.
  for (auto [n, frame] : k->fired)
    EXPECT_EQ(frame, n == 5 ? 12u : static_cast<std::uint64_t>(n + 1)) << "timer " << n;
}

TEST_F(WorldTest, TimerRearmedInItsOwnHandlerRepeats) {
  Clock* k = world.create<Clock>(0, 0);
  k->rearm_timer = 0;
  k->rearm_frames = 3;
  k->set_timer(0, 3);
  // After 3, 6 and 9 the next firing would be on frame 12, beyond these ten steps.
  for (int f = 0; f < 10; ++f) world.step();
  std::vector<std::uint64_t> frames;
  for (auto [n, frame] : k->fired) frames.push_back(frame);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{3, 6, 9}));
}

TEST_F(WorldTest, SuspendedEntitysTimersStandStill) {
  Clock* k = world.create<Clock>(0, 0);
  k->set_timer(1, 5);
  world.step();
  world.step();  // 3 frames left
  world.suspend(*k);
  for (int f = 0; f < 10; ++f) world.step();  // frames 3..12 stand still
  EXPECT_TRUE(k->fired.empty());
  // timer() gives the frames still to wait: 5 minus the two steps before the suspension, untouched
  // by the ten after it.
  EXPECT_EQ(k->timer(1), 3);
  world.resume(*k);
  for (int f = 0; f < 5; ++f) world.step();
  ASSERT_EQ(k->fired.size(), 1u);
  // Frames go on being counted during the suspension, so the 3 that were left run from frame 12:
  // 12 + 3 = 15.
  EXPECT_EQ(k->fired[0].second, 15u);
}

// ---------------------------------------------------------------- suspension

TEST_F(WorldTest, SuspendedEntityIsAbsentFromEveryQueryUntilOneResume) {
  Thing* a = world.create<Thing>(10, 10);
  Thing* b = world.create<Thing>(300, 300);
  a->value = 1;
  b->value = 2;
  // Overlaps a but not b, so its hits show whether the suspended Thing takes part in contacts.
  Counter* c = world.create<Counter>(10, 10);
  world.suspend(*a);
  world.suspend(*a);  // no depth: one resume undoes it

  EXPECT_FALSE(world.exists(a->handle()));
  EXPECT_EQ(world.get(a->handle()), nullptr);
  // peek() reaches an entity by its handle even while it is suspended, which get() does not.
  EXPECT_EQ(world.peek(a->handle()), a);
  EXPECT_EQ(world.count<Thing>(), 1);
  EXPECT_EQ(world.first<Thing>(), b);
  EXPECT_EQ(world.read(&Thing::value), 2);
  // a is much closer to 0,0 than b, so getting b shows that the search leaves out the suspended
  // one.
  EXPECT_EQ(world.nearest<Thing>(0, 0), b);
  EXPECT_TRUE(world.at_point<Thing>(10, 10).empty());
  world.write(&Thing::value, 5);
  EXPECT_EQ(a->value, 1);  // writes through the kind skip it
  EXPECT_EQ(b->value, 5);
  int visited = 0;
  world.each<Thing>([&](Thing&) { ++visited; });
  EXPECT_EQ(visited, 1);
  world.step();
  EXPECT_EQ(a->updates, 0);
  EXPECT_EQ(c->hits, 0);  // no contact

  world.resume(*a);
  EXPECT_TRUE(world.exists(a->handle()));
  // The entity takes its old place in creation order again; it is not put behind b.
  EXPECT_EQ(world.first<Thing>(), a);
  world.step();
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(c->hits, 1);
}

TEST_F(WorldTest, SuspendAKindAndEverythingButAList) {
  Dog* d = world.create<Dog>(0, 0);
  Cat* c = world.create<Cat>(0, 0);
  Thing* t = world.create<Thing>(0, 0);
  world.suspend_kind<Animal>();  // through the parent
  EXPECT_EQ(world.count<Animal>(), 0);
  EXPECT_TRUE(world.exists(t->handle()));
  // Undoes the suspension for one child kind, so the Dog is back while the Cat stays out and the
  // parent's count is 1.
  world.resume_kind<Dog>();
  EXPECT_EQ(world.count<Animal>(), 1);
  world.resume_all();
  // The first list names single entities and the second names kinds. The Thing is spared as
  // itself, the Cat through its kind, and the Dog is in neither list.
  world.suspend_all_except({t}, {&Cat::info()});
  EXPECT_FALSE(world.exists(d->handle()));
  EXPECT_TRUE(world.exists(c->handle()));
  EXPECT_TRUE(world.exists(t->handle()));
  world.resume_all();
  EXPECT_EQ(world.count<Entity>(), 3);
}

TEST_F(WorldTest, SuspendedEntityIsNotDrawnAndTakesNoInput) {
  Recorder* r = world.create<Recorder>(100, 100);
  world.suspend(*r);
  world.push_input({InputEvent::Type::Press, 100, 100});
  world.push_input({InputEvent::Type::BackPress});
  world.push_input({InputEvent::Type::Back});
  world.step();
  EXPECT_TRUE(journal().empty());
}

TEST_F(WorldTest, TheBackKeysPressAndReleaseReachEveryUnsuspendedEntityApart) {
  world.create<Recorder>(100, 100);
  Recorder* b = world.create<Recorder>(600, 600);
  b->tag = "b";
  Recorder* c = world.create<Recorder>(300, 300);
  c->tag = "c";
  world.suspend(*c);
  // Searching for ".back" finds both .back_press and .back, so a frame in which one input also set
  // off the other handler would fail the comparison. The journal is emptied for the next frame.
  auto backs = [] {
    std::vector<std::string> out;
    for (const std::string& line : journal())
      if (line.find(".back") != std::string::npos) out.push_back(line);
    journal().clear();
    return out;
  };
  world.push_input({InputEvent::Type::BackPress});
  world.step();
  EXPECT_EQ(backs(), (std::vector<std::string>{"r.back_press", "b.back_press"}));
  world.push_input({InputEvent::Type::Back});
  world.step();
  EXPECT_EQ(backs(), (std::vector<std::string>{"r.back", "b.back"}));
}

TEST_F(WorldTest, ALetterKeyReachesEveryEntityButTheSuspended) {
  world.create<Recorder>(100, 100);
  Recorder* b = world.create<Recorder>(600, 600);
  b->tag = "b";
  Recorder* c = world.create<Recorder>(300, 300);
  c->tag = "c";
  world.suspend(*c);
  // A key has no place on the screen, so the leading numbers are zero and the letter is the last
  // value.
  world.push_input({InputEvent::Type::Key, 0, 0, 0, 'n'});
  world.step();
  std::vector<std::string> keys;
  for (const std::string& line : journal())
    if (line.find(".key.") != std::string::npos) keys.push_back(line);
  EXPECT_EQ(keys, (std::vector<std::string>{"r.key.n", "b.key.n"}));
}

// ---------------------------------------------------------------- parents and queries

TEST_F(WorldTest, QueriesThroughAParentReachEveryChildKindInCreationOrder) {
  Cat* c1 = world.create<Cat>(500, 500);
  Dog* d1 = world.create<Dog>(100, 100);
  Cat* c2 = world.create<Cat>(50, 50);
  EXPECT_EQ(world.count<Animal>(), 3);
  EXPECT_EQ(world.count<Cat>(), 2);
  EXPECT_EQ(world.first<Animal>(), c1);
  // From 90,90 the Dog is about 14 px away and c2 about 57 px. Asked for Cats alone, the nearer
  // Dog drops out and c2 wins.
  EXPECT_EQ(world.nearest<Animal>(90, 90), d1);
  EXPECT_EQ(world.nearest<Cat>(90, 90), c2);
  std::vector<Entity*> order;
  world.each<Animal>([&](Animal& a) { order.push_back(&a); });
  EXPECT_EQ(order, (std::vector<Entity*>{c1, d1, c2}));
  // One write through the parent reaches every child, since legs is a member they inherit from
  // Animal.
  world.write(&Animal::legs, 3);
  EXPECT_EQ(d1->legs, 3);
  EXPECT_EQ(c2->legs, 3);
  c1->destroy();
  // The query moves on to the next oldest at once, without a step in between.
  EXPECT_EQ(world.first<Animal>(), d1);
}

TEST_F(WorldTest, ReadThroughAKindWithNoMemberGivesTheNeutralValue) {
  // With no member to read, the result is the type's zero value, or the fallback if the caller
  // passes one as on the next line.
  EXPECT_EQ(world.read(&Thing::value), 0);
  EXPECT_EQ(world.read(&Thing::value, -1), -1);
  EXPECT_EQ(world.first<Thing>(), nullptr);
  EXPECT_EQ(world.nearest<Thing>(0, 0), nullptr);
  EXPECT_EQ(world.count<Thing>(), 0);
  world.write(&Thing::value, 3);  // no member: nothing happens
}

TEST_F(WorldTest, AtPointAndOutlineDistance) {
  Thing* a = world.create<Thing>(100, 100);
  Thing* b = world.create<Thing>(150, 100);  // 30 px gap between outlines
  Thing* c = world.create<Thing>(110, 105);  // overlaps a
  // a covers x 90..110 and c covers x 100..120, so a point at 95 lies in a alone and one at 105
  // lies in both.
  EXPECT_EQ(world.at_point<Thing>(95, 100), (std::vector<Thing*>{a}));
  EXPECT_EQ(world.at_point<Thing>(105, 100), (std::vector<Thing*>{a, c}));
  // The gap runs from the right edge of a, 110, to the left edge of b, 140. Doubling b's width
  // below moves that edge to 130 and leaves 20.
  EXPECT_DOUBLE_EQ(World::outline_distance(*a, *b), 30);
  EXPECT_EQ(World::outline_distance(*a, *c), 0);
  b->xscale = 2;  // outline grows around the origin: x 130..170
  EXPECT_DOUBLE_EQ(World::outline_distance(*a, *b), 20);
  b->angle = 45;  // rotation does not turn the outline box
  EXPECT_DOUBLE_EQ(World::outline_distance(*a, *b), 20);
}

// ---------------------------------------------------------------- contacts

TEST_F(WorldTest, ContactRunsEveryFrameOfOverlapOncePerPairAndBothSidesRun) {
  Hunter* h = world.create<Hunter>(100, 100);
  // Spans x 100..120 against the Hunter's 90..110, so the two overlap and stay so, as neither
  // moves.
  world.create<Prey>(110, 100);
  world.create<Dog>(400, 400);  // far away
  world.step();
  EXPECT_EQ(journal(), (std::vector<std::string>{"hunter touches Prey", "prey touches hunter"}));
  world.step();
  world.step();
  // Three steps give three touches: one a frame while the overlap lasts, and not just one when it
  // begins.
  EXPECT_EQ(h->touches, 3);
}

TEST_F(WorldTest, AParentKindsContactHandlerServesItsChildren) {
  Hunter* h = world.create<Hunter>(100, 100);
  world.create<Dog>(100, 110);
  world.create<Cat>(90, 100);
  world.create<Thing>(100, 100);  // not an Animal
  world.step();
  EXPECT_EQ(h->touches, 2);
  // The Dog comes before the Cat because it was created first.
  EXPECT_EQ(journal(), (std::vector<std::string>{"hunter touches Dog", "hunter touches Cat"}));
}

TEST_F(WorldTest, SecondSideDoesNotRunWhenTheFirstRemovedIt) {
  // Here the Prey is the older, so its side of the pair runs first and removes the Hunter before
  // the Hunter's handler has its turn.
  Prey* p = world.create<Prey>(100, 100);
  p->bites = true;
  Handle hunter = world.create<Hunter>(100, 100)->handle();
  world.step();
  EXPECT_EQ(journal(), (std::vector<std::string>{"prey touches hunter"}));
  EXPECT_FALSE(world.exists(hunter));
}

// Two handlers that both match a Dog: the first suspends what it touches.
class Warden final : public Kind<Warden> {
 public:
  static constexpr std::string_view kName = "Warden";
  // Both rows match a Dog and freeze comes first. By the time pat is due the Dog is suspended, so
  // a row that matched the pair must still be dropped when an earlier one has taken the entity
  // out.
  static void contacts(ContactTable<Warden>& t) {
    t.on<Animal>(&Warden::freeze);
    t.on<Dog>(&Warden::pat);
  }
  void on_create() override {
    picture = &square();
    anim_speed = 0;
  }
  void freeze(Animal& a) {
    note("freeze " + std::string(a.kind_name()));
    world().suspend(a);
  }
  void pat(Dog&) { note("pat a suspended dog"); }
};

TEST_F(WorldTest, AnEntitySuspendedByAContactHandlerTakesNoFurtherContactThatFrame) {
  world.create<Warden>(100, 100);
  world.create<Dog>(105, 100);
  world.step();
  EXPECT_EQ(journal(), (std::vector<std::string>{"freeze Dog"}));
}

TEST_F(WorldTest, ContactsFindEntitiesFarOutsideTheScreen) {
  // The screen is 720 by 1280, so this place is outside it in both directions and negative in one.
  // The Thing next to it counts; the other is 1000 px away and must not.
  Counter* c = world.create<Counter>(-5000, 9000);
  world.create<Thing>(-5005, 9005);
  world.create<Thing>(-4000, 9000);
  world.step();
  EXPECT_EQ(c->hits, 1);
}

TEST_F(WorldTest, MovementFollowsSpeedAndDirection) {
  Thing* t = world.create<Thing>(100, 100);
  // Sets speed and direction together from the vertical part. Directions are degrees with 0 to the
  // right and 90 up the screen, while y grows downwards, so moving down is 270.
  t->set_vspeed(2);
  EXPECT_DOUBLE_EQ(t->direction, 270);
  world.step();
  EXPECT_NEAR(t->x, 100, 1e-9);
  EXPECT_NEAR(t->y, 102, 1e-9);
  t->speed = 3;
  t->direction = 0;
  world.step();
  EXPECT_NEAR(t->x, 103, 1e-9);
  // The vertical part is worked out from speed and direction and not stored apart. It is compared
  // with a tolerance because the sine may leave a rounding remainder.
  EXPECT_NEAR(t->vspeed(), 0, 1e-9);
}

TEST_F(WorldTest, LeavingTheScreenFiresOnlyWhenWhollyOutside) {
  Recorder* r = world.create<Recorder>(360, 1285);  // outline 1275..1295: still touching
  world.step();
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "r.outside"), 0);
  // The outline is now 1281..1301, wholly below the bottom edge at 1280.
  r->y = 1291;
  journal().clear();
  world.step();
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "r.outside"), 1);
}

TEST_F(WorldTest, AnimationAdvancesFractionallyAndHoldsAtZeroSpeed) {
  Thing* t = world.create<Thing>(0, 0);
  // Three steps of 0.5 give 1.5, and frame_index() drops the fraction. The picture has 4 frames,
  // so nothing wraps here.
  t->anim_speed = 0.5;
  for (int i = 0; i < 3; ++i) world.step();
  EXPECT_EQ(t->frame_index(), 1);  // 1.5
  t->anim_speed = 0;
  world.step();
  EXPECT_EQ(t->frame_index(), 1);
}

// ---------------------------------------------------------------- screens

class Sticky final : public Kind<Sticky> {
 public:
  static constexpr std::string_view kName = "Sticky";
  std::string tag = "s";
  // Placement sets the tag after this handler has run, so every creation logs "create s"; the
  // later handlers log the tag that was set.
  void on_create() override { note("create " + tag); }
  void on_destroy() override { note("destroy " + tag); }
  void on_game_start() override { note("game start " + tag); }
  void on_screen_start() override { note("screen start " + tag); }
  void on_screen_end() override { note("screen end " + tag); }
};

class Switcher final : public Kind<Switcher> {
 public:
  static constexpr std::string_view kName = "Switcher";
  std::string target;
  std::string second_target;
  void on_update() override {
    if (target.empty()) return;
    // Called from a handler, this just records the request. The rest of on_update goes on in the
    // old screen, which the note proves, and a second call replaces the first.
    world().open_screen(target);
    note("after request on " + world().screen());
    if (!second_target.empty()) world().open_screen(second_target);
  }
};

class Booter final : public Kind<Booter> {
 public:
  static constexpr std::string_view kName = "Booter";
  void on_create() override {
    note("boot");
    world().open_screen("B");
    note("boot ends on " + world().screen());
  }
};

TEST_F(WorldTest, ScreenPlacesInOrderAndGameStartRunsOnTheFirstScreenOnly) {
  world.add_screen({"A", [](Placements& p) {
                      p.add<Sticky>(0, 0, [](Sticky& s) { s.tag = "a1"; });
                      p.add<Sticky>(0, 0, [](Sticky& s) { s.tag = "a2"; });
                    }});
  world.add_screen({"B", [](Placements& p) { p.add<Sticky>(0, 0, [](Sticky& s) { s.tag = "b"; }); }});
  world.open_screen("A");
  // Both entities are created before the first game start, and every game start comes before the
  // first screen start, so a start handler can rely on the whole placement being there.
  EXPECT_EQ(journal(), (std::vector<std::string>{"create s", "create s", "game start a1",
                                                  "game start a2", "screen start a1",
                                                  "screen start a2"}));
  journal().clear();
  // Called outside any handler, so the change is complete when it returns. It goes to the screen
  // that was added after the current one.
  world.next_screen();
  // No removal handlers on a screen change.
  EXPECT_EQ(journal(), (std::vector<std::string>{"screen end a1", "screen end a2", "create s",
                                                  "screen start b"}));
  EXPECT_EQ(world.screen(), "B");
  // The two entities of A are gone although no destroy entry was logged for them.
  EXPECT_EQ(world.count<Sticky>(), 1);
}

TEST_F(WorldTest, ScreenRequestTakesEffectAfterTheRequestingHandlerAndLaterOneWins) {
  world.add_screen({"A", [](Placements& p) {
                      p.add<Switcher>(0, 0, [](Switcher& s) {
                        s.target = "B";
                        s.second_target = "C";
                      });
                      p.add<Sticky>(0, 0);
                    }});
  world.add_screen({"B", [](Placements& p) { p.add<Sticky>(0, 0, [](Sticky& s) { s.tag = "b"; }); }});
  world.add_screen({"C", [](Placements& p) { p.add<Sticky>(0, 0, [](Sticky& s) { s.tag = "c"; }); }});
  world.open_screen("A");
  journal().clear();
  world.step();
  EXPECT_EQ(journal().front(), "after request on A");
  EXPECT_EQ(world.screen(), "C");
  // The Sticky on A keeps its default tag "s", so this is the entry its removal handler would have
  // left.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "destroy s"), 0);
  Sticky* s = world.first<Sticky>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->tag, "c");
}

// Its update creates a Booter, whose creation handler asks for screen B.
class Nester final : public Kind<Nester> {
 public:
  static constexpr std::string_view kName = "Nester";
  bool done = false;
  void on_update() override {
    if (done) return;
    done = true;
    // The Booter's creation handler runs inside this call and asks for another screen. The switch
    // must not happen when that inner handler ends, as this update is still running on an entity
    // of the old screen.
    world().create<Booter>(0, 0);
    note("creator goes on on " + world().screen() + " with " +
         std::to_string(world().count<Sticky>()) + " sticky");
  }
};

TEST_F(WorldTest, ARequestFromANestedHandlerWaitsForTheOutermostOne) {
  world.add_screen({"A", [](Placements& p) {
                      p.add<Nester>(0, 0);
                      p.add<Sticky>(0, 0, [](Sticky& s) { s.tag = "a"; });
                    }});
  world.add_screen({"B", [](Placements& p) { p.add<Sticky>(0, 0, [](Sticky& s) { s.tag = "b"; }); }});
  world.open_screen("A");
  journal().clear();
  world.step();
  ASSERT_GE(journal().size(), 3u);
  EXPECT_EQ(journal()[0], "boot");
  EXPECT_EQ(journal()[1], "boot ends on A");
  // The old screen's Sticky is still counted after the nested request, so nothing of A was taken
  // down before the outer handler returned.
  EXPECT_EQ(journal()[2], "creator goes on on A with 1 sticky");
  EXPECT_EQ(world.screen(), "B");
  ASSERT_NE(world.first<Sticky>(), nullptr);
  EXPECT_EQ(world.first<Sticky>()->tag, "b");
}

TEST_F(WorldTest, RequestFromACreationHandlerStopsThePlacementAndSwitches) {
  world.add_screen({"A", [](Placements& p) {
                      p.add<Booter>(0, 0);
                      p.add<Sticky>(0, 0, [](Sticky& s) { s.tag = "never"; });
                    }});
  world.add_screen({"B", [](Placements& p) { p.add<Sticky>(0, 0, [](Sticky& s) { s.tag = "b"; }); }});
  world.open_screen("A");
  // The single "create s" belongs to B: the Sticky that A would have placed after the Booter was
  // not made. A logs no screen end, and the game start goes to the entity on B, the first screen
  // whose placement was completed.
  EXPECT_EQ(journal(), (std::vector<std::string>{"boot", "boot ends on A", "create s",
                                                  "game start b", "screen start b"}));
  EXPECT_EQ(world.screen(), "B");
}

TEST_F(WorldTest, RestartEndsEntitiesAndPlacesThemAfresh) {
  world.add_screen({"A", [](Placements& p) { p.add<Thing>(10, 10); }});
  world.open_screen("A");
  Thing* t = world.first<Thing>();
  Handle old = t->handle();
  // Not part of the placement, so the restart has to drop it; the count of 1 below is the freshly
  // placed Thing.
  world.create<Thing>(500, 500);
  world.restart_screen();
  EXPECT_FALSE(world.exists(old));
  EXPECT_EQ(world.count<Thing>(), 1);
  // A restart counts as an opening, so the first opening and this one make 2.
  EXPECT_EQ(world.screen_openings(), 2);
}

// ---------------------------------------------------------------- drawing

class Painter final : public Kind<Painter> {
 public:
  static constexpr std::string_view kName = "Painter";
  // A kind's own depth constant, which becomes the depth of each new Painter; an entity can still
  // be given another one afterwards.
  static constexpr int kDepth = 5;
  std::string tag;
  void on_create() override {
    picture = &square();
    anim_speed = 0;
  }
  void on_draw(Draw&) override { note(tag); }
};

TEST_F(WorldTest, DrawsByDepthThenCreationOrderOncePerFrame) {
  Painter* a = world.create<Painter>(0, 0);
  a->tag = "a";
  Painter* b = world.create<Painter>(0, 0);
  b->tag = "b";
  b->depth = 10;  // further back: drawn first
  Painter* c = world.create<Painter>(0, 0);
  c->tag = "c";
  EXPECT_EQ(a->depth, 5);  // the kind's depth
  world.step();
  // b has depth 10 and goes first. a and c share depth 5, so creation order settles their turn.
  EXPECT_EQ(journal(), (std::vector<std::string>{"b", "a", "c"}));
}

// The canvas keeps the last frame until the drawing phase (stills taken in a handler copy
// it), so the drawing phase itself starts from black, before the screen's background.
TEST(WorldDrawing, AFrameStartsFromBlackBeforeTheBackground) {
  // Records the two drawing calls this test can tell apart and leaves the rest to NullDraw.
  class Log final : public NullDraw {
   public:
    std::vector<std::string> calls;
    void fill_rect(const Rect& r, Color c, double) override {
      // Just a black fill over the full 720 by 1280 screen counts as the clearing; a partial or
      // coloured one is logged as "fill" and fails the comparison.
      bool whole_black = r.x1 == 0 && r.y1 == 0 && r.x2 == 720 && r.y2 == 1280 && c == kBlack;
      calls.push_back(whole_black ? "black" : "fill");
    }
    // The screen has no entities, so the one circle drawn comes from its background function and
    // can stand for it.
    void circle(double, double, double, Color, double, bool, double) override { calls.push_back("background"); }
  };
  World world;
  ScreenDef s;
  s.name = "Blank";
  s.background = [](Draw& d) { d.circle(10, 10, 5, kWhite); };
  world.add_screen(std::move(s));
  world.open_screen("Blank");
  Log log;
  // Passes a canvas so that the drawing calls can be seen. The other tests step without one, and
  // their draw handlers run all the same.
  world.step(&log);
  // The whole list is compared, so a second clearing or one after the background would fail too.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"black", "background"}));
}

}  // namespace
}  // namespace vm
