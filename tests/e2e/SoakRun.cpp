/*
 * Runs a seeded random soak. The constructor starts the program with the seed, and enterGame picks
 * a set and shows the model its first board. run then alternates a random step, a wait and a scene
 * dump, checking each dump against the model together with the sounds the trace gained since the
 * last check. The last script lines sent are kept for the failure report.
 */
#include "SoakRun.h"
#include "Player.h"
#include "SoakPlayer.h"
#include <cstdlib>
#include <fstream>

namespace soak {

namespace {

constexpr size_t linesKept = 12;

} // namespace

std::vector<std::string> TraceSounds::next() {
    std::vector<std::string> found;
    std::ifstream in(path_, std::ios::binary);
    in.seekg(read_);
    for (std::string line; std::getline(in, line);) {
        // A last line with no newline yet is left for the next call, because read_ only advances
        // past complete lines.
        if (in.eof()) break; // a line still being written
        read_ += static_cast<long long>(line.size()) + 1;
        size_t event = line.find(' ');
        if (line.compare(event + 1, 6, "sound ") == 0)
            found.push_back(e2e::soundName(line.substr(event + 7)));
    }
    return found;
}

SoakRun::SoakRun(uint64_t seed) : seed_(seed), sounds_(""), steps_(seed) {
    // The variable is set only around the session's creation, so the program started there
    // inherits the seed.
    setenv("DIZ_RANDOM_SEED", std::to_string(seed).c_str(), 1);
    session_.emplace();
    unsetenv("DIZ_RANDOM_SEED");
    sounds_ = TraceSounds(session_->folder() + "/trace");
}

void SoakRun::send(const std::string& line) {
    lines_.push_back(line);
    if (lines_.size() > linesKept) lines_.pop_front();
    session_->send(line + "\n");
}

std::optional<SceneView> SoakRun::enterGame() {
    send("wait 2000"); // the set cards slide in
    // An odd seed plays numbers and an even one plays lowercase, so the default 20261214 picks
    // lowercase.
    std::optional<SceneView> game = chooseSet(*session_, seed_ % 2 ? "numbers" : "lowercase");
    if (game) model_.step({}, *game, sounds_.next());
    return game;
}

Outcome SoakRun::run(int steps) {
    Outcome outcome;
    std::optional<SceneView> first = enterGame();
    if (!first) {
        outcome.faults.push_back("could not choose a set on the home screen");
        return outcome;
    }
    SceneView now = std::move(*first);
    for (int i = 1; i <= steps; ++i) {
        Step step = steps_.next(now, model_);
        send(step.line);
        send("wait " + std::to_string(step.wait));
        std::optional<SceneView> next = sceneOf(*session_);
        if (!next)
            outcome.faults.push_back("the program stopped answering");
        else
            outcome.faults = model_.step(step.action, *next, sounds_.next());
        if (!outcome.faults.empty()) {
            outcome.step = i;
            outcome.lastLines = lines_;
            return outcome;
        }
        now = std::move(*next);
    }
    return outcome;
}

} // namespace soak
