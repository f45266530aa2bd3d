// The SDL_mixer audio backend. Each sound-book entry is rendered once, at its first use, to
// a mixer chunk in the device's format; sounds play on free mixer channels, and the channels
// each sound name holds are tracked so a name can be stopped, paused and resumed. Only one
// SdlAudio should be open at a time (the mixer is one per process).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace vm {

class SoundBook;

class SdlAudio final : public Audio {
 public:
  // Opens the audio device through SDL_mixer; when no device can be opened, logs why and
  // returns a NullAudio instead. `book` nullptr means the game's book.
  static std::unique_ptr<Audio> open(const SoundBook* book = nullptr);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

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

  static constexpr int kRate = 44100;
  static constexpr int kChannels = 32;

 private:
  struct Rendered {
    std::vector<unsigned char> bytes;  // the chunk points into these
    Mix_Chunk* chunk = nullptr;
  };

  SdlAudio(const SoundBook& book, bool quit_subsystem);
  Mix_Chunk* chunk_for(std::string_view name);
  template <class F>
  void for_channels_of(std::string_view name, F&& f) const;

  const SoundBook& m_book;
  bool m_quit_subsystem;
  std::map<std::string, Rendered, std::less<>> m_rendered;
  std::vector<std::string> m_channel_sound;  // sound name per mixer channel; "" when free
  double m_volume = 1.0;
  // Device format, for converting rendered samples.
  int m_device_rate = kRate;
  unsigned short m_device_format = 0;
  int m_device_channels = 1;
};

}  // namespace vm
