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

/// How a plain record gets from a copy to this process.
template <class Record>
std::string toBytes(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <class Record>
Record fromBytes(const std::string& bytes) {
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

template <class Function>
auto tryInCopy(Function function) {
    return fromBytes<std::invoke_result_t<Function>>(runInCopy([&] { return toBytes(function()); }));
}

} // namespace vrombo::ride
