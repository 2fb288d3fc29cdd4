/*
 * Starts a program with posix_spawn from argument and environment lists, with standard input from
 * /dev/null and standard output and error going to one file, and ends it when its owner is done.
 * An object holds only the pid and whether the process has been reaped. running() polls with a
 * non-blocking waitpid and remembers a reap; stop() builds on it to send SIGTERM, wait up to
 * stopGrace and then SIGKILL and reap. Moves hand over the pid and leave the source at -1, so the
 * source's destructor does nothing. environmentWith builds an environment list from this process's
 * own.
 */
#include "ChildProcess.h"
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

// The process's own environment, a null-terminated list of "NAME=value" strings, read by
// environmentWith.
extern char** environ;

namespace desktop {

namespace {

// How long a program asked to stop may take before it is killed.
constexpr auto stopGrace = std::chrono::seconds(5);

// The pointers point into the strings' buffers and end with the null that exec needs, so the
// strings must outlive the result and must not change size.
std::vector<char*> pointersTo(std::vector<std::string>& items) {
    std::vector<char*> pointers;
    for (std::string& item : items)
        pointers.push_back(item.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const SpawnOptions& options) {
    // Copied because data() on a non-const string is needed for the char* pointers, and argv is
    // const.
    std::vector<std::string> args = argv, env = options.environment;
    std::vector<char*> argp = pointersTo(args), envp = pointersTo(env);
    const std::string output = options.output.empty() ? "/dev/null" : options.output;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Added after stdout is opened, so standard error is a copy of that same descriptor and goes
    // to the same file.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // Duplicating a descriptor onto itself clears its close-on-exec flag, so the program keeps it.
    if (options.passedFd >= 0) posix_spawn_file_actions_adddup2(&files, options.passedFd, options.passedFd);
    pid_t pid = 0;
    // posix_spawnp searches PATH when the name has no slash; argv.at(0) throws std::out_of_range
    // on an empty argv.
    const bool onPath = argv.at(0).find('/') == std::string::npos;
    const int spawned = onPath
                            ? posix_spawnp(&pid, args[0].c_str(), &files, nullptr, argp.data(), envp.data())
                            : posix_spawn(&pid, args[0].c_str(), &files, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // On failure pid_ stays -1, so started() and running() are false and stop() does nothing.
    if (spawned == 0) pid_ = pid;
}

ChildProcess::~ChildProcess() {
    stop();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), reaped_(std::exchange(other.reaped_, false)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // The process this object already owns is ended before the other one's is taken over.
        stop();
        pid_ = std::exchange(other.pid_, -1);
        reaped_ = std::exchange(other.reaped_, false);
    }
    return *this;
}

bool ChildProcess::running() {
    // A pid of 0 or less covers both a program that never started and a moved-from object.
    if (pid_ <= 0 || reaped_) return false;
    // waitpid returns the pid once the child has ended and reaps it then; a later waitpid on that
    // pid would fail, so reaped_ remembers the end.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) reaped_ = true;
    return !reaped_;
}

void ChildProcess::stop() {
    if (!running()) return;
    kill(pid_, SIGTERM);
    // Polls every 10 ms, for at most stopGrace.
    const auto deadline = std::chrono::steady_clock::now() + stopGrace;
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (running()) {
        kill(pid_, SIGKILL);
        // A blocking wait, which after SIGKILL returns once the child is gone.
        waitpid(pid_, nullptr, 0);
        reaped_ = true;
    }
}

std::vector<std::string> environmentWith(const std::vector<std::string>& removed,
                                         const std::vector<std::string>& added) {
    std::vector<std::string> env;
    // A name only matches when "=" follows it, so removing "DISPLAY" drops "DISPLAY=:1" but keeps
    // "DISPLAYS=2".
    for (char** entry = environ; *entry; ++entry) {
        std::string_view item(*entry);
        bool drop = false;
        for (const std::string& name : removed)
            drop = drop || item.starts_with(name + "=");
        if (!drop) env.emplace_back(item);
    }
    // The added items come after the kept ones; a name not also in removed would then appear
    // twice.
    env.insert(env.end(), added.begin(), added.end());
    return env;
}

} // namespace desktop
