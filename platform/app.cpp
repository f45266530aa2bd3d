/*
 * Turns the command line into options and runs the game frame by frame, in a window or off screen,
 * until something ends the run. Each frame gathers window events and replay commands into one
 * list, lets the platform panels take their share, passes the rest to the world, steps it and
 * draws the panels over it; screenshots and state dumps follow once the picture is complete.
 * Services carries the marks that tie a release to whoever took its press from one frame to the
 * next. The save folder is locked before it is used, and World and Services end before the canvas
 * and SDL.
 */
#include "platform/app.h"

#include <SDL2/SDL.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "platform/folder_lock.h"
#include "platform/log.h"
#include "platform/quit_signals.h"
#include "platform/replay.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_canvas.h"
#include "platform/services.h"
#include "platform/world.h"

namespace vm {

namespace {

// Accepts only text that is a number from end to end: "12x", "" and " 12" fail, as do values too
// large for T and, for an unsigned T, "-1". After a false return `out` may still have changed, to
// 12 for "12x".
template <class T>
bool parse_whole(std::string_view s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

std::filesystem::path default_save_dir() {
  char* pref = SDL_GetPrefPath("vellmarch", "vellmarch");
  // The path copies the text, so SDL's buffer can be freed right after. The fallback is a folder
  // under the working directory.
  std::filesystem::path p = pref ? pref : "vellmarch-saves";
  SDL_free(pref);
  return p;
}

}  // namespace

void poll_window_events(std::vector<InputEvent>& out, const SdlCanvas& canvas, bool& quit) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: quit = true; break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (ev.button.button != SDL_BUTTON_LEFT) break;
        Point p = canvas.window_to_canvas(ev.button.x, ev.button.y);
        out.push_back({ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::Press
                                                          : InputEvent::Type::Release,
                          p.x, p.y});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key repeats its down event; skipping the repeats keeps one press to one release.
        if (ev.key.repeat) break;
        // The back keys report both ways, letters only on the way down. SDL's codes for letters
        // are their lower-case ASCII values, so the cast to char below is exact.
        const bool down = ev.type == SDL_KEYDOWN;
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE ||
            ev.key.keysym.sym == SDLK_AC_BACK)
          out.push_back({down ? InputEvent::Type::BackPress : InputEvent::Type::Back});
        else if (down && ev.key.keysym.sym >= SDLK_a && ev.key.keysym.sym <= SDLK_z)
          out.push_back({InputEvent::Type::Key, 0, 0, 0, static_cast<char>(ev.key.keysym.sym)});
        break;
      }
      default: break;
    }
  }
}

// Full-screen platform panels (adverts, the game-services overlay, a question of the notice
// board) take every touch and
// back key that begins while they show, its release included: a panel that closes (or is
// closed by that very press) while the finger or the key is down must not hand the game a
// release whose press it never saw, since some controls act on any release over them and the
// back key acts on its release. What began on the game stays the game's to its release, so
// no button is left armed under a panel. The overlay closes on a press or the back key; a
// question answers on the release of one of its buttons, or of the back key.
void deliver_frame_input(World& world, Services& services, std::vector<InputEvent>& events) {
  NoticeBoard& notices = services.notices();
  for (const InputEvent& e : events) {
    const bool down = e.type == InputEvent::Type::Press || e.type == InputEvent::Type::BackPress;
    const bool up = e.type == InputEvent::Type::Release || e.type == InputEvent::Type::Back;
    const bool touch = e.type == InputEvent::Type::Press || e.type == InputEvent::Type::Release;
    if (down) {
      // What is open is read before the press is handed on: handling it can close the overlay, and
      // the press must still count as taken.
      const bool overlay = services.game_services().overlay() != GameServices::Overlay::None;
      const bool question = notices.question_open();
      const bool taken = overlay || question || services.adverts().panel_open();
      // Touch and back key have a mark each, so a finger held on the game and a back key pressed
      // under a panel are settled apart. The mark outlives this call, as the release may come
      // frames later.
      if (touch) services.set_touch_taken_by_panel(taken);
      else services.set_back_key_taken_by_panel(taken);
      if (question) {
        if (touch) notices.press(e.x, e.y);
      } else if (overlay) {
        services.game_services().take_press();
      }
      if (taken) continue;
    } else if (up) {
      // The release follows the mark of its press, not what is open now.
      const bool taken = touch ? services.touch_taken_by_panel() : services.back_key_taken_by_panel();
      if (touch) services.set_touch_taken_by_panel(false);
      else services.set_back_key_taken_by_panel(false);
      if (taken) {
        if (notices.question_open()) {
          if (touch) notices.release(e.x, e.y, world);
          else notices.back(world);
        }
        continue;
      }
    }
    // Letter keys count as neither down nor up, so they reach the world even under a panel.
    world.push_input(e);
  }
  events.clear();
  // Counters move after the input, so a press in the frame that ends an advert is still taken by
  // it. A reward answer joins the queue behind this frame's input and ahead of the world's step.
  notices.tick();
  if (std::optional<int> answer = services.adverts().tick())
    world.push_input({InputEvent::Type::RewardAnswer, 0, 0, *answer});
}

