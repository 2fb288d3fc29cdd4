#pragma once
// A random run of the real program: gets into a game, then makes random steps, dumping the scene
// after each and checking it against the step before.
#include "SoakSteps.h"
#include "ZeltrinRun.h"
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// The sound files that the trace reports from its end as read so far on.
class TraceSounds {
public:
    explicit TraceSounds(std::string path) : path_(std::move(path)) {}
    std::vector<std::string> next();

private:
    std::string path_;
    long long read_ = 0;
};

struct Outcome {
    int step = 0; // the step that failed (1 counts the first), 0 when none did
    std::vector<std::string> faults;
    std::deque<std::string> lastLines; // the script lines just before the failure
};

class SoakRun {
public:
    // The program's random source gets the same seed, so a failing run can be replayed.
    explicit SoakRun(uint64_t seed);
    Outcome run(int steps);

private:
    std::optional<SceneView> enterGame();
    void send(const std::string& line);

    uint64_t seed_;
    std::optional<e2e::ZeltrinSession> session_;
    TraceSounds sounds_;
    StepMaker steps_;
    TouchModel model_;
    std::deque<std::string> lines_;
};

} // namespace soak
