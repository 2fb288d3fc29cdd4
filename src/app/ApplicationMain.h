#pragma once
#include "dizrt/Members.h"

// The application entry: asks the engine for the window and hands over to the game once it is ready.
class ApplicationMain : public dz::Object {
    DZ_CLASS(ApplicationMain)
public:
    explicit ApplicationMain(dz::EmptyTag e) : Object(e) {}

    static void main();
};
