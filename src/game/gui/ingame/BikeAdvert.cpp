/*
 * Shows the bike that the rotation has picked and loads its art on demand. play() restarts the
 * animation, or loads first if there is no armature yet; rotate() drops the armature when the pick
 * changes, so the next play() loads again. A frame callback advances the armature and, for the
 * burning bike, keeps the flames on its head.
 */
#include "game/gui/ingame/BikeAdvert.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/Armature.h"
#include "game/data/GameData.h"
#include "game/data/Inventory.h"

namespace vrombo {

namespace {

/// At their full size the flames would reach into the line of text above the advert.
constexpr double FLAME_SCALE = 0.42;
constexpr std::string_view ANIMATION = "animation";

bool isOwned(int bike) {
    return Inventory::instance().isSkinAvailable(bike);
}

} // namespace

BikeAdvert::BikeAdvert(const ScreenArt& race) : particleSystem_(race.addHeadFlames(*this)) {
    touchable = false;
    particleSystem_->visible = false;
    particleSystem_->setScale(FLAME_SCALE);
    particleSystem_->start();
    onEnterFrame(scope(), [this](double seconds) { advance(seconds); });
}

void BikeAdvert::play(std::function<void()> onReady) {
    if (shopBikeId() == 0)
        rotation_.pick(isOwned);
    if (!armature_) {
        load(std::move(onReady));
        return;
    }
    armature_->play(ANIMATION, true);
    onReady();
}

void BikeAdvert::rotate() {
    assets_.dispose();
    if (rotation_.pick(isOwned) && armature_) {
        // The member has to be empty afterwards, since play() takes a null armature as the sign to
        // load.
        std::exchange(armature_, nullptr)->dispose();
        particleSystem_->visible = false;
    }
}

void BikeAdvert::load(std::function<void()> onReady) {
    assets_.enqueue(fmt::format("gui/bike{}", shopBikeId()), {"skeleton.xml", "texture.png", "texture.xml"});
    assets_.load(scope(), [this, onReady = std::move(onReady)](const ScreenArt& art) {
        // An error while the bike is built is only logged: onReady must still run, because
        // FinishGUI takes no touches until it does.
        try {
            armature_ = art.addArmature(*this, "biker_anim_btn");
            armature_->play(ANIMATION, true);
            particleSystem_->visible = shopBikeId() == GameData::BURNING_BIKE_ID;
        } catch (const Error& error) {
            logError("BikeAdvert::load>>bike {}: {}", shopBikeId(), error.what());
        }
        onReady();
    });
}

void BikeAdvert::advance(double seconds) {
    if (!armature_)
        return;
    armature_->advanceTime(seconds);
    if (particleSystem_->visible) {
        // The emitter lies inside the scaled particle system, so 42 px here are 100 px there.
        particleSystem_->emitter = armature_->bonePosition("driver_head") / FLAME_SCALE;
        particleSystem_->advanceTime(seconds); // on top of the clock's own advance: this small fire burns twice as fast
    }
}

} // namespace vrombo