// Stops at the first bad argument with `error` set; the options before it are by then already in
// `out`. A repeated option keeps its last value.
bool parse_options(int argc, const char* const* argv, AppOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--save-dir") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--save-dir needs a folder name";
        return false;
      }
      out.save_dir = std::filesystem::path(v);
    } else if (a == "--seed") {
      std::uint64_t s = 0;
      if (!value(v)) return false;
      if (!parse_whole(v, s)) {
        error = "bad seed \"" + std::string(v) + "\"";
        return false;
      }
      out.seed = s;
    } else if (a == "--frames") {
      long long n = 0;
      if (!value(v)) return false;
      if (!parse_whole(v, n) || n < 0) {
        error = "bad frame count \"" + std::string(v) + "\"";
        return false;
      }
      out.frames = n;
    } else if (a == "--screen") {
      if (!value(v)) return false;
      out.screen = std::string(v);
    } else if (a == "--replay") {
      if (!value(v)) return false;
      out.replay = std::filesystem::path(v);
    } else {
      error = "unknown option \"" + std::string(a) +
              "\"; usage: vellmarch [--headless] [--save-dir DIR] [--seed N] [--frames N] "
              "[--replay FILE] [--screen NAME]";
      return false;
    }
  }
  return true;
}

std::string state_dump(World& world, const GameHooks& hooks) {
  std::string out = hooks.dump_state ? hooks.dump_state(world) : std::string();
  out += "screen = " + world.screen() + "\n";
  // An ordered map, so the entity lines come out sorted by name whatever the order of the members.
  std::map<std::string, int> counts;
  for (Entity* e : world.members(Entity::info())) ++counts[std::string(e->kind_name())];
  for (const auto& [name, n] : counts) out += "entity." + name + " = " + std::to_string(n) + "\n";
  return out;
}

