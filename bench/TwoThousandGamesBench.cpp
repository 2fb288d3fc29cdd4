// Memory kept across many games in one process: the real program, driven through its script pipe,
// plays 2,000 games (sets alternating; choose a set, drag the six pieces onto their outlines, exit)
// while its collector logs every collection (GC_PRINT_STATS). At games 100, 1,000 and 2,000 it reports
// the collector's live data after the latest full collection (the exit's, which destroys the board's
// images, or one the collector made since) and the least resident size over the ten games before.
// Goals: live data at game 2,000 within 256 KB of game 100, resident size within 2 MB. A run takes
// many minutes.
#include "ProgramMemory.h"
#include "e2e/SoakPlayer.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

struct Reading {
    int game;
    double liveKilobytes = 0;
    double leastResidentMegabytes = 1e9;
};

void twoThousandGames(benchmark::State& state) {
    for (auto _ : state) {
        setenv("GC_PRINT_STATS", "1", 1);
        e2e::ZeltrinSession session;
        unsetenv("GC_PRINT_STATS");
        session.send("wait 2000\n"); // the set cards slide in
        Reading readings[] = {{100}, {1000}, {2000}};
        for (int game = 1; game <= 2000; ++game) {
            if (!soak::playGame(session, game % 2 ? "lowercase" : "numbers")) {
                state.SkipWithError(("game " + std::to_string(game) + " did not complete").c_str());
                return;
            }
            double resident = program_memory::residentMegabytes(session.pid());
            for (Reading& reading : readings) {
                if (game > reading.game - 10 && game <= reading.game)
                    reading.leastResidentMegabytes = std::min(reading.leastResidentMegabytes, resident);
                if (game == reading.game)
                    reading.liveKilobytes = program_memory::liveKilobytesLogged(session.folder() + "/err");
            }
        }
        for (const Reading& reading : readings) {
            std::string at = "_game" + std::to_string(reading.game);
            state.counters["live_KB" + at] = reading.liveKilobytes;
            state.counters["least_rss_MB" + at] = reading.leastResidentMegabytes;
        }
        state.counters["live_growth_KB"] = readings[2].liveKilobytes - readings[0].liveKilobytes;
        state.counters["rss_growth_MB"] =
            readings[2].leastResidentMegabytes - readings[0].leastResidentMegabytes;
        session.finish();
    }
}
BENCHMARK(twoThousandGames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
