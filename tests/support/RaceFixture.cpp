/*
 * Builds a race world straight from level records and runs it frame by frame. A build releases the
 * previous world, publishes the level and skin through the game's statics, steps the device until
 * the assets are in, lets the builder fill the world, and then starts it. From there the controls
 * are static flags that the world reads as frames run. Bike, camera and world are reached through
 * singletons, so everything here depends on a build having come first.
 */
#include "support/RaceFixture.h"

#include "base/Error.h"
#include "base/Json.h"
#include "framework/gamecore/StageUtil.h"
#include "framework/utils/PoolUtil.h"
#include "game/assets/RaceAssetsLoader.h"
#include "game/data/CarsData.h"
#include "game/data/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/data/LevelFiles.h"
#include "game/data/RacesData.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/bike/CarBuilder.h"
#include "game/race/bike/PlayerController.h"
#include "game/race/camera/CameraPaths.h"
#include "game/race/effects/CarExplodeObject.h"
#include "game/race/world/VekGameView.h"
#include "support/Paths.h"

#include <cmath>

namespace vrombo {

namespace {

constexpr int EXPLOSION_COUNT = 5;

DeviceOptions withAppDir(DeviceOptions options) {
    // Done before the base class is constructed, since the device gets its options there.
    if (options.appDir.empty())
        options.appDir = bakedAppDir();
    return options;
}

Value objectOf(std::string_view members) {
    // The doubled braces print as single ones: `"x": 900` becomes `{"x": 900}`, and no members
    // give an empty object.
    return parseJson(fmt::format("{{{}}}", members));
}

Value::Object pointOf(Vec2 point) {
    return {{"x", point.x}, {"y", point.y}};
}

int framesIn(double seconds) {
    // Rounded, because a quotient that should be whole can land just below it and would lose a
    // frame if cut off.
    return static_cast<int>(std::lround(seconds / GameConfig::frameTime));
}

} // namespace

ObjectRecord record(std::string className, std::string_view members) {
    return {std::move(className), Params(objectOf(members))};
}

ObjectRecord record(std::string className, const std::vector<Vec2>& points, std::string_view members) {
    Value::Array vertices;
    // Vertices are relative to the origin: points (100, 50) and (300, 50) become (0, 0) and (200,
    // 0) with x = 100 and y = 50. There must be at least one point.
    for (const Vec2 point : points)
        vertices.emplace_back(pointOf(point - points.front()));
    Value params = objectOf(members);
    params.set("x", points.front().x);
    params.set("y", points.front().y);
    params.set("vertices", std::move(vertices));
    return {std::move(className), Params(params)};
}

ObjectRecord ground(const std::vector<Vec2>& points) {
    return record("GroundPather", points, R"("physic": true, "shape": true, "line": true)");
}

ObjectRecord startAt(Vec2 position) {
    return {std::string(RaceCars::START_POINT), Params(pointOf(position))};
}

LevelRecord levelOf(std::vector<ObjectRecord> records, int theme, double gravityY) {
    return {.settings = {.gravityY = gravityY, .theme = theme}, .layers = {std::move(records)}};
}

RaceFixture::RaceFixture(DeviceOptions options) : HeadlessDevice(withAppDir(std::move(options))) {
    // The stage's size below comes from these rules, so they are applied first.
    GameConfig::apply(screenRulesFor(screenSize().width, screenSize().height));
    stage().setSize({static_cast<double>(GameConfig::GAME_W), GameConfig::GAME_H});
    StageUtil::stage = &stage();
    StageUtil::root = stage().add<Sprite>().get();
    Inventory::instance().init();
    loadBikeParams();
}

RaceFixture::~RaceFixture() {
    // Runs before the base class is destroyed, so the world goes while the device and its stage
    // still exist.
    releaseWorld();
}

void RaceFixture::build(LevelRecord level, int skin) {
    buildLevel(std::move(level), skin);
    // The bike needs the built level, and must be there before the world starts.
    CarBuilder().createAllCars();
    startWorld();
}

void RaceFixture::build(std::string_view levelJson, int skin) {
    build(LevelRecord::read(parseJson(levelJson)), skin);
}

void RaceFixture::buildWithoutBike(LevelRecord level) {
    buildLevel(std::move(level), 1);
    startWorld();
}

void RaceFixture::ride(int drive, int tilt) {
    // One sign sets both flags, so throttle and brake are never held together, and 0 lets go of
    // both. Leaving out `tilt` also ends an earlier tilt.
    PlayerController::accel = drive > 0;
    PlayerController::brake = drive < 0;
    PlayerController::back_tilt = tilt < 0;
    PlayerController::front_tilt = tilt > 0;
}

void RaceFixture::lookAt(Vec2 target) {
    RacesData::TARGET_X = target.x;
    RacesData::TARGET_Y = target.y;
}

void RaceFixture::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        step();
        const CarObject* car = world().car;
        // With a bike the target is overwritten in every frame, so a `lookAt` from outside lasts
        // only in a world without one. The position is the one before this frame's update.
        if (car)
            lookAt({car->x, car->y});
        world().update(GameConfig::frameTime);
        // Follows the world's update, so the view gets the speed that this frame's physics
        // produced.
        world().view().update(car ? car->speed : 0, 0, true, GameConfig::frameTime);
    }
}

