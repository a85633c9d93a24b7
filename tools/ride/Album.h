#pragma once

#include "engine/render/Bitmap.h"
#include "ride/Ride.h"

#include <filesystem>

namespace vrombo::ride {

/// Pictures of one ride.
class Album {
public:
    /// The files are `stem` followed by "-ride-1.png" and so on, "-track-1.png" and so on, and "-at.png".
    /// With `closeUp`, the moment when the bike passes that x is kept at full size.
    Album(HeadlessGame& game, std::filesystem::path stem, std::optional<double> closeUp);

    /// To be called after every tick.
    void watch(const Outcome& outcome);

    /// Saves the moments, twelve to a sheet, and the whole track as it starts, with the path ridden. Spoils the race.
    void save(const Track& track);

private:
    Bitmap drawStrip(double left);
    void saveSheets(const std::vector<Bitmap>& pictures, int columns, std::string_view name) const;

    HeadlessGame& game_;
    std::filesystem::path stem_;
    std::optional<double> closeUp_;
    std::vector<Bitmap> moments_;
    std::vector<Vec2> path_;
};

} // namespace vrombo::ride
