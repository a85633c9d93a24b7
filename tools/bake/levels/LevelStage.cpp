/*
 * Plans one bake job per level script, from two source folders into two folders of numbered
 * outputs. File names and numbers are checked while planning, so a bad name or a duplicate throws
 * before the list of jobs is handed out. Reading, parsing, building and encoding wait until the
 * job runs.
 */
#include "bake/levels/LevelStage.h"

#include "bake/SourceError.h"
#include "bake/levels/Interpreter.h"
#include "base/Amf3.h"
#include "base/Text.h"

namespace vrombo::bake {
namespace {

/// "07-barrel-run.level" is level 7.
int levelNumberOf(const Path& file) {
    const std::optional<double> number = parseNumber(split(file.stem().native(), '-').front());
    if (!number || *number < 1 || *number > 999 || file.extension() != ".level")
        throw SourceError(file, 1, "a level's file is named like 07-barrel-run.level");
    return static_cast<int>(*number);
}

// Joins the files into one script. Names are looked up when a piece runs, so its body may use a
// piece from a later file.
Script readLibrary(const Path& folder, JobFiles& files) {
    Script library;
    for (const Path& file : files.list(folder))
        for (Statement& statement : parseScript(files.read(file), file))
            library.push_back(std::move(statement));
    return library;
}

} // namespace

std::vector<Job> planLevels(const Path& content) {
    const Path levels = content / "levels";
    std::vector<Job> jobs;
    std::set<Path> outputs;
    for (const auto& [zone, folder] : {std::pair{"campaign", "app/data/maps"}, {"cyber", "app/data/maps_cyber"}})
        for (const Path& file : listSources(levels / zone)) {
            const Path output = Path(folder) / fmt::format("{}.rrl", levelNumberOf(file));
            // The whole path is the key: 7-a and 07-b clash within a zone, while both zones may
            // have a level 7.
            if (!outputs.insert(output).second)
                throw SourceError(file, 1, "another level has this number");
            // Captures copies, because the job runs after the loop's paths are gone.
            jobs.push_back({file.lexically_relative(content).string(), [=](JobFiles& files) {
                                const Script library = readLibrary(levels / "pieces", files);
                                files.write(output,
                                            encodeAmf3(buildLevel(library, parseScript(files.read(file), file), file)));
                            }});
        }
    return jobs;
}

} // namespace vrombo::bake
