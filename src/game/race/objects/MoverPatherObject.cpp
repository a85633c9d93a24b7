#include "game/race/objects/MoverPatherObject.h"

#include "base/Error.h"
#include "base/Math.h"
#include "game/race/objects/BodyQuery.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/world/Timing.h"

#include <limits>

namespace vrombo {

namespace {

constexpr double CARRIER_RADIUS = 16; // px
/// A start this close to a point of the path is on it.
constexpr double ON_POINT = 1e-6; // px

} // namespace

MoverPatherObject::Settings MoverPatherObject::Settings::read(const Params& params) {
    Settings settings{.points = params.points("vertices", 2),
                      .speed = params.number("speed"),
                      .position = params.number("position"),
                      .baseStartTime = params.number("startTime", 0),
                      .sideWait = params.number("sideWait", 0),
                      .sideAngle = toRadians(params.number("sideAngle", 0)),
                      .cycle = params.isTrue("cycle"),
                      .baseActive = params.isTrue("active"),
                      .stopOnEnd = params.isTrue("stopOnEnd"),
                      .stopOnPoint = params.isTrue("stopOnPoint")};
    if (settings.speed < 0)
        throw Error("\"speed\" must not be below 0");
    for (Vec2& point : settings.points)
        point += params.position();
    return settings;
}

void MoverPatherObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    id = params.integer("id");
    safeId = params.integer("safeId");
    settings_ = Settings::read(params);

    if (params.truthy("body"))
        carrier_ = body = TorsaUtil::createCircleBody(physics::BodyType::Kinematic, Filters::NOTHING, false,
                                                      CARRIER_RADIUS, {}, 0, {}, Materials::DEFAULT);
    else if (physics::Body* loose = topDynamicBodyAt(params.position()))
        carrier_ = loose->shared_from_this();
    else
        return;

    carrier_->setType(physics::BodyType::Kinematic);
    baseRot_ = carrier_->rotation();
    rewind();
}

void MoverPatherObject::update(double time) {
    if (!carrier_)
        return;
    if (!active)
        TorsaUtil::stopBody(*carrier_);
    else if (!isUp(startTime_))
        wait(time);
    else
        move(time);
    BodyGraphic::follow(*carrier_);
}

void MoverPatherObject::switchOn(int dir) {
    if (!(hasStops() && active))
        setDrive(dir_ + dir);
}

void MoverPatherObject::switchOff(int dir) {
    if (!hasStops())
        setDrive(dir_ - dir);
    else if (dir_ == 0)
        setDrive(dir);
}

void MoverPatherObject::restart() {
    if (!carrier_)
        return;
    // Only the pose is the mover's to put back. A carried body comes from an earlier record, which has restarted
    // already and left it in the space or out of it, seen or hidden, as it was at the level start; the mover's own
    // circle never leaves the space.
    rewind();
}

void MoverPatherObject::release() {
    carrier_.reset();
    LevelObject::release();
}

void MoverPatherObject::setDrive(int dir) {
    if (!carrier_)
        return;
    dir_ = dir;
    active = dir_ != 0;
    if (!active) {
        TorsaUtil::stopBody(*carrier_);
        return;
    }
    if ((dir_ < 0) != (prevDir_ < 0))
        reverse();
    prevDir_ = dir_;
}

void MoverPatherObject::rewind() {
    active = settings_.baseActive;
    dir_ = active ? 1 : 0;
    prevDir_ = 1;
    startTime_ = settings_.baseStartTime;
    angleSpeed_ = 0;
    TorsaUtil::stopBody(*carrier_);
    placeAtStart();
    aim();
    BodyGraphic::follow(*carrier_);
}

/// A start on a point counts as having left that point, so no rule of arrival applies to it.
void MoverPatherObject::placeAtStart() {
    const std::vector<Vec2>& points = settings_.points;
    double rest = std::max(settings_.position, 0.0);
    pointId_ = 0;
    while (pointId_ < lastPoint() && rest > distance(points[pointId_], points[pointId_ + 1]) - ON_POINT) {
        rest -= distance(points[pointId_], points[pointId_ + 1]);
        ++pointId_;
    }

    const bool atEnd = pointId_ == lastPoint();
    pointDir_ = atEnd && !settings_.cycle ? -1 : 1;
    const Vec2 ahead = atEnd ? Vec2{} : (points[pointId_ + 1] - points[pointId_]).normalized() * rest;
    carrier_->setPose(points[pointId_] + ahead, baseRot_);
}

/// The carrier turns by its angular velocity, not by jumps, so that it lifts what stands on it instead of cutting in.
void MoverPatherObject::wait(double time) {
    startTime_ -= time;
    if (isUp(startTime_) && angleSpeed_ != 0) {
        angleSpeed_ = 0;
        carrier_->setRotation(sideTarget_);
    }
    carrier_->setVelocity({});
    carrier_->setAngularVelocity(angleSpeed_);
}

void MoverPatherObject::move(double time) {
    // More than one point is reached at once where the path repeats a point.
    for (int reached = 0; active && isUp(timeToPoint_) && isUp(startTime_) && reached <= lastPoint(); ++reached)
        arrive();
    carrier_->setVelocity(active ? velocity_ : Vec2{});
    if (active)
        timeToPoint_ -= time;
}

void MoverPatherObject::arrive() {
    const bool closesLoop = pointId_ + pointDir_ != nextPoint();
    pointId_ = nextPoint();
    if (!closesLoop && (pointId_ == 0 || pointId_ == lastPoint()))
        arriveAtEnd();
    aim();
    if (settings_.stopOnPoint)
        active = false;
}

void MoverPatherObject::arriveAtEnd() {
    if (settings_.sideWait > 0) {
        startTime_ = settings_.sideWait;
        sideTarget_ = pointId_ == 0 ? baseRot_ : baseRot_ + settings_.sideAngle;
        angleSpeed_ = (sideTarget_ - carrier_->rotation()) / settings_.sideWait;
    }
    if (!settings_.cycle)
        pointDir_ = -pointDir_;
    if (settings_.stopOnEnd) {
        active = false;
        dir_ = 0;
        carrier_->setPosition(settings_.points[pointId_]);
    }
}

void MoverPatherObject::aim() {
    const Vec2 target = settings_.points[nextPoint()];
    const Vec2 way = target == settings_.points[pointId_] ? Vec2{} : target - carrier_->position();
    velocity_ = way.normalized() * settings_.speed;
    timeToPoint_ = settings_.speed > 0 ? way.length() / settings_.speed : std::numeric_limits<double>::infinity();
}

/// The point ahead becomes the one that it comes from, so that the carrier runs back and skips none.
void MoverPatherObject::reverse() {
    pointId_ = nextPoint();
    pointDir_ = -pointDir_;
    aim();
}

int MoverPatherObject::nextPoint() const {
    const int count = lastPoint() + 1;
    return (pointId_ + pointDir_ + count) % count;
}

} // namespace vrombo
