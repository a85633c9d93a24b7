#pragma once

#include "base/Vec2.h"
#include "game/data/BikeGeometry.h"
#include "game/data/CarParams.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace vrombo {

struct ObjectRecord;
struct XmlElement;

/// A bike, as far as the start of a race is concerned.
class IDriven {
public:
    virtual ~IDriven() = default;

    /// Whether the bike takes the player's input.
    virtual void setDrive(bool value) = 0;
};

/// The start point and the bikes of the current race.
class RaceCars {
public:
    /// The class name of the record that gives the start point.
    static constexpr std::string_view START_POINT = "PlayerWP";

    /// Where the player's bike starts: the level's start point, or else the middle of the stage.
    Vec2 player() const;

    /// Owned by the race world; `reset` forgets them before it is released.
    std::vector<IDriven*> cars;

    /// Takes the start point from a `START_POINT` record and ignores any other.
    void add(const ObjectRecord& record);
    void reset();
    void setDrive(bool value);

private:
    std::optional<Vec2> player_;
};

struct CarsData {
    /// Read from the bike file before the first race and kept for the whole run.
    static inline std::optional<CarParams> params;
    /// Taken off the race clock for each flip.
    static inline double FLIP = 0.5; // s
    /// By skin number, for every bike set loaded so far.
    static inline std::map<int, BikeGeometry> geom;
    static inline RaceCars cars;

    /// Sets `FLIP` from the root of "data/car.xml". Throws an `Error` that says what is wrong with it.
    static void setXml(const XmlElement& xml);
};

} // namespace vrombo
