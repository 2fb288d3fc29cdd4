// Memory over many games in one process: the real program, driven through its script pipe, plays 100
// games (choose a set, drag the six pieces onto their outlines, exit), and its resident memory is read
// after games 10 and 100. The goal is growth under 2 MB between them. A single reading moves by a few
// megabytes with the collector's and the allocator's timing, so the least reading over games 6 to 15 and
// over games 91 to 100 is reported too: what remains between those is growth, not a passing peak.
#include "e2e/SoakPlayer.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// VmRSS of the process in megabytes, 0 when unreadable.
double residentMegabytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

void hundredGames(benchmark::State& state) {
    for (auto _ : state) {
        e2e::ZeltrinSession session;
        session.send("wait 2000\n"); // the set cards slide in
        double atTen = 0, atHundred = 0;
        double leastEarly = 1e9, leastLate = 1e9;
        for (int game = 1; game <= 100; ++game) {
            std::optional<soak::SceneView> done;
            if (soak::chooseSet(session, game % 2 ? "lowercase" : "numbers")) done = soak::fillBoard(session);
            if (!done || done->game.score != 6 ||
                !soak::press(session, *done, "assets/images/ui/ui_exit.png")) {
                state.SkipWithError(("game " + std::to_string(game) + " did not complete").c_str());
                return;
            }
            session.send("wait 100\n");
            soak::sceneOf(session); // the exit has run
            double resident = residentMegabytes(session.pid());
            if (game == 10) atTen = resident;
            if (game == 100) atHundred = resident;
            if (game >= 6 && game <= 15) leastEarly = std::min(leastEarly, resident);
            if (game >= 91) leastLate = std::min(leastLate, resident);
        }
        state.counters["rss_game10_MB"] = atTen;
        state.counters["rss_game100_MB"] = atHundred;
        state.counters["growth_MB"] = atHundred - atTen;
        state.counters["least_growth_MB"] = leastLate - leastEarly;
        session.finish();
    }
}
BENCHMARK(hundredGames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
