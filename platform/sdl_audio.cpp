// The SDL_mixer audio backend.
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log.h"
#include "platform/sound_book.h"

namespace vm {

std::unique_ptr<Audio> SdlAudio::open(const SoundBook* book) {
  const SoundBook& b = book ? *book : SoundBook::game();
  // Remembers whether this call started the audio subsystem, so that a failure below or the
  // destructor shuts it down just in that case and leaves one started elsewhere running.
  bool started = false;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::warn(std::string("audio: no audio system (") + SDL_GetError() + "), playing silently");
      return std::make_unique<NullAudio>(&b);
    }
    started = true;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log::warn(std::string("audio: no audio device (") + Mix_GetError() + "), playing silently");
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullAudio>(&b);
  }
  // The constructor is private, out of reach of std::make_unique, hence the plain new.
  return std::unique_ptr<Audio>(new SdlAudio(b, started));
}

SdlAudio::SdlAudio(const SoundBook& book, bool quit_subsystem)
    : m_book(book), m_quit_subsystem(quit_subsystem) {
  int channels = Mix_AllocateChannels(kChannels);
  // One slot per channel the mixer granted, so a channel number indexes this list directly.
  m_channel_sound.assign(static_cast<std::size_t>(std::max(channels, 0)), std::string());
  int rate = 0, chans = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &chans) != 0) {
    m_device_rate = rate;
    m_device_format = format;
    m_device_channels = chans;
  } else {
    // The mixer gave no format, so sounds are converted to the one open() asked for; m_device_rate
    // keeps its default, kRate.
    m_device_format = AUDIO_S16SYS;
    m_device_channels = 2;
  }
  log::info("audio: " + std::to_string(m_device_rate) + " Hz, " + std::to_string(m_device_channels) +
            " channel(s), " + std::to_string(m_channel_sound.size()) + " voices");
}

