#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrombo::bake {

using Path = std::filesystem::path;

/// What a job has read and written: all that is needed to tell later whether it must run again.
struct Footprint {
    std::map<Path, std::uint64_t> inputs; ///< files and folders, each with its `fingerprint`
    std::set<Path> outputs;               ///< from the output folder
};

/// A job's only way to the disk. Whatever it reads here becomes one of its inputs, so includes need no declaring.
class JobFiles {
public:
    explicit JobFiles(Path outputFolder = {}) : outputFolder_(std::move(outputFolder)) {}

    /// The whole file. Throws `Error` when it cannot be read.
    std::string read(const Path& file);
    /// As `listSources`; the job runs again when an entry comes or goes.
    std::vector<Path> list(const Path& folder);

    /// `file` is relative to the output folder: "app/data/maps/1.rrl", "builtin/Engine1.mp3".
    void write(const Path& file, std::string_view content);
    void write(const Path& file, std::span<const std::byte> content);

    const Footprint& footprint() const { return footprint_; }

private:
    Path outputFolder_;
    Footprint footprint_;
};

/// One piece of baking. Jobs run side by side on several threads and report a mistake by throwing, at best a
/// `SourceError`.
struct Job {
    std::string name; ///< unique in its stage and the same from run to run
    std::function<void(JobFiles&)> run;
};

/// A kind of content: "art", "levels", "sounds".
struct Stage {
    std::string_view name;
    /// Identifies the code of the stage; when it changes, all the stage's jobs run again.
    std::string_view codeStamp;
    /// Looks through the content folder and names the jobs. It runs at every bake, so the work belongs in the jobs.
    std::function<std::vector<Job>(const Path& content)> plan;
};

/// The entries of `folder` in name order, without hidden ones and those that are only for including ("_name").
/// A folder that does not exist is empty.
std::vector<Path> listSources(const Path& folder);

/// A hash of a file's bytes or of the names of a folder's sources; 0 when there is no such thing.
std::uint64_t fingerprint(const Path& path);

} // namespace vrombo::bake
