#pragma once

#include "engine/audio/Mixer.h"

#include <memory>
#include <vector>

namespace vrombo {

class Speaker;

/// The mixer and whatever draws on it: the speaker's thread or, without a speaker, the frame clock.
class Audio {
public:
    Audio();
    ~Audio();

    /// When there is none to open the game plays on, silent, with every position and completion as usual.
    void openSpeaker();

    Mixer& mixer() { return mixer_; }

    void update(double seconds);

    /// Without a speaker: mixes into memory from now on, where otherwise only the positions would advance.
    void startRecording() { recording_ = true; }
    /// What was mixed since the last call.
    std::vector<StereoFrame> takeRecording();

private:
    void record(std::size_t frames);

    Mixer mixer_;
    std::unique_ptr<Speaker> speaker_;
    double framesDue_ = 0;
    bool recording_ = false;
    std::vector<StereoFrame> recorded_;
};

} // namespace vrombo
