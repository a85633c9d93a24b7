/*
 * Holds sounds as plain frames and reads them by copying; decode turns any sound into such frames
 * through its reader.
 */
#include "engine/audio/Sound.h"

#include <algorithm>

namespace vrombo {
namespace {

class FrameReader final : public SoundReader {
public:
    explicit FrameReader(std::span<const StereoFrame> frames) : frames_(frames) {}

    std::size_t read(std::span<StereoFrame> out, std::size_t start) override {
        // A start past the end is moved to the end and gives 0 frames; with 100 frames in all,
        // asking for 512 from frame 90 gives 10.
        const auto rest = frames_.subspan(std::min(start, frames_.size()));
        const std::size_t count = std::min(out.size(), rest.size());
        std::ranges::copy(rest.first(count), out.begin());
        return count;
    }

private:
    std::span<const StereoFrame> frames_;
};

class DecodedSound final : public Sound {
public:
    explicit DecodedSound(std::vector<StereoFrame> frames) : frames_(std::move(frames)) {}

    std::size_t frameCount() const override { return frames_.size(); }
    std::unique_ptr<SoundReader> openReader() const override { return std::make_unique<FrameReader>(frames_); }

private:
    std::vector<StereoFrame> frames_;
};

} // namespace

SoundPtr Sound::fromFrames(std::vector<StereoFrame> frames) {
    return std::make_shared<DecodedSound>(std::move(frames));
}

std::vector<StereoFrame> Sound::decode() const {
    std::vector<StereoFrame> frames(frameCount());
    // A reader may deliver fewer frames than frameCount promised; the rest is cut off.
    frames.resize(openReader()->read(frames, 0));
    return frames;
}

} // namespace vrombo
