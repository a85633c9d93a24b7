#include "game/sounds/Sounds.h"

#include "base/Error.h"
#include "engine/app/Device.h"
#include "game/assets/BuiltIn.h"

#include <array>

namespace vrombo {
namespace {

constexpr double IMPACT_GAP = 200; // ms

constexpr auto UN_FILES = std::to_array<std::string_view>({"ui/button.mp3"});
constexpr auto MENU_FILES = std::to_array<std::string_view>({"tracks/menu_track.mp3"});
// The order matters within a rotation: loadSet makes the sounds in this order, so flip_01 plays
// before flip_02.
constexpr auto INGAME_FILES = std::to_array<std::string_view>({
    "car/engine_finish.mp3", "car/engine_start.mp3", "car/driver_spikes.mp3",   "car/landing.mp3",
    "effects/explode1.mp3",  "effects/explode2.mp3", "objects/barrel_hit0.mp3", "objects/barrel_hit1.mp3",
    "objects/safepoint.mp3", "objects/stones.mp3",   "objects/wood_hit0.mp3",   "ui/star.mp3",
    "stunts/flip_01.mp3",    "stunts/flip_02.mp3",   "stunts/flip_03.mp3",      "stunts/flip_04.mp3",
    "stunts/flip_05.mp3",    "stunts/flip_06.mp3",   "stunts/dead_01.mp3",      "stunts/dead_02.mp3",
    "stunts/dead_03.mp3",    "stunts/dead_04.mp3",   "stunts/dead_05.mp3",      "stunts/dead_06.mp3",
    "stunts/fly_01.mp3",     "stunts/fly_02.mp3",    "stunts/fly_03.mp3",       "stunts/hooray.mp3",
    "tracks/game_track.mp3",
});

// The lambda keeps only a view of the file name, so the name must outlive it, as the literals
// passed by the constructor do.
Snd* makeEngineSound(SoundManagerBase& group, std::string_view file, bool loop = false) {
    const bool single = true;
    return &group.snd([file] { return Sound::fromMp3(builtIn(file)); }, 1, single, loop);
}

} // namespace

Sounds& Sounds::instance() {
    static Sounds sounds;
    return sounds;
}

// Members are built in the order of their declaration, so sfxMgr already exists when the engine
// sounds are requested from it.
Sounds::Sounds()
    : enginePitch(Sound::fromMp3(builtIn("Engine1.mp3"))),
      engine_loop(makeEngineSound(sfxMgr, "EngineLoopSnd.mp3", true)),
      accel01(makeEngineSound(sfxMgr, "AccellSnd0.mp3")), accel02(makeEngineSound(sfxMgr, "AccellSnd1.mp3")),
      accel03(makeEngineSound(sfxMgr, "AccellSnd2.mp3")), accel04(makeEngineSound(sfxMgr, "AccellSnd3.mp3")),
      un_{.files = UN_FILES}, menu_{.files = MENU_FILES}, ingame_{.files = INGAME_FILES} {}

void Sounds::setXml(const XmlElement& xml) {
    const XmlElement* pitch = xml.child("pitch");
    if (!pitch)
        throw Error("<{}> has no <pitch>", xml.name);
    minPitch = pitch->number("minPitch");
    deltaPitch = pitch->number("deltaPitch");
    maxAngVel = pitch->number("maxAngVel");
    fadeSpeed = pitch->number("fadeSpeed");

    for (const XmlElement& item : xml.children)
        if (item.name == "item")
            volumeValues_[std::string(item.text("id"))] = item.number("volume");
    // This lookup has to follow the loop that fills volumeValues_; before it, the answer would be
    // the default of 1.
    enginePitchVol = volumeOf("enginePitch");
    enginePitch.setVolume(enginePitchVol);
}

// A key that the settings do not list gets the full volume, 1.
double Sounds::volumeOf(std::string_view key) const {
    const auto found = volumeValues_.find(key);
    return found == volumeValues_.end() ? 1 : found->second;
}

void Sounds::loadUnSfx() {
    // The click belongs to no screen, so the set's own scope serves as the owner of the empty
    // callback.
    loadSet(un_, un_.load, [] {});
}

void Sounds::loadMenuSfx(const Scope& owner, std::function<void()> readyCallback) {
    loadSet(menu_, owner, std::move(readyCallback));
}

void Sounds::loadIngameSfx(const Scope& owner, std::function<void()> readyCallback) {
    loadSet(ingame_, owner, std::move(readyCallback));
}

void Sounds::loadSet(Set& set, const Scope& owner, std::function<void()> readyCallback) {
    if (set.state == Set::State::Reported || set.state == Set::State::Ready) {
        readyCallback(); // once under way, a set counts as ready, though what has not come yet plays nothing
        return;
    }
    // Queued before the state is tested, so that a caller who comes while the set is Loading is
    // still called back by the load already running.
    set.ready.addOnce(owner, std::move(readyCallback));
    // The exchange marks the set as Loading and tells what it was before, so only the first caller
    // starts a load.
    if (std::exchange(set.state, Set::State::Loading) == Set::State::Loading)
        return;
    for (const std::string_view path : set.files)
        assets_.enqueue("./sounds/", {path});
    assets_.loadQueue(set.load, [this, &set](double ratio) {
        // Suppose the first report is 0.4: a caller who comes after it is answered at once, while
        // those queued earlier wait for ratio 1.
        if (ratio < 1) {
            set.state = Set::State::Reported;
            return;
        }
        // The sounds are made before notify, so that a callback such as the one that starts the
        // menu's track finds the real sound in its field.
        for (const std::string_view path : set.files)
            makeSound(path);
        set.state = Set::State::Ready;
        set.ready.notify();
    });
}

void Sounds::makeSound(std::string_view path) {
    const std::string key = assetName(path);
    SoundPtr sound = assets_.getSound(key);
    if (!sound)
        return;
    assets_.removeSound(key);

    const bool isTrack = path.starts_with("tracks");
    // "tracks/menu_track.mp3" goes to tracksMgr as a single, looping sound, while
    // "stunts/flip_01.mp3" goes to sfxMgr as neither.
    Snd& snd = (isTrack ? tracksMgr : sfxMgr).snd(std::move(sound), volumeOf(key), isTrack, isTrack);
    // Both lookups are needed, since a sound may have two roles: barrel_hit0 fills its own field
    // and also joins the barrel rotation, whereas flip_01 only joins a rotation.
    if (Snd** field = fieldFor(key))
        *field = &snd;
    if (Rotation* rotation = rotationFor(key))
        rotation->sounds.push_back(&snd);
}

// Gives the address of the field, not the sound in it, so that makeSound can redirect the field
// and playByKey can play whatever it holds now. An unknown key gives null, which both callers
// check.
Snd** Sounds::fieldFor(std::string_view key) {
    const std::pair<std::string_view, Snd**> fields[] = {
        {"menu_track", &menuTrack_.snd},
        {"game_track", &gameTrack_.snd},
        {"button", &button_},
        {"hooray", &hooray},
        {"engine_loop", &engine_loop},
        {"accel01", &accel01},
        {"accel02", &accel02},
        {"accel03", &accel03},
        {"accel04", &accel04},
        {"engine_start", &engine_start},
        {"engine_finish", &engine_finish},
        {"landing", &landing},
        {"driver_spikes", &driver_spikes},
        {"explode1", &explode1},
        {"explode2", &explode2},
        {"barrel_hit0", &barrel_hit0},
        {"barrel_hit1", &barrel_hit1},
        {"wood_hit0", &wood_hit0},
        {"stones", &stones},
        {"safepoint", &safepoint},
        {"star", &star},
    };
    for (const auto& [name, field] : fields)
        if (name == key)
            return field;
    return nullptr;
}

Sounds::Rotation* Sounds::rotationFor(std::string_view key) {
    const std::pair<std::string_view, Rotation*> rotations[] = {
        {"flip_", &flips_},         {"dead_", &dies_}, {"fly_", &flies_}, {"barrel_", &barrel_.rotation},
        {"wood_", &wood_.rotation},
    };
    for (const auto& [prefix, rotation] : rotations)
        if (key.starts_with(prefix))
            return rotation;
    return nullptr;
}

// The load is cancelled and its callbacks dropped before the set becomes Absent again, so the next
// loadMenuSfx starts a new load with no old listener attached.
void Sounds::menuClear() {
    menu_.load.cancel();
    menu_.ready.removeAll();
    menu_.state = Set::State::Absent;
    tracksMgr.remove(*menuTrack_.snd); // the next visit to the menu makes another
    menuTrack_ = {&silence_};
}

void Sounds::playMenuTrack() {
    gameTrack_.stop();
    menuTrack_.play();
}

void Sounds::playGameTrack() {
    menuTrack_.stop();
    gameTrack_.play();
}

void Sounds::playByKey(std::string_view key) {
    if (Snd** field = fieldFor(key))
        (*field)->play();
}

void Sounds::playSndById(int sndId) {
    if (sndId == 0)
        playFly();
    else if (sndId == 1)
        hooray->play();
}

void Sounds::playSnd(std::string_view key, double x, double y) {
    Impact* impact = key == "barrel" ? &barrel_ : key == "wood" ? &wood_ : nullptr;
    // An impact out of view ends here, before lastTime changes, so it does not hold back a visible
    // one that follows.
    if (!impact || !inView || !inView(x, y))
        return;
    const auto now = static_cast<double>(device().milliseconds());
    // After a barrel sounds at 1000 ms, another at 1200 is dropped and one at 1201 plays. Wood
    // keeps its own time.
    if (now - impact->lastTime <= IMPACT_GAP)
        return;
    impact->lastTime = now;
    impact->rotation.playNext();
}

void Sounds::deactivate() {
    // A repeated call must stop here, or it would save the zero volumes set below and `activate`
    // would bring back silence.
    if (std::exchange(paused_, true))
        return;
    tracksMgrVolume_ = tracksMgr.volume();
    enginePitchVolume_ = enginePitch.volume();
    // Positions are taken before stopAll, because a track that is no longer playing remembers
    // none.
    gameTrack_.rememberPosition();
    menuTrack_.rememberPosition();
    sfxMgr.stopAll();
    tracksMgr.stopAll();
    tracksMgr.setVolume(0);
    enginePitch.setVolume(0);
}

void Sounds::activate() {
    if (!std::exchange(paused_, false))
        return;
    // A mode that muted the music stays muted, since the volume saved was then 0 already.
    tracksMgr.setVolume(tracksMgrVolume_);
    enginePitch.setVolume(enginePitchVolume_);
    gameTrack_.resume();
    menuTrack_.resume();
}

void Sounds::Rotation::playNext() {
    if (sounds.empty())
        return;
    sounds[position]->play();
    // With six sounds the position runs from 0 to 5 and then returns to 0.
    position = (position + 1) % sounds.size();
}

void Sounds::Track::play() const {
    if (!snd->isPlaying())
        snd->play();
}

void Sounds::Track::stop() {
    snd->stop();
    // Without this, `activate` could bring back a track that was stopped while the application was
    // in the background.
    position.reset();
}

void Sounds::Track::rememberPosition() {
    // front() needs a channel in the list, so it is read only while the sound plays. An empty
    // position tells resume to leave the track alone.
    position = snd->isPlaying() ? std::optional(snd->channelList().front()->position()) : std::nullopt;
}

void Sounds::Track::resume() const {
    if (position)
        snd->play(*position);
}

} // namespace vrombo
