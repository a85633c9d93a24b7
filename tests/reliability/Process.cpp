/*
 * Runs another program as a child process, and can have the kernel kill it on a file event. The
 * exit is collected in reap() alone, which fills status_ once; from then on no signal is sent to
 * an id that the system may have given away again.
 */
#include "reliability/Process.h"

#include "base/Error.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace vrombo {

Process::Process(std::vector<std::string> command, const std::filesystem::path& output) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // execvp() finds the end of the arguments by this null.
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0)
        throw Error("cannot start {}: {}", command.front(), std::strerror(errno));
    if (id_ > 0)
        return;
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The bounding set limits what root gains at the execvp() below, so the drop has to come
    // before it.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    execvp(arguments.front(), arguments.data());
    // Reached when execvp() fails. _exit() leaves out the exit handlers and buffered output copied
    // from the parent.
    _exit(127);
}

Process::~Process() {
    end(SIGTERM);
}

bool Process::running() {
    reap(WNOHANG);
    return !status_;
}

int Process::end(int signal) {
    if (running())
        kill(id_, signal);
    // waitpid() can return early when a signal interrupts it, hence the loop.
    while (!status_)
        reap(0);
    return *status_;
}

void Process::reap(int options) {
    // An exit with 3 is stored as 3, a death by SIGTERM as -15.
    if (int status = 0; !status_ && waitpid(id_, &status, options) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

KillTrap::KillTrap(const Process& victim, const std::filesystem::path& folder, unsigned events)
    : watcher_(inotify_init1(IN_CLOEXEC)) {
    // The descriptor is set to send SIGKILL to the victim before the watch is added, so the first
    // event already counts.
    if (fcntl(watcher_, F_SETFL, O_ASYNC) < 0 || fcntl(watcher_, F_SETOWN, victim.id()) < 0 ||
        fcntl(watcher_, F_SETSIG, SIGKILL) < 0 || inotify_add_watch(watcher_, folder.c_str(), events) < 0)
        throw Error("cannot watch {}: {}", folder.string(), std::strerror(errno));
}

KillTrap::~KillTrap() {
    close(watcher_);
}

} // namespace vrombo
