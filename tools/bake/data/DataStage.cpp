/*
 * Walks a content folder and plans one job for each file, keeping the layout of the folders under
 * the target. SVG drawings are baked to pictures and all else is copied.
 */
#include "bake/data/DataStage.h"

#include "bake/Copy.h"
#include "bake/art/Picture.h"

namespace vrombo::bake {
namespace {

/// Jobs are named by their targets' paths from `root`.
void planFolder(const Path& folder, const Path& targetFolder, const Path& root, std::vector<Job>& jobs) {
    for (const Path& source : listSources(folder)) {
        const Path mirror = targetFolder / source.filename();
        // With the root "app", the target "app/data/a/b.txt" gives the name "data/a/b.txt". A
        // drawing's job keeps the source's file name, while its target takes the one from
        // `bakedName`.
        const std::string name = mirror.lexically_relative(root).string();
        if (is_directory(source)) {
            planFolder(source, mirror, root, jobs);
        } else if (source.extension() == ".svg") {
            const Path target = targetFolder / bakedName(source);
            jobs.push_back({name, [=](JobFiles& files) { bakeLonePicture(files, source, target); }});
        } else {
            jobs.push_back({name, [=](JobFiles& files) { copyChecked(files, source, mirror); }});
        }
    }
}

} // namespace

std::vector<Job> planData(const Path& content) {
    std::vector<Job> jobs;
    planFolder(content / "data", "app/data", "app", jobs);
    return jobs;
}

std::vector<Job> planHouseAds(const Path& content) {
    std::vector<Job> jobs;
    planFolder(content / "house-ads", "house-ads", "house-ads", jobs);
    return jobs;
}

} // namespace vrombo::bake
