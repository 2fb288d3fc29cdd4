#include "app/ApplicationMain.h"
#include "app/Boot.h"
#include "dizrt/Collector.h"
#include "dizrt/Thrown.h"
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

// The program runs inside the native library's window call; when that returns, the run is over.
int main() {
    DZ_INIT();
    // A test may fix the random source (the board) to replay a run.
    const char* seed = std::getenv("DIZ_RANDOM_SEED");
    std::srand(seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10))
                    : static_cast<unsigned>(getpid()) ^ static_cast<unsigned>(std::time(nullptr)));
    try {
        app::bootAll();
        ApplicationMain::main();
    } catch (const dz::Thrown& thrown) {
        std::printf("Error : %s\n", dz::toText(thrown.value()).c_str());
    }
    return 0;
}
