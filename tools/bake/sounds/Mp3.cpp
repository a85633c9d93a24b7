#include "bake/sounds/Mp3.h"

#include "base/Error.h"

#include <lame/lame.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

namespace vrombo::bake {
namespace {

constexpr int QUALITY = 3; // of LAME's variable bit rate: 0 is the best, 9 the smallest

/// A loop is encoded with this much of its end before it and of its start after it, to be skipped in playing.
/// Silence in their place would smear into the seam.
constexpr std::size_t LOOP_MARGIN = 1152; // frames

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder() {
    static std::mutex setUp; // LAME fills shared tables here
    const std::scoped_lock lock(setUp);
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), QUALITY);
    if (lame_init_params(encoder.get()) < 0)
        throw Error("cannot start the MP3 encoder");
    return encoder;
}

std::vector<float> withMargins(const std::vector<float>& samples, std::size_t margin) {
    std::vector<float> longer(samples.size() + 2 * margin);
    const std::size_t first = samples.size() - margin % samples.size();
    for (std::size_t i = 0; i < longer.size(); ++i)
        longer[i] = samples[(first + i) % samples.size()];
    return longer;
}

void putBigEndian(std::span<unsigned char> bytes, std::size_t value) {
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8)
        *byte = static_cast<unsigned char>(value);
}

std::uint16_t crc16(std::span<const unsigned char> bytes) {
    std::uint16_t crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc >> 1 ^ (crc & 1 ? 0xA001 : 0));
    }
    return crc;
}

/// Writes into the file's first frame, the info tag, how many frames a decoder is to drop at each end.
void setGaps(std::span<unsigned char> file, std::size_t before, std::size_t after) {
    constexpr std::size_t GAPS_AT = 177; // two numbers of 12 bits, in the tag of a stereo MPEG-1 file
    constexpr std::size_t CHECKSUM_AT = 190;
    putBigEndian(file.subspan(GAPS_AT, 3), before << 12 | after);
    putBigEndian(file.subspan(CHECKSUM_AT, 2), crc16(file.first(CHECKSUM_AT)));
}

} // namespace

std::string encodeMp3(const Clip& clip) {
    const std::size_t margin = clip.loops ? LOOP_MARGIN : 0;
    const std::vector<float> left = withMargins(clip.sides[0], margin);
    const std::vector<float> right = withMargins(clip.sides[1], margin);

    const Encoder encoder = openEncoder();
    std::vector<unsigned char> file(left.size() * 5 / 4 + 16384); // the worst case, by LAME's manual
    const int room = static_cast<int>(file.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(),
                                                   static_cast<int>(left.size()), file.data(), room);
    const int rest = body < 0 ? body : lame_encode_flush(encoder.get(), file.data() + body, room - body);
    if (rest < 0)
        throw Error("the MP3 encoder failed with code {}", rest);

    lame_get_lametag_frame(encoder.get(), file.data(), file.size());
    setGaps(file, static_cast<std::size_t>(lame_get_encoder_delay(encoder.get())) + margin,
            static_cast<std::size_t>(lame_get_encoder_padding(encoder.get())) + margin);
    return {file.begin(), file.begin() + body + rest};
}

} // namespace vrombo::bake
