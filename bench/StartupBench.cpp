// Start-up of the real program, headless: the wall time from spawning the `zeltrin` that sits beside
// this benchmark until its trace shows the first frame request, and until it has ended. The script
// waits 40 ms of virtual time and quits, so the second figure is start-up plus shutdown.
#include "dizrt/Library.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto guard = std::chrono::seconds(10);

class Startup {
public:
    Startup() {
        char pattern[] = "/tmp/zeltrin-startup-XXXXXX";
        folder_ = mkdtemp(pattern);
        std::ofstream(folder_ + "/script") << "wait 40\nquit\n";
        for (char** entry = environ; *entry; ++entry) {
            std::string_view item(*entry);
            if (!item.starts_with("DIZ_SCRIPT=") && !item.starts_with("DIZ_TRACE=")) env_.emplace_back(item);
        }
        env_.push_back("DIZ_SCRIPT=" + folder_ + "/script");
        env_.push_back("DIZ_TRACE=" + trace());
    }
    ~Startup() { std::filesystem::remove_all(folder_); }

    std::string trace() const { return folder_ + "/trace"; }

    // The program's process, its output discarded; 0 when it could not be started.
    pid_t spawn() {
        std::filesystem::remove(trace());
        std::vector<char*> envp;
        for (std::string& item : env_)
            envp.push_back(item.data());
        envp.push_back(nullptr);
        std::string program = dz::programFolder() + "/zeltrin";
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&files);
        return failed ? 0 : pid;
    }

    // Whether the trace holds a complete `frame` line yet.
    bool framed() const {
        std::ifstream in(trace());
        for (std::string line; std::getline(in, line);) {
            if (in.eof()) break;
            std::istringstream fields(line);
            std::string clock, event;
            if (fields >> clock >> event && event == "frame") return true;
        }
        return false;
    }

private:
    std::string folder_;
    std::vector<std::string> env_;
};

// Waits for the process to end; false (and the process killed) when it outlasts the guard.
bool ended(pid_t pid, Clock::time_point begin) {
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() - begin > guard) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startupToFirstFrame(benchmark::State& state) {
    Startup startup;
    for (auto _ : state) {
        Clock::time_point begin = Clock::now();
        pid_t pid = startup.spawn();
        if (!pid) return state.SkipWithError("zeltrin could not be started");
        while (!startup.framed()) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) return state.SkipWithError("zeltrin drew no frame");
            if (Clock::now() - begin > guard) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return state.SkipWithError("zeltrin drew no frame in time");
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        Clock::time_point framed = Clock::now();
        if (!ended(pid, begin)) return state.SkipWithError("zeltrin did not end cleanly");
        state.SetIterationTime(std::chrono::duration<double>(framed - begin).count());
    }
}
BENCHMARK(startupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void startupToExit(benchmark::State& state) {
    Startup startup;
    for (auto _ : state) {
        Clock::time_point begin = Clock::now();
        pid_t pid = startup.spawn();
        if (!pid) return state.SkipWithError("zeltrin could not be started");
        if (!ended(pid, begin)) return state.SkipWithError("zeltrin did not end cleanly");
    }
}
BENCHMARK(startupToExit)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
