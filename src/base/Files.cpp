/*
 * Reads and writes whole files through C streams that close themselves, and turns a failure into
 * an Error with the path in it. Text passes through as plain bytes, with its line ends and
 * encoding unchanged.
 */
#include "base/Files.h"

#include "base/Error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vrombo {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

[[noreturn]] void fail(const std::filesystem::path& path, std::string_view action) {
    // Fetched first, before building the message can change `errno`.
    const char* reason = std::strerror(errno);
    throw Error("{}: cannot be {}: {}", path.string(), action, reason);
}

} // namespace

Bytes readFile(const std::filesystem::path& path) {
    std::error_code problem;
    const std::uintmax_t size = std::filesystem::file_size(path, problem);
    if (problem)
        throw Error("{}: cannot be read: {}", path.string(), problem.message());

    Bytes bytes(size);
    const File file(std::fopen(path.c_str(), "rb"));
    // An empty file skips `fread`, as its buffer may be a null pointer.
    if (!file || (size > 0 && std::fread(bytes.data(), 1, size, file.get()) != size))
        fail(path, "read");
    return bytes;
}

std::string readTextFile(const std::filesystem::path& path) {
    return std::string(asText(readFile(path)));
}

void writeFile(const std::filesystem::path& path, ByteView bytes) {
    std::error_code reportedByOpen;
    // A failure is left for `fopen` to report. A bare file name has an empty parent path, which
    // need not stop the write.
    std::filesystem::create_directories(path.parent_path(), reportedByOpen);

    const File file(std::fopen(path.c_str(), "wb"));
    // `fwrite` may only fill a buffer, so a full disk can first show in `fflush`. The closing of
    // the file reports nothing.
    if (!file || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) ||
        std::fflush(file.get()) != 0)
        fail(path, "written");
}

void writeTextFile(const std::filesystem::path& path, std::string_view text) {
    writeFile(path, asBytes(text));
}

} // namespace vrombo
