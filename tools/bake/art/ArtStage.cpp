/*
 * Turns the art folder into a list of jobs, once for each resolution. planArt calls planFolder,
 * which walks the sources, picks a baker by extension and mirrors the folder tree under the
 * target. Nothing is baked until a job's function runs.
 */
#include "bake/art/ArtStage.h"

#include "bake/Copy.h"
#include "bake/art/Atlas.h"
#include "bake/art/Rig.h"
#include "bake/art/Skeleton.h"
#include "base/Json.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

void planFolder(const Path& folder, const Path& targetFolder, double scale, std::vector<Job>& jobs) {
    for (const Path& source : listSources(folder)) {
        const Path mirror = targetFolder / source.filename();
        // Names are relative to "app" and keep the source's file name: "art/ui/tile.svg" gives the
        // job "hd/ui/tile.svg", though it writes "app/hd/ui/tile.png".
        const std::string name = mirror.lexically_relative("app").string();
        // This test comes before the one for folders: an atlas is a folder too, and would
        // otherwise be walked picture by picture.
        if (source.extension() == ".atlas") {
            // The lambdas copy what they use, since the loop's variables are gone when the jobs
            // run.
            jobs.push_back(
                {name, [=](JobFiles& files) { bakeAtlas(files, source, targetFolder / source.stem(), scale); }});
        } else if (is_directory(source)) {
            planFolder(source, mirror, scale, jobs);
        } else if (source.extension() == ".skeleton") {
            jobs.push_back({name, [=](JobFiles& files) { bakeSkeleton(files, source, targetFolder, scale); }});
        } else if (source.extension() == ".svg") {
            const Path target = targetFolder / bakedName(source);
            jobs.push_back({name, [=](JobFiles& files) { bakePicture(files, source, target, scale); }});
        } else {
            jobs.push_back({name, [=](JobFiles& files) { copyChecked(files, source, mirror); }});
        }
    }
}

} // namespace

std::vector<Job> planArt(const Path& content) {
    std::vector<Job> jobs;
    for (const Resolution& resolution : RESOLUTIONS) {
        planFolder(content / "art", Path("app") / resolution.folder, resolution.scale, jobs);
        if (const Path rig = content / "bike/rig.txt"; exists(rig)) {
            const Path name = Path(resolution.folder) / "bike/bike.geom";
            jobs.push_back(
                {name, [=](JobFiles& files) { files.write("app" / name, toJson(Rig(files, rig).geometry())); }});
        }
    }
    // The long jobs go first, so that no thread is left alone with one at the end.
    std::ranges::stable_partition(jobs, [](const Job& job) { return job.name.ends_with(".atlas"); });
    return jobs;
}

} // namespace vrombo::bake
