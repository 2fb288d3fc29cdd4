// Memory over many games in one process: the real program, driven through its script pipe, plays 100
// games (choose a set, drag the six pieces onto their outlines, exit), and its resident memory is read
// after games 10 and 100. The goal is growth under 2 MB between them. A single reading moves by a few
// megabytes with the collector's and the allocator's timing, so the least reading over games 6 to 15 and
// over games 91 to 100 is reported too: what remains between those is growth, not a passing peak.
#include "ProgramMemory.h"
#include "e2e/SoakPlayer.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

namespace {

void hundredGames(benchmark::State& state) {
    for (auto _ : state) {
        e2e::ZeltrinSession session;
        session.send("wait 2000\n"); // the set cards slide in
        double atTen = 0, atHundred = 0;
        double leastEarly = 1e9, leastLate = 1e9;
        for (int game = 1; game <= 100; ++game) {
            if (!soak::playGame(session, game % 2 ? "lowercase" : "numbers")) {
                state.SkipWithError(("game " + std::to_string(game) + " did not complete").c_str());
                return;
            }
            double resident = program_memory::residentMegabytes(session.pid());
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
