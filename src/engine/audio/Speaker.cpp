/*
 * Opens the default output through SDL and lets SDL's audio thread call the mixer for each buffer.
 */
#include "engine/audio/Speaker.h"

#include "base/Error.h"
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <string>

namespace vrombo {
namespace {

constexpr Uint16 BUFFER_FRAMES = 512; // 12 ms

void fillBuffer(void* mixer, Uint8* buffer, int size) {
    const std::size_t frames = static_cast<std::size_t>(size) / sizeof(StereoFrame);
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<StereoFrame*>(buffer), frames});
}

} // namespace

Speaker::Speaker(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Error("{}", SDL_GetError());

    SDL_AudioSpec format{};
    format.freq = AUDIO_SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = BUFFER_FRAMES;
    format.callback = fillBuffer;
    format.userdata = &mixer;
    // The last 0 permits no other format, so SDL converts if it must and the cast in fillBuffer
    // holds: 512 frames are 4096 bytes.
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (deviceId_ == 0) {
        // Copied first, as SDL_QuitSubSystem may change SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error("{}", reason);
    }
    SDL_PauseAudioDevice(deviceId_, 0);
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(deviceId_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace vrombo
