/*
 * Does the file work of the jobs and records it in a footprint that a later bake compares with the
 * disk. `read` and `list` store a hash of what the job saw, and `fingerprint` must get the same
 * value from the path alone, so the two sides have to change together.
 */
#include "bake/Job.h"

#include "base/Files.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

namespace fs = std::filesystem;

/// FNV-1a, which is the same on every machine, as `std::hash` need not be.
std::uint64_t hashText(std::string_view text, std::uint64_t hash = 0xCBF29CE484222325) {
    // The cast keeps bytes above 127 from hashing differently where char is signed.
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    }
    return hash;
}

// The slash after each name keeps "ab", "c" apart from "a", "bc". The names must come sorted.
std::uint64_t hashNames(const std::vector<Path>& entries) {
    std::uint64_t hash = hashText("/");
    for (const Path& entry : entries) {
        hash = hashText(entry.filename().string() + '/', hash);
    }
    return hash;
}

} // namespace

std::string JobFiles::read(const Path& file) {
    std::string content = readTextFile(file);
    footprint_.inputs.emplace(file.lexically_normal(), hashText(content));
    return content;
}

std::vector<Path> JobFiles::list(const Path& folder) {
    std::vector<Path> entries = listSources(folder);
    footprint_.inputs.emplace(folder.lexically_normal(), fs::exists(folder) ? hashNames(entries) : 0);
    return entries;
}

void JobFiles::write(const Path& file, std::string_view content) {
    write(file, std::as_bytes(std::span(content)));
}

void JobFiles::write(const Path& file, std::span<const std::byte> content) {
    // Booked before the write, so that a file left by a failed write is still known.
    footprint_.outputs.insert(file.lexically_normal());
    writeFile(outputFolder_ / file, content);
}

std::vector<Path> listSources(const Path& folder) {
    std::vector<Path> entries;
    if (!fs::is_directory(folder)) {
        return entries;
    }
    for (const Path& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.filename().string();
        if (!name.starts_with('_') && !name.starts_with('.')) {
            entries.push_back(entry);
        }
    }
    // A directory iterator promises no order, and without one the hash of an unchanged folder
    // could differ.
    std::ranges::sort(entries);
    return entries;
}

std::uint64_t fingerprint(const Path& path) {
    if (fs::is_directory(path)) {
        return hashNames(listSources(path));
    }
    return fs::exists(path) ? hashText(readTextFile(path)) : 0;
}

} // namespace vrombo::bake
