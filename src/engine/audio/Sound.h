#pragma once

#include "base/Bytes.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace vrombo {

/// Everything is decoded, generated and mixed at this rate.
constexpr int AUDIO_SAMPLE_RATE = 44100; // frames/s

struct StereoFrame {
    float left = 0;
    float right = 0;

    bool operator==(const StereoFrame&) const = default;
};

/// A cursor over the frames of one sound.
class SoundReader {
public:
    virtual ~SoundReader() = default;

    /// Fills `out` from frame `start` on and returns the number of frames, fewer at the end of the sound.
    /// Going on where the last call ended is cheap; any other `start` is a seek.
    virtual std::size_t read(std::span<StereoFrame> out, std::size_t start) = 0;
};

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

/// An immutable recording. An MP3 stays compressed: each channel decodes what it is about to play.
class Sound {
public:
    /// Throws Error when the bytes are not MP3. No bytes at all give a sound of no length.
    static SoundPtr fromMp3(ByteView bytes);
    static SoundPtr fromFrames(std::vector<StereoFrame> frames);

    virtual ~Sound() = default;

    virtual std::size_t frameCount() const = 0;
    /// In milliseconds.
    double length() const { return 1000.0 * static_cast<double>(frameCount()) / AUDIO_SAMPLE_RATE; }

    /// The reader must not outlive the sound.
    virtual std::unique_ptr<SoundReader> openReader() const = 0;

    /// The whole sound decoded, for one that is short and read at random.
    std::vector<StereoFrame> decode() const;
};

} // namespace vrombo
