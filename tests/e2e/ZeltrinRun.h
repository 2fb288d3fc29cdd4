#pragma once
// Runs the real program headless (posix_spawn, no shell) with a script and a trace, and reads back what
// it wrote: exit status, standard output and error, and the trace lines.
#include <string>
#include <vector>

namespace e2e {

struct TraceLine {
    long long clock;
    std::string event; // "window", "frame", "close", ...
    std::string args;  // the rest of the line
};

struct RunResult {
    int status = -1; // the exit status; -1 when the run did not end by itself within the guard
    std::string out;
    std::string err;
    std::vector<TraceLine> trace;

    int count(const std::string& event) const;
    const TraceLine* first(const std::string& event) const;
};

class ZeltrinRun {
public:
    // The program beside the test binary, or one given (a copy in another folder).
    explicit ZeltrinRun(std::string program = besideTests("zeltrin"));
    ~ZeltrinRun();
    ZeltrinRun(const ZeltrinRun&) = delete;
    ZeltrinRun& operator=(const ZeltrinRun&) = delete;

    // Runs with the script's text as DIZ_SCRIPT; without one the run has no script and lasts until the
    // guard ends it. The guard only keeps a hanging run from hanging the test.
    RunResult run(const std::string& script, double guardSeconds = 5);
    RunResult runUnscripted(double seconds);

    // A scratch folder of this run, removed with it.
    const std::string& folder() const { return folder_; }
    static std::string besideTests(const std::string& file);

private:
    RunResult start(const std::string* script, double guardSeconds);

    std::string program_;
    std::string folder_;
};

// A run fed line by line through a named pipe, so a test can read a dump before it writes the next
// lines: finger positions come from the scene as the program laid it out.
class ZeltrinSession {
public:
    explicit ZeltrinSession(std::string program = ZeltrinRun::besideTests("zeltrin"));
    ~ZeltrinSession();
    ZeltrinSession(const ZeltrinSession&) = delete;
    ZeltrinSession& operator=(const ZeltrinSession&) = delete;

    // Writes script lines; false when the program no longer reads them.
    bool send(const std::string& lines);
    // The scene as the program shows it now, as JSON text; empty when the run ended first.
    std::string dump();
    // The stage as last drawn, written to a PNG file in the run's folder; its path, or empty.
    std::string screenshot(const std::string& name);
    // The trace written so far (it is flushed line by line).
    std::vector<TraceLine> trace() const;
    // Sends "quit", closes the script and waits for the end of the run.
    RunResult finish(double guardSeconds = 10);

    const std::string& folder() const { return run_.folder(); }

private:
    std::string waitForFile(const std::string& path);

    std::string program_;
    ZeltrinRun run_{""};
    int pid_ = -1;
    int script_ = -1;
    int files_ = 0;
};

} // namespace e2e
