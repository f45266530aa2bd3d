// How a frame's input reaches the world: window events and scripted input pass the
// full-screen platform panels (adverts, the game-services overlay) first.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "platform/services.h"
#include "platform/world.h"
#include "tests/platform/temp_folder.h"

namespace vm {
namespace {

// The static local is built once and returned by reference, so its address stays good for each pad
// that stores it as its picture. The box spans the full 200 by 200, which puts the touches at
// (150, 150) inside a pad placed at (100, 100).
const PictureDef& pad_picture() {
  static PictureDef def = [] {
    PictureDef d;
    d.name = "frame_input_pad";
    d.width = 200;
    d.height = 200;
    d.box = {0, 0, 200, 200};
    return d;
  }();
  return def;
}

// A 200 px square from (100, 100) that logs the touches the world gives it.
class Pad final : public Kind<Pad> {
 public:
  static constexpr std::string_view kName = "FrameInputPad";
  // Calls in the order they came. The tests compare the whole vector, so an extra, missing or
  // reordered call fails them.
  std::vector<std::string> got;
  void on_create() override {
    picture = &pad_picture();
    anim_speed = 0;
  }
  void on_press(double, double) override { got.push_back("press"); }
  void on_release(double, double) override { got.push_back("release"); }
  void on_release_anywhere(double, double) override { got.push_back("release anywhere"); }
  void on_back_press() override { got.push_back("back press"); }
  void on_back_key() override { got.push_back("back"); }
};

class FrameInputTest : public ::testing::Test {
 protected:
  FrameInputTest() {
    dir.write("settings.ini", "[settings]\nadverts = 1\n");
  }
  // One frame of play: the events go through the services' panels first, then the world steps.
  // Expectations belong after the call, when both halves are done.
  void frame(std::vector<InputEvent> events) {
    deliver_frame_input(world, services, events);
    world.step();
  }
  // Opens the interstitial's full-screen panel.
  void open_advert_panel() {
    // The advert needs ticks between loading and being ready. The bound of 40 keeps an advert that
    // never loads from hanging the test; the assertion then fails. An ASSERT in a helper leaves
    // the helper alone, not the test that called it.
    services.adverts().load_interstitial();
    for (int i = 0; i < 40 && !services.adverts().interstitial_ready(); ++i) services.adverts().tick();
    services.adverts().show_interstitial();
    ASSERT_TRUE(services.adverts().panel_open());
  }
  void close_advert_panel() {
    // The panel closes through ticks and no press is sent, so a closing panel cannot itself use up
    // a touch of the test.
    for (int i = 0; i < 100 && services.adverts().panel_open(); ++i) services.adverts().tick();
    ASSERT_FALSE(services.adverts().panel_open());
  }

