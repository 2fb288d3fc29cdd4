/*
 * Initialises the runtime, picks headless dummy drivers unless they are already set, boots the
 * app, then runs every test.
 */
#include "app/Boot.h"
#include "dizrt/Collector.h"
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    DZ_INIT();
    setenv("DIZ_HEADLESS", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    app::bootAll();
    return RUN_ALL_TESTS();
}
