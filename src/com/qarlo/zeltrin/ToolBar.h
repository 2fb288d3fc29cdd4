#pragma once
#include "diz/display/Sprite.h"

namespace com::qarlo::zeltrin {

class BitmapContainer;

// A bar with one replaceable background image.
class ToolBar : public diz::display::Sprite {
    DZ_CLASS(ToolBar)
public:
    explicit ToolBar(dz::EmptyTag e) : Sprite(e) {}
    ToolBar();

    virtual void init();
    // The new background goes on top of the bar's children; the old one is destroyed but stays a child.
    virtual void setBG(dz::String path);
    virtual void removeBG();

    BitmapContainer* bg;
};

} // namespace com::qarlo::zeltrin
