#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vrombo {

/// Another program, which ends with this object at the latest. File permissions bind it even when root starts it.
class Process {
public:
    /// Both its outputs go to the file `output`.
    Process(std::vector<std::string> command, const std::filesystem::path& output);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    bool running();
    /// Sends the signal, unless the program has ended, and waits. Returns the exit status or the negated fatal signal.
    int end(int signal);
    int wait() { return end(0); }

private:
    void reap(int options);

    pid_t id_;
    std::optional<int> status_;
};

/// While it is set, the kernel itself kills a process at the next `inotify` event of some kind in a folder. Nothing
/// that has to be scheduled first would hit the few microseconds between two steps of a save.
class KillTrap {
public:
    KillTrap(const Process& victim, const std::filesystem::path& folder, unsigned events);
    ~KillTrap();
    KillTrap(const KillTrap&) = delete;
    KillTrap& operator=(const KillTrap&) = delete;

private:
    int watcher_;
};

} // namespace vrombo