  // Declaration order matters: services takes the folder's path, world takes the address of
  // services, and pad is created in world. Destruction runs the other way, so the folder outlives
  // its users.
  test::TempFolder dir;
  Services services{dir.path(), nullptr, 1};
  World world{&services};
  Pad* pad = world.create<Pad>(100, 100);
  const InputEvent press{InputEvent::Type::Press, 150, 150};
  const InputEvent release{InputEvent::Type::Release, 150, 150};
};

// The press and the release come in separate frames. By the second one the overlay is already
// gone, so the release can be kept from the pad only if the owner of the press is remembered
// between frames.
TEST_F(FrameInputTest, ThePressThatClosesTheOverlayTakesItsReleaseAlong) {
  services.game_services().show_achievements();
  frame({press});
  EXPECT_EQ(services.game_services().overlay(), GameServices::Overlay::None);
  frame({release});
  // The message after << is built only when the check fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(pad->got.empty()) << pad->got.front();
  frame({press, release});  // the next tap is the game's again
  EXPECT_EQ(pad->got, (std::vector<std::string>{"press", "release", "release anywhere"}));
}

// The same rule with the panel closing by itself between press and release: what counts is who
// owned the touch when it began, not what is open when it ends.
TEST_F(FrameInputTest, ATouchBegunUnderAnAdvertPanelStaysThePanelsAfterItCloses) {
  open_advert_panel();
  frame({press});
  close_advert_panel();
  frame({release});
  EXPECT_TRUE(pad->got.empty()) << pad->got.front();
}

// The reverse case: the panel opens in the middle of a touch the pad already has, and must not
// take the release.
TEST_F(FrameInputTest, ATouchBegunOnTheGameEndsOnTheGameUnderAPanel) {
  frame({press});
  open_advert_panel();
  frame({release});
  // The release reaches the game, so no button is left armed behind the panel.
  EXPECT_EQ(pad->got, (std::vector<std::string>{"press", "release", "release anywhere"}));
}

// Three rounds share one pad log: the overlay closed by a press and release in one frame, an
// advert panel closing between the two, and a panel opening between them. The first two must leave
// the log empty for the exact comparison at the end to hold.
TEST_F(FrameInputTest, TheBackKeyFollowsItsPressLikeATouch) {
  const InputEvent back_down{InputEvent::Type::BackPress};
  const InputEvent back_up{InputEvent::Type::Back};

  services.game_services().show_leaderboards();
  frame({back_down, back_up});
  EXPECT_EQ(services.game_services().overlay(), GameServices::Overlay::None)
      << "the back key did not close the overlay";
  EXPECT_TRUE(pad->got.empty()) << "the key that closed the overlay reached the game: " << pad->got.front();

  open_advert_panel();
  frame({back_down});
  close_advert_panel();
  frame({back_up});
  EXPECT_TRUE(pad->got.empty()) << pad->got.front();

  frame({back_down});
  open_advert_panel();
  frame({back_up});
  EXPECT_EQ(pad->got, (std::vector<std::string>{"back press", "back"}));
}

TEST(FrameInput, WindowTouchesBecomeFrameInputInCanvasCoordinates) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  // Events left in the queue would be polled too and upset the exact count of two.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = 150;
    ev.button.y = 160;
    // SDL_PushEvent returns 1 on success, 0 when a filter dropped the event and a negative value
    // on an error, so comparing with 1 catches both failures.
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  std::vector<InputEvent> out;
  bool quit = false;
  poll_window_events(out, *canvas, quit);
  EXPECT_FALSE(quit);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, InputEvent::Type::Press);
  EXPECT_EQ(out[1].type, InputEvent::Type::Release);
  // x and y differ, so a swapped pair would show. The headless canvas leaves the window position
  // unscaled: 150, 160 comes out as it went in.
  EXPECT_DOUBLE_EQ(out[1].x, 150);
  EXPECT_DOUBLE_EQ(out[1].y, 160);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The back key acts on its release; its press is an event of its own. A held key's repeats
// are no new presses.
TEST(FrameInput, TheWindowsBackKeyGivesItsPressAndItsReleaseApart) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  struct Key {
    Uint32 type;
    SDL_Keycode sym;
    Uint8 repeat;
  } keys[] = {{SDL_KEYDOWN, SDLK_ESCAPE, 0}, {SDL_KEYDOWN, SDLK_ESCAPE, 1},
              {SDL_KEYUP, SDLK_ESCAPE, 0},   {SDL_KEYDOWN, SDLK_AC_BACK, 0},
              {SDL_KEYUP, SDLK_AC_BACK, 0},  {SDL_KEYDOWN, SDLK_n, 0},
              {SDL_KEYUP, SDLK_n, 0}};
  for (const Key& k : keys) {
    SDL_Event ev{};
    ev.type = k.type;
    ev.key.keysym.sym = k.sym;
    ev.key.repeat = k.repeat;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  std::vector<InputEvent> out;
  bool quit = false;
  poll_window_events(out, *canvas, quit);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  std::vector<InputEvent::Type> types;
  for (const InputEvent& e : out) types.push_back(e.type);
  using T = InputEvent::Type;
  // Seven key events give five inputs: the repeated escape press is dropped, and so is the release
  // of the n key, since an ordinary key counts on its press. Escape and the back key of a phone
  // give the same pair.
  EXPECT_EQ(types, (std::vector<T>{T::BackPress, T::Back, T::BackPress, T::Back, T::Key}));
  // An ASSERT, because the next line indexes out[4] and must not run on a shorter vector.
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[4].key, 'n');
}

}  // namespace
}  // namespace vm
