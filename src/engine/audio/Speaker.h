#pragma once

#include <cstdint>

namespace vrombo {

class Mixer;

/// The system's audio output. It draws on the mixer from its own thread, so a long frame causes no dropout.
class Speaker {
public:
    /// Throws Error when there is no output.
    explicit Speaker(Mixer& mixer);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

private:
    std::uint32_t deviceId_ = 0;
};

} // namespace vrombo
