/*
 * Assembles the player's bike from its parameters and geometry, decorates it by skin, hands its
 * pieces to the race world and registers it as the world's car. The order matters: effects attach
 * to bodies that exist once the bike is built, and they enter the world ahead of the bike's
 * pieces. Missing or unusable data ends the build with an `Error`.
 */
#include "game/race/bike/CarBuilder.h"

#include "base/Error.h"
#include "game/data/CarsData.h"
#include "game/data/RacesData.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/bike/BikeSkin.h"
#include "game/race/bike/PlayerController.h"
#include "game/race/effects/FrameGraphic.h"
#include "game/race/effects/ParticlesObject.h"
#include "game/race/effects/TrailObject.h"
#include "game/race/effects/WheelGraphic.h"
#include "game/race/world/VekGameCore.h"

namespace vrombo {
namespace {

using enum DriverObject::Part;

std::shared_ptr<BikeObject> createCar(const CarParams& params, Vec2 start) {
    // The negated comparison also turns away a NaN, which `driverDensity <= 0` would let through.
    if (!(params.driverDensity > 0))
        throw Error("data/cars/1: the bike has no rider; \"driverDensity\" must be above 0");
    const auto geometry = CarsData::geom.find(params.skinId);
    if (geometry == CarsData::geom.end())
        throw Error("bike.geom has not been loaded for bike {}", params.skinId);
    try {
        return std::make_shared<BikeObject>(params, geometry->second, start);
    } catch (const Error& error) {
        throw Error("data/cars/1 and bike.geom do not make a bike: {}", error.what());
    }
}

void createParticles(BikeObject& bike, const BikeSkin& skin) {
    VekGameCore& world = VekGameCore::instance();
    if (skin.extra == BikeSkin::HEAD_FLAMES) {
        DriverPartObject& head = *bike.driver->parts[HEAD];
        head.particles = std::make_shared<ParticlesObject>(head.body, "vura_duvov_head");
        head.particles->activate();
        world.add(head.particles);
    } else if (skin.extra == BikeSkin::TRAILS) {
        for (WheelObject* wheel : {bike.backWheel.get(), bike.frontWheel.get()}) {
            // Trails are only attached here and wait for `BikeObject::review` to activate them,
            // whereas the flames on the head start at once.
            wheel->trail = std::make_shared<TrailObject>(wheel->body, "trail");
            world.add(wheel->trail);
        }
    }
}

/// This is the order of drawing, and of updates and restarts too: the bike comes after its pieces.
void addToWorld(const std::shared_ptr<BikeObject>& bike, const BikeSkin& skin) {
    VekGameCore& world = VekGameCore::instance();
    world.add(bike->backWheel);
    world.add(bike->frontWheel);
    // Each suspension picture matches one of its two tests, so it is added once. Skin 4, with the
    // back one below and the front one above, gives wheels, back arm, frame, fork, then the rider.
    if (skin.suspendBack == BikeSkin::BELOW)
        world.add(bike->suspendBack);
    if (skin.suspendFront == BikeSkin::BELOW)
        world.add(bike->suspendFront);
    world.add(bike->frame);
    if (skin.suspendFront == BikeSkin::ABOVE)
        world.add(bike->suspendFront);
    if (skin.suspendBack == BikeSkin::ABOVE)
        world.add(bike->suspendBack);

    DriverObject& driver = *bike->driver;
    world.add(bike->driver);
    // Outside the compound, the world would take the far limbs for bodies of their own.
    driver.activateMirrorParts(true);
    // The far limbs go in before the rider's other parts, so they are drawn behind them.
    for (const auto part : {ARM, FOREARM, HIP, SHIN})
        world.add(driver.parts_mirror[part]);
    driver.activateMirrorParts(false);
    for (const auto& part : driver.parts)
        world.add(part);
    world.add(bike);
}

void createPlayerCar() {
    if (!CarsData::params)
        throw Error("data/cars/1 has not been read");
    const BikeSkin skin = BikeSkin::of(CarsData::params->skinId);
    const std::shared_ptr<BikeObject> bike = createCar(*CarsData::params, CarsData::cars.player());
    bike->controller = std::make_unique<PlayerController>();
    createParticles(*bike, skin);
    addToWorld(bike, skin);

    bike->frontWheel->picture().createGroundParts();
    bike->backWheel->picture().createGroundParts();
    if (skin.extra != BikeSkin::TRAILS)
        bike->frame->picture().createSmokeParts();

    // Both places take a plain pointer; once this function's shared pointer is gone, the bike
    // lives by the one the world was given.
    CarsData::cars.cars.push_back(bike.get());
    VekGameCore::instance().car = bike.get();
}

} // namespace

void CarBuilder::createAllCars() {
    if (!RacesData::data.restarted)
        createPlayerCar();
    // Sent on a restart too, when nothing is built. It has to stay last: a listener may destroy
    // this builder, and no member could be read afterwards.
    complete.notify();
}

} // namespace vrombo
