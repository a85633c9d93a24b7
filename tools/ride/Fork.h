#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// The game cannot be wound back, but its process can be copied: a copy tries something, reports and is gone.

namespace vrombo::ride {

using Task = std::function<std::string()>;

/// Runs each task in a copy of this process, `width` at a time, and hands over what they return in their order.
/// A copy that dies gives nothing.
void runInCopies(const std::vector<Task>& tasks, int width,
                 const std::function<void(std::size_t, std::optional<std::string>)>& onResult);

/// What `task` returns in a copy of this process. Throws an Error if the copy dies.
std::string runInCopy(const Task& task);

template <class Function>
auto tryInCopy(Function function) {
    using Result = std::invoke_result_t<Function>;
    static_assert(std::is_trivially_copyable_v<Result>);
    const std::string bytes = runInCopy([&] {
        const Result result = function();
        return std::string(reinterpret_cast<const char*>(&result), sizeof result);
    });
    Result result;
    std::memcpy(&result, bytes.data(), sizeof result);
    return result;
}

} // namespace vrombo::ride