// Returns 0 after a normal run, 1 when SDL, the folder lock or the canvas cannot be had, and 2 for
// a replay that does not load, an unknown screen, or a shot or dump that cannot be written.
int run_app(const AppOptions& options, const GameHooks& hooks) {
  Replay replay;
  if (options.replay) {
    std::string error;
    if (!load_replay(*options.replay, replay, error)) {
      log::error(error);
      return 2;
    }
  }
  if (options.headless) {
    // The final 0 leaves a driver already set in the environment in place.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  std::uint32_t subsystems = options.headless ? SDL_INIT_EVENTS
                                              : SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS;
  if (SDL_Init(subsystems) != 0) {
    log::error(std::string("cannot start SDL: ") + SDL_GetError());
    return 1;
  }
  std::filesystem::path save_dir = options.save_dir ? *options.save_dir : default_save_dir();
  std::error_code ec;
  std::filesystem::create_directories(save_dir, ec);
  if (ec) log::warn("cannot create the save folder " + save_dir.string() + ": " + ec.message());
  // Before anything in the folder is read or written.
  FolderLock::Outcome lock_outcome = FolderLock::Outcome::Failed;
  std::string lock_error;
  // Declared before the canvas and the services, so the lock is released after both, once any
  // closing save is done.
  const std::unique_ptr<FolderLock> lock = FolderLock::take(save_dir, lock_outcome, lock_error);
  if (!lock) {
    log::error(lock_error);
    SDL_Quit();
    return 1;
  }
  catch_quit_signals();

  std::unique_ptr<SdlCanvas> canvas =
      options.headless ? SdlCanvas::headless() : SdlCanvas::window("Vellmarch");
  if (!canvas) {
    log::error(options.headless ? "cannot make the off-screen canvas"
                                : "cannot open a window (is there a display? try --headless)");
    SDL_Quit();
    return 1;
  }
  std::unique_ptr<Audio> audio = options.headless ? nullptr : SdlAudio::open();
  std::uint64_t seed = options.seed ? *options.seed
                                    : static_cast<std::uint64_t>(
                                          std::chrono::steady_clock::now().time_since_epoch().count());
  int status = 0;
  {
    // The inner block ends World, then Services with the audio handed to it, while the canvas and
    // SDL still stand. World holds a pointer into the canvas, so it must not outlive it.
    Services services(save_dir, std::move(audio), seed);
    // A headless run is a test or a screenshot run: a web page it reaches is recorded, never
    // handed to a browser.
    if (options.headless) services.device().set_browser_enabled(false);
    World world(&services);
    world.set_canvas(&canvas->draw());
    hooks.install(world, options.screen.value_or(""));
    bool quit = false;
    if (options.screen && world.screen() != *options.screen) {
      log::error("there is no screen named \"" + *options.screen + "\"");
      status = 2;
      quit = true;
    }

    long long end_frame = -1;  // -1: until quit
    // Without --frames a windowed run has no end frame. A headless one runs until the replay's
    // quit command if it has one, else to its last frame: 40 gives 40 frames, and 0 still gives 1.
    if (options.frames) end_frame = *options.frames;
    else if (options.headless) end_frame = replay.has_quit() ? -1 : std::max(1LL, replay.last_frame());

    std::vector<InputEvent> pending;
    canvas->begin_frame();
    auto next_tick = std::chrono::steady_clock::now();
    const auto frame_time = std::chrono::microseconds(33333);
    bool closed = false;  // the window closed or a quit signal: leave as the game would
    while (!quit && (end_frame < 0 || static_cast<long long>(world.frame()) < end_frame)) {
      long long f = static_cast<long long>(world.frame()) + 1;
      if (!options.headless) poll_window_events(pending, *canvas, closed);
      // Leaves before this frame's input is delivered. Only this way out leads to the on_quit hook
      // below; the end frame, a replay's quit and the device's end request go without it.
      if (closed || quit_signal_received()) {
        closed = true;
        break;
      }
      for (const ReplayCommand* c : replay.at(f)) {
        switch (c->type) {
          case ReplayCommand::Type::Press: pending.push_back({InputEvent::Type::Press, c->x, c->y}); break;
          case ReplayCommand::Type::Release: pending.push_back({InputEvent::Type::Release, c->x, c->y}); break;
          case ReplayCommand::Type::Back:  // a whole press of the key: down, then up
            pending.push_back({InputEvent::Type::BackPress});
            pending.push_back({InputEvent::Type::Back});
            break;
          case ReplayCommand::Type::Key: pending.push_back({InputEvent::Type::Key, 0, 0, 0, c->key}); break;
          default: break;
        }
      }
      deliver_frame_input(world, services, pending);

      canvas->target();
      world.step(&canvas->draw());
      // Later draws lie on top: adverts over the world, the overlay over adverts, notices over
      // both.
      services.adverts().draw(canvas->draw());
      services.game_services().draw(canvas->draw());
      services.notices().draw(canvas->draw());
      canvas->present();

      for (const ReplayCommand* c : replay.at(f)) {
        if (c->type == ReplayCommand::Type::Shot) {
          if (!canvas->save_png(c->path)) {
            log::error(replay.file + ":" + std::to_string(c->line) + ": cannot write " + c->path);
            status = 2;
            quit = true;
          }
        } else if (c->type == ReplayCommand::Type::State) {
          std::ofstream out(c->path, std::ios::binary | std::ios::trunc);
          out << state_dump(world, hooks);
          // A stream that failed to open ignores the writes and keeps its error, so this one test
          // covers opening and writing.
          if (!out.flush()) {
            log::error(replay.file + ":" + std::to_string(c->line) + ": cannot write " + c->path);
            status = 2;
            quit = true;
          }
        } else if (c->type == ReplayCommand::Type::Quit) {
          quit = true;
        }
      }
      if (services.device().end_requested()) quit = true;
      if (!options.headless) {
        // Frames are due on a fixed timetable, so a slight oversleep is made up in the next wait.
        // A late frame restarts it: due at 33 ms but finished at 50, the next is due at 83, not
        // 67.
        next_tick += frame_time;
        auto now = std::chrono::steady_clock::now();
        if (next_tick > now) std::this_thread::sleep_until(next_tick);
        else next_tick = now;  // running behind: do not try to catch up
      }
    }
    // Stays inside the block because the hook needs the world alive.
    if (closed && hooks.on_quit) {
      log::info("closing: saving the game");
      hooks.on_quit(world);
    }
  }
  // Destroyed by hand while SDL is still up; left to the end of the function, the canvas would go
  // after SDL_Quit().
  canvas.reset();
  SDL_Quit();
  return status;
}

}  // namespace vm
