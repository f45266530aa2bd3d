// Audio: sounds of the sound book played once or looping. Two backends: SDL_mixer, and a
// null backend that plays nothing but keeps what is playing (tests inspect it), used when
// there is no audio device.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class SoundBook;

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(std::string_view name, bool loop = false) = 0;
  virtual void stop(std::string_view name) = 0;  // every instance of the sound
  virtual void stop_all() = 0;
  virtual void pause(std::string_view name) = 0;
  virtual void resume(std::string_view name) = 0;
  virtual void pause_all() = 0;
  virtual void resume_all() = 0;
  virtual bool is_playing(std::string_view name) const = 0;  // playing or paused
  virtual void set_master_volume(double volume) = 0;         // 0 to 1
  virtual double master_volume() const = 0;
  // Called once a frame; lets a backend retire finished one-shot sounds.
  virtual void tick() {}
};

// Plays nothing. A one-shot sound counts as playing for the length the sound book gives it
// (estimated at 15 frames when the book has no entry), a looping one until stopped.
class NullAudio final : public Audio {
 public:
  // Lengths come from `book`; nullptr means the game's book.
  explicit NullAudio(const SoundBook* book = nullptr);

  struct Event {
    std::string what;  // "play", "loop", "stop", "pause", "resume", "stop_all", ...
    std::string name;
  };

  void play(std::string_view name, bool loop = false) override;
  void stop(std::string_view name) override;
  void stop_all() override;
  void pause(std::string_view name) override;
  void resume(std::string_view name) override;
  void pause_all() override;
  void resume_all() override;
  bool is_playing(std::string_view name) const override;
  void set_master_volume(double volume) override;
  double master_volume() const override { return m_volume; }
  void tick() override;

  const std::vector<Event>& events() const { return m_events; }
  void clear_events() { m_events.clear(); }
  // How many times `name` was started (once or looping) since the last clear_events().
  int plays(std::string_view name) const;
  bool is_paused(std::string_view name) const;

 private:
  struct Voice {
    int frames_left;  // -1 while looping
    bool paused;
  };
  int length_frames(std::string_view name);

  const SoundBook& m_book;
  std::map<std::string, int, std::less<>> m_lengths;  // frames, measured once per name
  std::multimap<std::string, Voice, std::less<>> m_voices;
  std::vector<Event> m_events;
  double m_volume = 1.0;
};

}  // namespace vm
