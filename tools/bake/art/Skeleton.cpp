/*
 * Turns an animated template into keyframes. The template is expanded at even steps of time, each
 * bone's pose is read from the markup, and samples that a straight line between keys reproduces
 * closely enough are dropped. The bones' pictures are gathered in one atlas on the way, which is
 * written after the last bone has added its own, followed by the XML with the bones and their
 * tracks.
 */
#include "bake/art/Skeleton.h"

#include "bake/SourceError.h"
#include "bake/art/Atlas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vrombo::bake {
namespace {

constexpr double SAMPLE_RATE = 30; // 1/s

struct Channel {
    const char* name;
    double rest;
    double tolerance; ///< how far the animation may stray from a sample that gets no key
};

constexpr std::array<Channel, 6> CHANNELS{{{"x", 0, 0.15},
                                           {"y", 0, 0.15},
                                           {"rotation", 0, 0.4},
                                           {"scaleX", 1, 0.01},
                                           {"scaleY", 1, 0.01},
                                           {"alpha", 1, 0.03}}};

// The place of "alpha" in CHANNELS. A Pose has its values in that same order, so moving the entry
// means changing this too.
constexpr std::size_t ALPHA = 5;

using Pose = std::array<double, CHANNELS.size()>;

struct Bone {
    std::string name;
    std::string parent;
    Path picture;
    double density = 1;
    std::vector<Pose> samples;
};

Pose readPose(pugi::xml_node bone) {
    Pose pose;
    for (std::size_t c = 0; c < pose.size(); ++c) {
        pose[c] = bone.attribute(CHANNELS[c].name).as_double(CHANNELS[c].rest);
    }
    return pose;
}

std::vector<Bone> sampleBones(Template& source, double duration) {
    // Rounded up, so samples are never further apart than the rate asks: 0.51 s gives 15.3, hence
    // 16 steps and 17 samples. A duration above 0 gives at least one step, which keeps the
    // division by `steps` valid.
    const int steps = static_cast<int>(std::ceil(duration * SAMPLE_RATE));
    std::vector<Bone> bones;
    for (int step = 0; step <= steps; ++step) {
        Variables clock;
        // Both ends are sampled. The value given here wins over a `data-time` default of the
        // template.
        clock.set("time", duration * step / steps);
        pugi::xml_document document;
        document.load_string(source.expandBody(clock).c_str());
        // Counts the bones matched so far and is also the index of the next one expected. A bone
        // that is missing or out of order leaves it short, which raises the error below.
        std::size_t count = 0;
        // Only direct children of the expanded root are found, not bones nested in other elements.
        for (const pugi::xml_node node : document.document_element().children("bone")) {
            const std::string name = node.attribute("name").value();
            if (step == 0) {
                // Parent, picture and density are taken at time 0 alone; what the template says of
                // them later has no effect.
                bones.push_back({name, node.attribute("parent").value(), node.attribute("picture").value(),
                                 node.attribute("density").as_double(1)});
            }
            if (count < bones.size() && bones[count].name == name) {
                bones[count++].samples.push_back(readPose(node));
            }
        }
        if (count != bones.size()) {
            throw Error("the bones must be the same at all times");
        }
    }
    return bones;
}

/// Whether moving straight from the first pose to the last passes all those between, as far as can be seen.
bool isStraight(std::span<const Pose> poses) {
    // A bone that is invisible throughout may move in any way without needing a key.
    if (std::ranges::all_of(poses, [](const Pose& pose) { return pose[ALPHA] == 0; })) {
        return true;
    }
    for (std::size_t i = 1; i + 1 < poses.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(poses.size() - 1);
        for (std::size_t c = 0; c < CHANNELS.size(); ++c) {
            if (std::abs(std::lerp(poses.front()[c], poses.back()[c], t) - poses[i][c]) > CHANNELS[c].tolerance) {
                return false;
            }
        }
    }
    return true;
}

std::string trackXml(const Bone& bone, double duration) {
    const std::span<const Pose> samples = bone.samples;
    const std::size_t last = samples.size() - 1;
    std::string xml = fmt::format("      <track bone=\"{}\">\n", escapeXml(bone.name));
    for (std::size_t i = 0, key = 0; i <= last; ++i) {
        // Here `key` is the last sample written, and the span runs from it to the one after `i`.
        // If that is straight, `i` can go. For x = 0, 1, 2, 2, sample 1 is dropped, as 0 to 2 is
        // straight; sample 2 stays, as a line from 0 to 2 over three steps passes 0.67 where
        // sample 1 has 1, beyond the tolerance of 0.15.
        if (i != 0 && i != last && isStraight(samples.subspan(key, i + 2 - key))) {
            continue;
        }
        key = i;
        xml += fmt::format("        <key time=\"{}\"",
                           toText(duration * static_cast<double>(i) / static_cast<double>(last)));
        for (std::size_t c = 0; c < CHANNELS.size(); ++c) {
            // A channel at rest is left out, so whoever reads the keys has to assume the rest
            // values of CHANNELS.
            if (samples[i][c] != CHANNELS[c].rest) {
                xml += fmt::format(" {}=\"{}\"", CHANNELS[c].name, toText(std::round(samples[i][c] * 100) / 100));
            }
        }
        xml += "/>\n";
    }
    return xml + "      </track>\n";
}

/// Also adds the bone's picture, which is named from `folder`, to `atlas`.
std::string boneXml(JobFiles& files, const Bone& bone, const Path& folder, Atlas& atlas) {
    std::string xml = fmt::format("    <bone name=\"{}\"", escapeXml(bone.name));
    if (!bone.parent.empty()) {
        xml += fmt::format(" parent=\"{}\"", escapeXml(bone.parent));
    }
    if (!bone.picture.empty()) {
        Picture picture(files, folder / bone.picture);
        // Bones may share a picture. It is added once, with the density of the first bone that
        // uses it.
        if (!atlas.has(picture.name())) {
            atlas.add(picture, bone.density);
        }
        // The pivot is the drawing's own origin measured from the corner of its view box: a box
        // that starts at -20, -10 gives the pivot 20, 10.
        xml += fmt::format(R"( picture="{}" pivotX="{}" pivotY="{}")", escapeXml(picture.name()),
                           toText(-picture.viewBox().x), toText(-picture.viewBox().y));
    }
    return xml + "/>\n";
}

} // namespace

void bakeSkeleton(JobFiles& files, const Path& source, const Path& targetFolder, double scale) {
    Template skeleton(files, source);
    atLine(source, skeleton.source().lineOf(skeleton.source().root()), [&] {
        const double duration = evaluateNumber(skeleton.rootAttribute("duration"), Variables());
        if (duration <= 0) {
            throw Error("the duration must be above 0");
        }
        Atlas atlas(scale);
        std::string bones;
        std::string tracks;
        for (const Bone& bone : sampleBones(skeleton, duration)) {
            bones += boneXml(files, bone, source.parent_path(), atlas);
            tracks += trackXml(bone, duration);
        }
        atlas.write(files, targetFolder / "texture");
        files.write(targetFolder / "skeleton.xml",
                    fmt::format("<skeleton>\n  <armature name=\"{}\">\n{}"
                                "    <animation name=\"{}\" duration=\"{}\" loop=\"true\">\n{}    </animation>\n"
                                "  </armature>\n</skeleton>\n",
                                escapeXml(skeleton.rootAttribute("armature")), bones,
                                escapeXml(skeleton.rootAttribute("animation")), toText(duration), tracks));
    });
}

} // namespace vrombo::bake
