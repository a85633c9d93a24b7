/*
 * Plans the jobs for the built-in sounds and, if the content has a source for the splash picture,
 * one more that bakes it.
 */
#include "bake/builtin/BuiltInStage.h"

#include "bake/art/Picture.h"
#include "bake/sounds/SoundStage.h"

namespace vrombo::bake {

std::vector<Job> planBuiltIn(const Path& content) {
    std::vector<Job> jobs = planBuiltInSounds(content);
    if (const Path splash = content / "splash.jpg.svg"; exists(splash)) {
        jobs.push_back({"splash.jpg", [=](JobFiles& files) { bakeLonePicture(files, splash, "builtin/splash.jpg"); }});
    }
    return jobs;
}

} // namespace vrombo::bake
