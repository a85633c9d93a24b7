#pragma once

#include "bake/art/Picture.h"

namespace vrombo::bake {

/// Collects pictures and writes them as one texture with the XML that finds them in it.
class Atlas {
public:
    /// `scale` is the number of texture pixels for each logical pixel.
    explicit Atlas(double scale) : scale_(scale) {}

    /// Adds every frame of `picture`, stored `density` times finer than the scale.
    void add(Picture& picture, double density);
    bool has(std::string_view frameName) const;

    /// Writes "`target`.png" and "`target`.xml".
    void write(JobFiles& files, const Path& target) const;

private:
    struct Frame {
        std::string name;
        double density;
        Bitmap bitmap;
        PixelBox visible;
    };

    double scale_;
    std::vector<Frame> frames_;
};

/// Bakes a folder "name.atlas" to `target` with the extensions ".png", ".xml" and ".data".
void bakeAtlas(JobFiles& files, const Path& folder, const Path& target, double scale);

} // namespace vrombo::bake