SdlAudio::~SdlAudio() {
  // The order matters: channels stop before their chunks are freed, chunks go before the bytes
  // they point into, and the mixer closes before the subsystem under it.
  Mix_HaltChannel(-1);
  for (auto& [name, r] : m_rendered)
    if (r.chunk) Mix_FreeChunk(r.chunk);  // the chunk does not own its bytes
  m_rendered.clear();
  Mix_CloseAudio();
  if (m_quit_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk_for(std::string_view name) {
  if (auto it = m_rendered.find(name); it != m_rendered.end()) return it->second.chunk;
  // The entry is made before anything can fail. Later calls then find its null chunk and return at
  // once, so a bad sound is neither rendered nor logged again. Map entries do not move, so `r` and
  // its bytes stay put as more sounds are added.
  Rendered& r = m_rendered[std::string(name)];  // an empty entry marks a name that failed
  const SoundDef* def = m_book.find(name);
  if (!def || !def->synth) {
    log::warn("audio: no sound named \"" + std::string(name) + "\" in the sound book");
    return nullptr;
  }
  std::vector<float> samples;
  def->synth(samples, kRate);
  if (samples.empty()) {
    log::warn("audio: sound \"" + std::string(name) + "\" rendered no samples");
    return nullptr;
  }
  // 16-bit mono first, then whatever the device wants.
  std::vector<Sint16> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // NaN and infinite samples become silence and the rest is clamped, so the product stays within
    // -32767 to 32767 and fits Sint16.
    float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    pcm[i] = static_cast<Sint16>(std::lround(s * 32767.0f));
  }
  std::size_t len = pcm.size() * sizeof(Sint16);
  SDL_AudioCVT cvt;
  int need = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kRate, m_device_format,
                               static_cast<Uint8>(m_device_channels), m_device_rate);
  if (need < 0) {
    log::warn(std::string("audio: cannot convert sounds to the device format (") + SDL_GetError() + ")");
    return nullptr;
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len *
  // len_mult. One second of mono is 88200 bytes; for a 16-bit stereo device at the same rate the
  // result is 176400.
  r.bytes.resize(len * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(r.bytes.data(), pcm.data(), len);
  std::size_t out_len = len;
  if (need > 0) {
    cvt.buf = r.bytes.data();
    cvt.len = static_cast<int>(len);
    if (SDL_ConvertAudio(&cvt) != 0) {
      log::warn(std::string("audio: converting \"") + std::string(name) + "\" failed (" + SDL_GetError() + ")");
      r.bytes.clear();
      return nullptr;
    }
    out_len = static_cast<std::size_t>(cvt.len_cvt);
  }
  // Cuts the buffer to the converted length. The chunk made next keeps a pointer to these bytes,
  // so they must not be resized or changed while it exists.
  r.bytes.resize(out_len);
  r.chunk = Mix_QuickLoad_RAW(r.bytes.data(), static_cast<Uint32>(r.bytes.size()));
  if (!r.chunk) log::warn(std::string("audio: no chunk for \"") + std::string(name) + "\" (" + Mix_GetError() + ")");
  return r.chunk;
}

// One name can hold several channels at once, since each play() takes another free one; `f` is
// called for each of them.
template <class F>
void SdlAudio::for_channels_of(std::string_view name, F&& f) const {
  for (std::size_t ch = 0; ch < m_channel_sound.size(); ++ch)
    if (m_channel_sound[ch] == name) f(static_cast<int>(ch));
}

void SdlAudio::play(std::string_view name, bool loop) {
  Mix_Chunk* chunk = chunk_for(name);
  if (!chunk) return;
  // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
  // once.
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 || static_cast<std::size_t>(ch) >= m_channel_sound.size()) {
    log::warn("audio: no free voice for \"" + std::string(name) + "\"");
    return;
  }
  // Overwrites the name of a finished sound that tick() has not yet cleared from this channel.
  m_channel_sound[static_cast<std::size_t>(ch)] = std::string(name);
}

void SdlAudio::stop(std::string_view name) {
  for_channels_of(name, [](int ch) { Mix_HaltChannel(ch); });
  for (std::string& s : m_channel_sound)
    if (s == name) s.clear();
}

void SdlAudio::stop_all() {
  Mix_HaltChannel(-1);
  for (std::string& s : m_channel_sound) s.clear();
}

void SdlAudio::pause(std::string_view name) {
  for_channels_of(name, [](int ch) { Mix_Pause(ch); });
}

void SdlAudio::resume(std::string_view name) {
  for_channels_of(name, [](int ch) { Mix_Resume(ch); });
}

void SdlAudio::pause_all() { Mix_Pause(-1); }
void SdlAudio::resume_all() { Mix_Resume(-1); }

bool SdlAudio::is_playing(std::string_view name) const {
  // Free channels are stored as "", so an empty name would match them.
  if (name.empty()) return false;
  bool playing = false;
  // Paused channels count as playing for the mixer, as they do for the game.
  for_channels_of(name, [&playing](int ch) { playing = playing || Mix_Playing(ch) != 0; });
  return playing;
}

void SdlAudio::set_master_volume(double volume) {
  // NaN fails the comparison and gives 0, as negative volumes do. With a MIX_MAX_VOLUME of 128,
  // 0.5 becomes level 64.
  m_volume = volume >= 0 ? std::min(volume, 1.0) : 0.0;
  int level = static_cast<int>(std::lround(m_volume * MIX_MAX_VOLUME));
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
  Mix_MasterVolume(level);
#else
  Mix_Volume(-1, level);
#endif
}

void SdlAudio::tick() {
  // Frees the names of channels whose sound has ended. Paused ones still count as playing, so they
  // keep their names and resume() can find them.
  for (std::size_t ch = 0; ch < m_channel_sound.size(); ++ch)
    if (!m_channel_sound[ch].empty() && Mix_Playing(static_cast<int>(ch)) == 0) m_channel_sound[ch].clear();
}

}  // namespace vm
