#pragma once

#include "base/Xml.h"
#include "engine/assets/AssetManager.h"
#include "framework/sound/SoundManagerBase.h"
#include "framework/sound/SoundPitch.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>

namespace vrombo {

/// The sound catalogue: music, effects and the engine tone, by name.
class Sounds {
    /// Stands in for each sound whose file is not loaded, so that none of them is ever null.
    Snd silence_{nullptr};

public:
    static Sounds& instance();

    /// Takes the root of "data/sounds.xml". Throws an Error that says what is wrong with it.
    void setXml(const XmlElement& xml);

    /// The button's click.
    void loadUnSfx();
    /// Calls back when the menu's music is there, at once when it already is.
    void loadMenuSfx(const Scope& owner, std::function<void()> readyCallback);
    /// Frees the menu's music. When it is still loading, the load and its callback are cancelled.
    void menuClear();
    /// Calls back when the race's sounds are there, at once when they already are.
    void loadIngameSfx(const Scope& owner, std::function<void()> readyCallback);

    /// Each stops the other track, and leaves its own alone when that is playing already.
    void playMenuTrack();
    void playGameTrack();

    /// Plays the named sound of that key, such as "button".
    void playByKey(std::string_view key);
    /// Each plays the next sound of its kind.
    void playFlip() { flips_.playNext(); }
    void playDie() { dies_.playNext(); }
    void playFly() { flies_.playNext(); }
    /// The sound of a switch: 0 a flight, 1 a cheer, any other none.
    void playSndById(int sndId);
    /// An impact of "barrel" or "wood" at a world point: only in view, and at most one of a kind every 200 ms.
    void playSnd(std::string_view key, double x, double y);

    /// The application goes to the background: all falls silent, and the music's place is remembered.
    void deactivate();
    void activate();

    /// Whether a world point is on the screen. The race camera provides it; until then nothing is.
    std::function<bool(double x, double y)> inView;

    SoundManagerBase tracksMgr;
    SoundManagerBase sfxMgr;

    SoundPitch enginePitch;
    /// The engine tone's volume whenever the sound mode lets it be heard.
    double enginePitchVol = 1;
    /// The tone's rate is `minPitch` + part * `deltaPitch`, where part is the wheel's spin over `maxAngVel`.
    double minPitch = 1;
    double deltaPitch = 0;
    double maxAngVel = 1; // rad/s
    double fadeSpeed = 0; // change of part per second

    Snd* engine_loop;
    Snd* accel01;
    Snd* accel02;
    Snd* accel03;
    Snd* accel04;
    Snd* engine_start = &silence_;
    Snd* engine_finish = &silence_;
    Snd* landing = &silence_;
    Snd* driver_spikes = &silence_;
    Snd* explode1 = &silence_;
    Snd* explode2 = &silence_;
    Snd* barrel_hit0 = &silence_;
    Snd* barrel_hit1 = &silence_;
    Snd* wood_hit0 = &silence_;
    Snd* stones = &silence_;
    Snd* safepoint = &silence_;
    Snd* star = &silence_;
    Snd* hooray = &silence_; // a trigger's cheer

private:
    /// Sounds that are taken in turn.
    struct Rotation {
        void playNext();

        std::vector<Snd*> sounds;
        std::size_t position = 0;
    };

    struct Impact {
        Rotation rotation;
        double lastTime = 0; // ms since launch
    };

    struct Track {
        void play() const;
        void stop();
        void rememberPosition();
        void resume() const;

        Snd* snd;
        std::optional<double> position; // ms at which it stood when the application went to the background
    };

    /// Files that are loaded together.
    struct Set {
        /// Reported: the load has told its first progress, and the set counts as ready.
        enum class State { Absent, Loading, Reported, Ready };

        std::span<const std::string_view> files;
        State state = State::Absent;
        Signal<> ready;
        Scope load;
    };

    Sounds();

    void loadSet(Set& set, const Scope& owner, std::function<void()> readyCallback);
    double volumeOf(std::string_view key) const;
    void makeSound(std::string_view path);
    Snd** fieldFor(std::string_view key);
    Rotation* rotationFor(std::string_view key);

    AssetManager assets_;
    std::map<std::string, double, std::less<>> volumeValues_;
    Set un_;
    Set menu_;
    Set ingame_;

    Track menuTrack_{&silence_};
    Track gameTrack_{&silence_};
    Snd* button_ = &silence_;
    Rotation flips_;
    Rotation dies_;
    Rotation flies_;
    Impact barrel_;
    Impact wood_;

    bool paused_ = false;
    /// What `activate` brings back.
    double tracksMgrVolume_ = 1;
    double enginePitchVolume_ = 1;
};

} // namespace vrombo
