/*
 * Moves the sound along once per update, by the frame clock when no speaker draws on the mixer,
 * and then retires the channels that are over.
 */
#include "engine/audio/Audio.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/audio/Speaker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vrombo {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openSpeaker() {
    try {
        speaker_ = std::make_unique<Speaker>(mixer_);
    } catch (const Error& error) {
        logError("playing without sound: {}", error.what());
    }
}

void Audio::update(double seconds) {
    if (speaker_) {
        mixer_.requestBlocks();
    } else {
        framesDue_ += seconds * AUDIO_SAMPLE_RATE;
        // The rounding error is carried over: 16 ms is 705.6 frames, so 706 go by and -0.4 is
        // left, and the next 16 ms gives 705.
        const auto frames = static_cast<std::size_t>(std::max(0L, std::lround(framesDue_)));
        framesDue_ -= static_cast<double>(frames);
        if (recording_)
            record(frames);
        else
            mixer_.skip(frames);
    }
    mixer_.retireChannels();
}

void Audio::record(std::size_t frames) {
    while (frames > 0) {
        const std::size_t count = std::min(frames, Mixer::BLOCK_SIZE);
        // Pieces of at most a block, each after a request, keep generated sounds from running dry.
        mixer_.requestBlocks();
        recorded_.resize(recorded_.size() + count);
        mixer_.mix(std::span(recorded_).last(count));
        frames -= count;
    }
}

std::vector<StereoFrame> Audio::takeRecording() {
    return std::exchange(recorded_, {});
}

} // namespace vrombo
