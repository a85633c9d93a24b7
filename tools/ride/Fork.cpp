/*
 * Forks the process for each task, lets the child run it, and brings the returned string back
 * through a memory file that both share. runInCopies keeps up to `width` children going, reaps
 * whichever ends first and holds early answers until their turn. runInCopy is the case of one
 * task, where a missing answer becomes an Error.
 */
#include "ride/Fork.h"

#include "base/Error.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>

namespace vrombo::ride {
namespace {

/// A running copy. It leaves its answer in a file in memory, which unlike a pipe never fills up.
class Copy {
public:
    explicit Copy(const Task& task) : answer_(memfd_create("answer", 0)) {
        // Output still waiting in the stdio buffers would otherwise exist in both processes and
        // could be printed twice.
        std::fflush(nullptr);
        pid_ = answer_ < 0 ? -1 : fork();
        if (pid_ < 0)
            throw Error("cannot copy the process: {}", std::strerror(errno));
        // The child leaves here and never returns to the caller, whose loop and destructors belong
        // to the parent.
        if (pid_ == 0)
            _exit(run(task));
    }

    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() { close(answer_); }

    pid_t pid() const { return pid_; }

    std::optional<std::string> answer(int exitStatus) const {
        std::string text(static_cast<std::size_t>(lseek(answer_, 0, SEEK_END)), '\0');
        // The raw status from wait is 0 only for an exit with code 0, so a child killed by a
        // signal gives nothing either.
        if (exitStatus != 0 || pread(answer_, text.data(), text.size(), 0) != std::ssize(text))
            return std::nullopt;
        return text;
    }

private:
    int run(const Task& task) const {
        try {
            const std::string text = task();
            return write(answer_, text.data(), text.size()) == std::ssize(text) ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "error: %s\n", error.what());
            return 1;
        }
    }

    int answer_;
    pid_t pid_ = -1;
};

} // namespace

void runInCopies(const std::vector<Task>& tasks, int width,
                 const std::function<void(std::size_t, std::optional<std::string>)>& onResult) {
    std::map<std::size_t, Copy> running;
    std::map<std::size_t, std::optional<std::string>> done;
    std::size_t started = 0;
    for (std::size_t reported = 0; reported < tasks.size();) {
        for (; started < tasks.size() && std::ssize(running) < width; ++started)
            running.try_emplace(started, tasks[started]);

        int status = 0;
        const pid_t ended = wait(&status);
        std::erase_if(running, [&](const auto& entry) {
            if (entry.second.pid() == ended)
                done[entry.first] = entry.second.answer(status);
            return entry.second.pid() == ended;
        });
        // If task 1 ends before task 0, its answer stays in `done`; once task 0 is in, both are
        // handed over.
        for (; done.contains(reported); ++reported)
            onResult(reported, std::move(done.extract(reported).mapped()));
    }
}

std::string runInCopy(const Task& task) {
    std::optional<std::string> result;
    runInCopies({task}, 1, [&](std::size_t, std::optional<std::string> answer) { result = std::move(answer); });
    if (!result)
        throw Error("the game failed in a trial ride");
    return *result;
}

} // namespace vrombo::ride
