#pragma once

#include "bake/art/Bitmap.h"
#include "bake/art/Template.h"

namespace vrombo::bake {

/// The part of the plane that a picture shows, in logical pixels. The origin of the plane is the picture's pivot.
struct ViewBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// An SVG source, ready to be drawn at any scale.
class Picture {
public:
    Picture(JobFiles& files, const Path& file);

    /// The file's name up to its first dot.
    const std::string& name() const { return name_; }
    const ViewBox& viewBox() const { return viewBox_; }
    /// How much finer than the rest of its atlas the picture is stored.
    double density() const { return density_; }
    /// 1 for a still picture.
    int frameCount() const { return std::max(frames_, 1); }
    /// The texture name of a frame: "Name_anim0003", or just the name for a still picture.
    std::string frameName(int frame) const;

    /// One frame, with `scale` pixels for each logical pixel.
    Bitmap draw(double scale, int frame = 0);

private:
    double rootNumber(const char* attribute, double otherwise) const;
    [[noreturn]] void fail(std::string_view problem) const;

    Template template_;
    std::string name_;
    ViewBox viewBox_;
    double density_ = 1;
    int frames_ = 0;
};

/// Draws plain SVG markup so that `viewBox` fills a bitmap of `scale` times its size. Throws `Error`.
Bitmap drawSvg(std::string_view markup, const ViewBox& viewBox, double scale);

/// Writes the still picture `source` to `target`, as JPEG or PNG by the target's extension.
void bakePicture(JobFiles& files, const Path& source, const Path& target, double scale);

/// The same for a picture that has no "sd" and "hd": its `data-density` alone gives the scale.
void bakeLonePicture(JobFiles& files, const Path& source, const Path& target);

/// The file that an SVG source becomes: "tile.svg" gives "tile.png" and "Bg0.jpg.svg" gives "Bg0.jpg".
Path bakedName(const Path& source);

} // namespace vrombo::bake
