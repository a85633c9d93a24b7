#include "bake/data/DataStage.h"

#include "bake/Copy.h"
#include "bake/art/Picture.h"

namespace vrombo::bake {
namespace {

void planFolder(const Path& folder, const Path& targetFolder, std::vector<Job>& jobs) {
    for (const Path& source : listSources(folder)) {
        const Path mirror = targetFolder / source.filename();
        const std::string name = mirror.lexically_relative("app").string();
        if (is_directory(source)) {
            planFolder(source, mirror, jobs);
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
    planFolder(content / "data", "app/data", jobs);
    return jobs;
}

} // namespace vrombo::bake
