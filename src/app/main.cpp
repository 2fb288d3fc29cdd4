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
    std::srand(static_cast<unsigned>(getpid()) ^ static_cast<unsigned>(std::time(nullptr)));
    try {
        app::bootAll();
        ApplicationMain::main();
    } catch (const dz::Thrown& thrown) {
        std::printf("Error : %s\n", dz::toText(thrown.value()).c_str());
    }
    return 0;
}
