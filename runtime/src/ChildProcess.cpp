/*
 * Runs a program as a child process with its standard output on a pipe, and reads that output line
 * by line. start spawns it through the PATH with the parent's environment. readLine serves lines
 * from `pending_`, which fill tops up from the pipe. close is called by start and by the
 * destructor; it drops the pipe and reaps the child, killing it first if it is still running. An
 * `output_` of -1 means there is no child to read.
 */
#include "dizrt/ChildProcess.h"
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dz {

ChildProcess::~ChildProcess() {
    close();
}

// posix_spawn rather than fork: the collector's threads and locks make anything but an immediate exec
// unsafe in a forked child.
bool ChildProcess::start(const std::string& program, const std::vector<std::string>& args) {
    close();
    int fds[2];
    // O_CLOEXEC keeps both pipe ends out of the child; the dup2 action gives it a standard output
    // without that flag.
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawnp answers an error number rather than setting errno, so any nonzero result counts
    // as failure.
    int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (failed) {
        ::close(fds[0]);
        return false;
    }
    pid_ = pid;
    output_ = fds[0];
    ended_ = false;
    pending_.clear();
    return true;
}

bool ChildProcess::fill() {
    char buffer[512];
    for (;;) {
        // One successful read of up to 512 bytes is enough to return. An interrupted read is
        // retried; end of file or any other error marks the output ended.
        ssize_t n = read(output_, buffer, sizeof buffer);
        if (n > 0) {
            pending_.append(buffer, static_cast<size_t>(n));
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        ended_ = true;
        return false;
    }
}

// Only '\n' splits lines, so a '\r' stays in the line. Output "a\nb" gives "a", then "b", then
// false.
bool ChildProcess::readLine(std::string& line) {
    if (output_ < 0) return false;
    for (;;) {
        auto end = pending_.find('\n');
        if (end != std::string::npos) {
            line.assign(pending_, 0, end);
            pending_.erase(0, end + 1);
            return true;
        }
        if (ended_ || !fill()) break;
    }
    if (pending_.empty()) return false;
    line.swap(pending_);
    pending_.clear();
    return true;
}

void ChildProcess::close() {
    if (output_ >= 0) ::close(output_);
    output_ = -1;
    if (pid_ > 0) {
        int status = 0;
        // WNOHANG answers 0 while the child still runs, so it is killed and then waited for; a
        // child that has already exited was reaped by this first call.
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    pid_ = -1;
}

} // namespace dz
