/*
 * Prints messages to stderr, debug ones only on request, and lets the innermost living
 * ErrorCapture take errors instead.
 */
#include "base/Log.h"

#include <cstdio>
#include <utility>

namespace vrombo {
namespace {

bool verboseLog = false;
// Not owned. Each capture remembers the one before it, which makes a stack, so they must end in
// reverse order of their creation.
ErrorCapture* capture = nullptr;

} // namespace

void setVerboseLog(bool verbose) {
    verboseLog = verbose;
}

void detail::writeDebug(fmt::string_view format, fmt::format_args args) {
    if (verboseLog)
        std::fprintf(stderr, "%s\n", fmt::vformat(format, args).c_str());
}

void detail::writeError(fmt::string_view format, fmt::format_args args) {
    std::string line = fmt::vformat(format, args);
    if (capture)
        capture->lines.push_back(std::move(line));
    else
        std::fprintf(stderr, "error: %s\n", line.c_str());
}

ErrorCapture::ErrorCapture() : outer_(std::exchange(capture, this)) {}

ErrorCapture::~ErrorCapture() {
    capture = outer_;
}

} // namespace vrombo
