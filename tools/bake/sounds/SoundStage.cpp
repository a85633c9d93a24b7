/*
 * Plans the jobs that turn .sound recipes into MP3 files, rendering nothing until a job runs. Both
 * entry points share one recursive walk and differ in the folder it starts from and in the output
 * root.
 */
#include "bake/sounds/SoundStage.h"

#include "bake/SourceError.h"
#include "bake/sounds/Mp3.h"
#include "bake/sounds/Recipe.h"

namespace vrombo::bake {
namespace {

const Path BUILT_IN = "builtin";

void planFolder(const Path& content, const Path& folder, const Path& outputFolder, std::vector<Job>& jobs) {
    for (const Path& source : listSources(folder)) {
        const Path output = outputFolder / source.filename();
        if (is_directory(source)) {
            // Names are compared at each depth, but the starting folder's own name is not, which
            // lets planBuiltInSounds walk "builtin" itself.
            if (source.filename() != BUILT_IN)
                planFolder(content, source, output, jobs);
        } else if (source.extension() == ".sound") {
            // Captured by value, since source and output are gone by the time the job runs.
            jobs.push_back({source.lexically_relative(content).string(), [=](JobFiles& files) {
                                files.write(Path(output).replace_extension(".mp3"),
                                            encodeMp3(renderRecipe(source, files)));
                            }});
        } else {
            throw SourceError(source, 1, "a sound's file ends in .sound");
        }
    }
}

} // namespace

std::vector<Job> planSounds(const Path& content) {
    std::vector<Job> jobs;
    planFolder(content, content / "sounds", "app/sounds", jobs);
    return jobs;
}

std::vector<Job> planBuiltInSounds(const Path& content) {
    std::vector<Job> jobs;
    planFolder(content, content / "sounds" / BUILT_IN, BUILT_IN, jobs);
    return jobs;
}

} // namespace vrombo::bake
