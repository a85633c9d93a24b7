/*
 * Keeps an MP3 compressed in memory and decodes it piece by piece through libmpg123. Mp3Sound owns
 * the bytes and learns its length from a scan when it is built; every reader it opens has its own
 * decoder and its own place in those bytes. The decoder fetches its input through two callbacks
 * that stand in for a file. The reader remembers the next frame, so that reading straight on needs
 * no seek.
 */
#include "engine/audio/Sound.h"

#include "base/Error.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vrombo {
namespace {

/// Decodes MP3 bytes without the encoder's delay and padding, so that a loop has no gap.
/// It runs on the audio thread and so never throws: what cannot be decoded reads as the end.
class Mp3Reader final : public SoundReader {
public:
    explicit Mp3Reader(ByteView bytes) : bytes_(bytes) {
        mpg123_handle* decoder = decoder_.get();
        mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
        mpg123_param(decoder, MPG123_FORCE_RATE, AUDIO_SAMPLE_RATE, 0);
        mpg123_format_none(decoder);
        // The only format allowed, whatever the file holds, since read lets the decoder write
        // straight into StereoFrame memory: two floats, 8 bytes.
        mpg123_format(decoder, AUDIO_SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
        mpg123_replace_reader_handle(decoder, readBytes, seekBytes, nullptr);
        // The callbacks get `this`, so the reader must stay at one address; hence no copying.
        mpg123_open_handle(decoder, this);
    }
    Mp3Reader(const Mp3Reader&) = delete;
    Mp3Reader& operator=(const Mp3Reader&) = delete;

    /// Walks the frame headers only; 0 when there is no audio.
    std::size_t countFrames() {
        if (mpg123_scan(decoder_.get()) != MPG123_OK)
            return 0;
        // The length is negative on failure and becomes 0.
        return static_cast<std::size_t>(std::max<off_t>(mpg123_length(decoder_.get()), 0));
    }

    std::size_t read(std::span<StereoFrame> out, std::size_t start) override {
        if (start != nextFrame_ && mpg123_seek(decoder_.get(), static_cast<off_t>(start), SEEK_SET) < 0)
            return 0;
        std::size_t count = 0;
        int status = MPG123_OK;
        // MPG123_NEW_FORMAT only announces the format and is no end of data; any other status but
        // MPG123_OK stops the loop with the frames so far.
        while (count < out.size() && (status == MPG123_OK || status == MPG123_NEW_FORMAT)) {
            const auto rest = out.subspan(count);
            std::size_t bytesDecoded = 0;
            status = mpg123_read(decoder_.get(), rest.data(), rest.size_bytes(), &bytesDecoded);
            count += bytesDecoded / sizeof(StereoFrame);
        }
        nextFrame_ = start + count;
        return count;
    }

private:
    static mpg123_ssize_t readBytes(void* reader, void* buffer, std::size_t size) {
        auto& self = *static_cast<Mp3Reader*>(reader);
        // At the end of the bytes this gives 0, which the decoder takes as the end of the file.
        const std::size_t count = std::min(size, self.bytes_.size() - self.nextByte_);
        std::memcpy(buffer, self.bytes_.data() + self.nextByte_, count);
        self.nextByte_ += count;
        return static_cast<mpg123_ssize_t>(count);
    }

    static off_t seekBytes(void* reader, off_t offset, int whence) {
        auto& self = *static_cast<Mp3Reader*>(reader);
        const auto size = static_cast<off_t>(self.bytes_.size());
        const off_t origin = whence == SEEK_CUR ? static_cast<off_t>(self.nextByte_) : whence == SEEK_END ? size : 0;
        const off_t target = origin + offset;
        if (target < 0 || target > size)
            return -1;
        self.nextByte_ = static_cast<std::size_t>(target);
        return target;
    }

    ByteView bytes_;
    std::size_t nextByte_ = 0;
    std::size_t nextFrame_ = 0;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder_{mpg123_new(nullptr, nullptr), mpg123_delete};
};

class Mp3Sound final : public Sound {
public:
    // bytes_ is declared before frameCount_ and so is filled first; the scan reads the copy, not
    // the argument. A scan that finds no frames makes the constructor throw.
    explicit Mp3Sound(ByteView bytes)
        : bytes_(bytes.begin(), bytes.end()), frameCount_(Mp3Reader(bytes_).countFrames()) {
        if (frameCount_ == 0)
            throw Error("not an MP3 sound");
    }

    std::size_t frameCount() const override { return frameCount_; }
    std::unique_ptr<SoundReader> openReader() const override { return std::make_unique<Mp3Reader>(bytes_); }

private:
    Bytes bytes_;
    std::size_t frameCount_;
};

} // namespace

SoundPtr Sound::fromMp3(ByteView bytes) {
    return bytes.empty() ? fromFrames({}) : std::make_shared<Mp3Sound>(bytes);
}

} // namespace vrombo
