#pragma once

#include "base/Math.h"
#include "engine/audio/Sound.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vrombo {

using Frames = std::vector<StereoFrame>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * AUDIO_SAMPLE_RATE));
}

/// A sound that holds one level, so that a sample of the output shows the volume it is played at.
inline SoundPtr levelSound(float level, double seconds) {
    return Sound::fromFrames(Frames(framesIn(seconds), {level, level}));
}

inline Frames sineFrames(double hertz, double seconds, double amplitude = 0.5) {
    Frames frames(framesIn(seconds));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto sample = static_cast<float>(amplitude * std::sin(2 * PI * hertz * i / AUDIO_SAMPLE_RATE));
        frames[i] = {sample, sample};
    }
    return frames;
}

/// With the tag that makes it gapless. A mono file takes the left channel.
inline Bytes encodeMp3(const Frames& frames, int channels = 2, int sampleRate = AUDIO_SAMPLE_RATE) {
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, AUDIO_SAMPLE_RATE);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, 160);
    lame_set_quality(lame, 9);
    lame_init_params(lame);

    Bytes file(frames.size() * 2 + 16384);
    auto* out = reinterpret_cast<unsigned char*>(file.data());
    const int room = static_cast<int>(file.size());
    int size = lame_encode_buffer_interleaved_ieee_float(lame, reinterpret_cast<const float*>(frames.data()),
                                                         static_cast<int>(frames.size()), out, room);
    size += lame_encode_flush(lame, out + size, room - size);
    lame_get_lametag_frame(lame, out, file.size());
    lame_close(lame);
    file.resize(static_cast<std::size_t>(size));
    return file;
}

/// The amplitude of one frequency in the left channel.
inline double amplitudeAt(double hertz, const Frames& frames) {
    double sine = 0;
    double cosine = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double phase = 2 * PI * hertz * i / AUDIO_SAMPLE_RATE;
        sine += frames[i].left * std::sin(phase);
        cosine += frames[i].left * std::cos(phase);
    }
    return 2 * std::hypot(sine, cosine) / frames.size();
}

/// The largest jump between neighbouring frames: a click shows as one far above the sound's own.
inline double largestStep(const Frames& frames) {
    float largest = 0;
    for (std::size_t i = 1; i < frames.size(); ++i)
        largest = std::max(largest, std::abs(frames[i].left - frames[i - 1].left));
    return largest;
}

} // namespace vrombo
