#pragma once

#include "base/Error.h"

#include <filesystem>
#include <string_view>

namespace vrombo::bake {

/// A mistake in a source, worded as a compiler would: "file:line: problem".
class SourceError : public Error {
public:
    SourceError(const std::filesystem::path& file, int line, std::string_view problem)
        : Error("{}:{}: {}", file.string(), line, problem) {}
};

/// Runs `action` and blames `file` and `line` for an error that does not know its place yet.
template <typename Action>
decltype(auto) atLine(const std::filesystem::path& file, int line, Action&& action) {
    try {
        return action();
    } catch (const SourceError&) {
        throw;
    } catch (const Error& error) {
        throw SourceError(file, line, error.what());
    }
}

} // namespace vrombo::bake
