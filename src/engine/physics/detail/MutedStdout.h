/*
 * Redirects the process's standard output descriptor to /dev/null and back, flushing stdio before
 * each switch so that buffered text goes where it was meant to.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace vrombo::physics {

/// Drops what is written to the standard output while it lives.
class MutedStdout {
public:
    MutedStdout() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        if (saved_ >= 0)
            takeOver(open("/dev/null", O_WRONLY));
    }
    MutedStdout(const MutedStdout&) = delete;
    MutedStdout& operator=(const MutedStdout&) = delete;
    ~MutedStdout() {
        std::fflush(stdout);
        takeOver(saved_);
    }

private:
    static void takeOver(int file) {
        // A failed dup or open leaves the output as it is.
        if (file < 0)
            return;
        dup2(file, STDOUT_FILENO);
        close(file);
    }

    int saved_;
};

} // namespace vrombo::physics
