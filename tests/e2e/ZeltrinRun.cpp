/*
 * Spawns the program in a temporary folder with harness variables in its environment, and collects
 * what it leaves there. ZeltrinRun writes the script to a file, runs once and waits under a guard.
 * ZeltrinSession instead makes the script a named pipe and holds its write end open. It then feeds
 * lines as the test goes, requesting dumps and screenshots and polling until their files appear.
 * Both read back the child's out and err files and the trace file, one event per line as clock,
 * name and the rest of the line.
 */
#include "ZeltrinRun.h"
#include "dizrt/Library.h"
#include "support/FileText.h"
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace e2e {

namespace {

std::vector<TraceLine> readTrace(const std::string& path) {
    std::vector<TraceLine> lines;
    std::istringstream in(support::fileText(path));
    // "33 frame" parses to clock 33, event "frame" and empty args; spaces before args are skipped.
    for (std::string line; std::getline(in, line);) {
        TraceLine parsed;
        std::istringstream fields(line);
        fields >> parsed.clock >> parsed.event;
        std::getline(fields >> std::ws, parsed.args);
        lines.push_back(parsed);
    }
    return lines;
}

// The environment of the tests with the harness switches set for this run.
std::vector<std::string> childEnvironment(const std::string& folder, const std::string* script) {
    // Each name ends in '=' so only that exact variable is matched. The inherited values are
    // dropped so the harness values are the only ones.
    const std::string overridden[] = {
        "DIZ_HEADLESS=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "DIZ_SCRIPT=", "DIZ_TRACE="};
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view item(*entry);
        bool replaced = false;
        for (const std::string& name : overridden)
            replaced = replaced || item.starts_with(name);
        if (!replaced) env.emplace_back(item);
    }
    env.push_back("DIZ_HEADLESS=1");
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("DIZ_TRACE=" + folder + "/trace");
    // Without a script DIZ_SCRIPT is absent altogether.
    if (script) env.push_back("DIZ_SCRIPT=" + folder + "/script");
    return env;
}

// Starts the program with that environment, its standard output and error going to "out" and "err" in
// the folder; the child's id, or 0 when it could not start.
pid_t spawnInFolder(const std::string& program, const std::string& folder, std::vector<std::string> env) {
    std::vector<char*> envp;
    // envp points into env's own strings; env is taken by value so they live until posix_spawn
    // returns.
    for (std::string& item : env)
        envp.push_back(item.data());
    envp.push_back(nullptr);
    std::string out = folder + "/out", err = folder + "/err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Both files are truncated, so out and err hold only this run's output.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, path.c_str(), &files, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    return spawned == 0 ? pid : 0;
}

// Waits for the program to end; past the guard it is killed. Its exit status, or -1 when it did not
// end by itself.
int waitWithGuard(pid_t pid, double guardSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(guardSeconds);
    int status = 0;
    // Polls every 2 ms. At the deadline the child is killed and then reaped, so it leaves no
    // zombie.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A child that ended by a signal also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int RunResult::count(const std::string& event) const {
    int n = 0;
    for (const TraceLine& line : trace)
        n += line.event == event;
    return n;
}

const TraceLine* RunResult::first(const std::string& event) const {
    for (const TraceLine& line : trace)
        if (line.event == event) return &line;
    return nullptr;
}

std::string ZeltrinRun::besideTests(const std::string& file) {
    return dz::programFolder() + "/" + file;
}

ZeltrinRun::ZeltrinRun(std::string program) : program_(std::move(program)) {
    // mkdtemp replaces the six X's in the writable array and creates the folder.
    char pattern[] = "/tmp/zeltrin-run-XXXXXX";
    folder_ = mkdtemp(pattern);
}

ZeltrinRun::~ZeltrinRun() {
    std::filesystem::remove_all(folder_);
}

RunResult ZeltrinRun::run(const std::string& script, double guardSeconds) {
    return start(&script, guardSeconds);
}

RunResult ZeltrinRun::runUnscripted(double seconds) {
    return start(nullptr, seconds);
}

RunResult ZeltrinRun::start(const std::string* script, double guardSeconds) {
    // The script is rewritten and the old trace removed before each run, so a second run in the
    // same folder never reads the first one's trace.
    if (script) std::ofstream(folder_ + "/script") << *script;
    std::filesystem::remove(folder_ + "/trace");
    pid_t pid = spawnInFolder(program_, folder_, childEnvironment(folder_, script));
    RunResult result;
    // A failed spawn leaves status -1 and empty output and trace.
    if (pid <= 0) return result;
    result.status = waitWithGuard(pid, guardSeconds);
    result.out = support::fileText(folder_ + "/out");
    result.err = support::fileText(folder_ + "/err");
    result.trace = readTrace(folder_ + "/trace");
    return result;
}

ZeltrinSession::ZeltrinSession(std::string program) : program_(std::move(program)) {
    // A run that ends early must fail the test, not kill it on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    std::string script = folder() + "/script";
    // The script is a FIFO, so lines reach the program as the test writes them.
    mkfifo(script.c_str(), 0600);
    std::string dummy;
    // The empty string is never written; passing its address only makes childEnvironment point
    // DIZ_SCRIPT at the pipe.
    pid_ = spawnInFolder(program_, folder(), childEnvironment(folder(), &dummy));
    // The program opens the script when it needs its first line; until then there is no reader.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pid_ > 0 && script_ < 0 && std::chrono::steady_clock::now() < deadline) {
        // Opening a FIFO for writing with O_NONBLOCK fails while no reader has it open, so this
        // retries every 2 ms for up to 10 s.
        script_ = open(script.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (script_ < 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Back to blocking, so writes wait on a full pipe instead of failing.
    if (script_ >= 0) fcntl(script_, F_SETFL, fcntl(script_, F_GETFL) & ~O_NONBLOCK);
}

ZeltrinSession::~ZeltrinSession() {
    // A session destroyed without finish still leaves no child behind.
    if (script_ >= 0) close(script_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ZeltrinSession::send(const std::string& lines) {
    if (script_ < 0) return false;
    for (size_t done = 0; done < lines.size();) {
        // Writes may be partial; with SIGPIPE ignored, a closed reader makes write fail and send
        // return false.
        ssize_t wrote = write(script_, lines.data() + done, lines.size() - done);
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

std::string ZeltrinSession::waitForFile(const std::string& path) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(path)) return path;
        // Gives up as soon as the child has ended, instead of waiting out the 10 s.
        if (waitpid(pid_, nullptr, WNOHANG) != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return "";
}

std::string ZeltrinSession::dump() {
    // Each request gets a new numbered name, so an old file never answers a later request.
    std::string path = folder() + "/dump" + std::to_string(++files_) + ".json";
    if (!send("dump " + path + "\n") || waitForFile(path).empty()) return "";
    // A long session dumps thousands of times; each dump is read once.
    std::string text = support::fileText(path);
    std::filesystem::remove(path);
    return text;
}

std::string ZeltrinSession::screenshot(const std::string& name) {
    std::string path = folder() + "/" + name + ".png";
    if (!send("screenshot " + path + "\n")) return "";
    // Unlike a dump, the screenshot file is kept and its path returned.
    return waitForFile(path);
}

std::vector<TraceLine> ZeltrinSession::trace() const {
    return readTrace(run_.folder() + "/trace");
}

RunResult ZeltrinSession::finish(double guardSeconds) {
    RunResult result;
    // quit is sent even if earlier sends failed; its result is not checked.
    send("quit\n");
    if (script_ >= 0) close(script_);
    script_ = -1;
    if (pid_ <= 0) return result;
    result.status = waitWithGuard(pid_, guardSeconds);
    // Cleared so the destructor does not kill or wait for the child already reaped.
    pid_ = -1;
    result.out = support::fileText(folder() + "/out");
    result.err = support::fileText(folder() + "/err");
    result.trace = trace();
    return result;
}

} // namespace e2e