void RaceFixture::run(double seconds) {
    runFrames(framesIn(seconds));
}

bool RaceFixture::runUntil(const std::function<bool()>& done, double seconds) {
    // Checked before each frame, so a condition that already holds costs none. A limit of 3 frames
    // means up to 4 checks, the last one in the return. `done` can be called twice in a row with
    // no frame between, so it should have no side effects.
    for (int left = framesIn(seconds); left > 0 && !done(); --left)
        runFrames(1);
    return done();
}

void RaceFixture::revive() {
    bike().review();
    // A negative id stands for no checkpoint reached yet.
    if (bike().safeId >= 0)
        world().restartFromSafePoint(bike().safeId);
    else
        world().restart();
}

void RaceFixture::restart() {
    world().restart();
    world().start();
}

BikeObject& RaceFixture::bike() const {
    // The case after `buildWithoutBike`, or before any build.
    if (!world().car)
        throw Error("the world has no bike");
    return static_cast<BikeObject&>(*world().car);
}

void RaceFixture::buildLevel(LevelRecord level, int skin) {
    // The old world goes before the statics it was built from are replaced.
    releaseWorld();
    Inventory::instance().unlockSkin(skin);
    Inventory::instance().saveCurrentSkin(skin);
    // The loader and the builder take no level as an argument; it reaches them through this
    // static, so it has to be set before both.
    RacesData::setMap(std::make_shared<LevelRecord>(std::move(level)));

    const Scope waiting;
    bool loaded = false;
    RaceAssetsLoader loader;
    // The handler writes to a local by reference, so it must not outlive this call.
    loader.complete.add(waiting, [&] { loaded = true; });
    // The throw leaves through `start` or `step`, whichever raises the signal; without it a failed
    // load would keep the loop below waiting forever.
    loader.failed.add(waiting, [](const std::string& reason) { throw Error("{}", reason); });
    loader.start();
    while (!loaded)
        step();

    RaceBuilder builder;
    builder.start();
    report_ = builder.report();
}

void RaceFixture::startWorld() {
    PoolUtil::setupPool<CarExplodeObject>(EXPLOSION_COUNT);
    world().start();
    // The camera belongs to the world's view, so this pointer holds only until the world is
    // released.
    RacesData::data.camera = &world().view().raceCamera;
    lookAt(CarsData::cars.player());
}

void RaceFixture::releaseWorld() {
    // Also called ahead of the first build, so each of these calls has to cope with nothing being
    // there.
    CarsData::cars.reset();
    PoolUtil::releasePool<CarExplodeObject>();
    CameraPaths::instance().clear();
    world().release();
}

} // namespace vrombo
