#pragma once
#include "diz/display/Sprite.h"

namespace com::qarlo::zeltrin {

class IntroScreen;

// The game's main class: fixes the stage's alignment and scaling and opens the home screen.
class ZeltrinPonu : public diz::display::Sprite {
    DZ_CLASS(ZeltrinPonu)
public:
    explicit ZeltrinPonu(dz::EmptyTag e) : Sprite(e) {}
    ZeltrinPonu();

    virtual void initialize();
    virtual void construct();

    static void main();

    IntroScreen* introScreen;
};

} // namespace com::qarlo::zeltrin
