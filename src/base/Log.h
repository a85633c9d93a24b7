#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace vrombo {

/// The debug log is off until this turns it on. Errors are always printed.
void setVerboseLog(bool verbose);

namespace detail {
void writeDebug(fmt::string_view format, fmt::format_args args);
void writeError(fmt::string_view format, fmt::format_args args);
} // namespace detail

/// Formats nothing, and so allocates nothing, while the debug log is off.
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    detail::writeDebug(format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    detail::writeError(format, fmt::make_format_args(args...));
}

/// While it lives, logged errors are collected here instead of being printed.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::vector<std::string> lines;

private:
    ErrorCapture* outer_;
};

} // namespace vrombo
