#pragma once
// A program a test starts (posix_spawn, no shell) and always ends: the destructor asks it to stop, kills
// it when it does not, and reaps it, so a failing test leaves nothing running.
#include <string>
#include <sys/types.h>
#include <vector>

namespace desktop {

struct SpawnOptions {
    std::vector<std::string> environment; // "NAME=value" items, the whole environment
    std::string output;                   // a file for standard output and error; empty: /dev/null
    int passedFd = -1;                    // a descriptor the program inherits under the same number
};

class ChildProcess {
public:
    ChildProcess() = default;
    // `argv[0]` is looked up on PATH when it has no slash. Not running when it could not start.
    ChildProcess(const std::vector<std::string>& argv, const SpawnOptions& options);
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;

    bool started() const { return pid_ > 0; }
    // Whether it has not ended yet.
    bool running();
    pid_t pid() const { return pid_; }
    // Sends SIGTERM, waits a few seconds for the end, then kills; reaps it in every case.
    void stop();

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

// The tests' own environment less the named variables, with `added` ("NAME=value") after it.
std::vector<std::string> environmentWith(const std::vector<std::string>& removed,
                                         const std::vector<std::string>& added);

} // namespace desktop
